#pragma once

#include "protocol/service_reply.h"

#include <string>
#include <vector>

namespace relay {

// A fresh boundary that does not occur in any of the parts' content.
std::string makeBoundary(const std::vector<FormPart> &parts);

// multipart/form-data body; parts with a filename carry it and their content type.
std::string buildMultipart(const std::vector<FormPart> &parts, const std::string &boundary);

} // namespace relay

#pragma once

#include "protocol/service_reply.h"

#include <string>
#include <vector>

namespace relay {

// Splits a multipart/form-data body into its fields. `contentType` is the request's header, which
// names the boundary. False when the body is not a well-formed form with that boundary.
bool parseMultipartForm(const std::string &contentType, const std::string &body,
                        std::vector<FormPart> &parts, std::size_t maxParts = 16);

} // namespace relay

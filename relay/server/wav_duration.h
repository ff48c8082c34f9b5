#pragma once

#include <optional>
#include <string>

namespace relay {

// The playing time of a RIFF/WAVE file from its header (data size over byte rate), without
// decoding it; nothing when the header does not say.
std::optional<double> wavSeconds(const std::string &file);

} // namespace relay

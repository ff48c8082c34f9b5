#pragma once

#include <optional>
#include <string_view>

namespace relay {

// The playing time of a RIFF/WAVE file from its header (data size over byte rate), without
// decoding it; nothing when the header does not say.
std::optional<double> wavSeconds(std::string_view file);

} // namespace relay

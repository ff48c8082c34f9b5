#pragma once

#include <cstdint>
#include <string>

namespace relay {

struct RelayConfig;

// The open files the relay may need at once: a socket for each client connection it accepts
// and one for the upstream connection it may make for it, and a few for listeners, logs and
// models.
std::uint64_t openFilesNeeded(const RelayConfig &config);

// Raises the process's soft limit on open files toward what `config` needs, as far as its hard
// limit allows (a service manager or shell often sets the soft limit at 1024, far below 10,000
// connections); a higher soft limit is left alone. Returns a warning when the limit stays below
// the need, empty otherwise.
std::string raiseOpenFileLimit(const RelayConfig &config);

} // namespace relay

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace relay {

struct RelayConfig;

// The open files the relay may need at once: a socket for each client connection it accepts
// and one for the upstream connection it may make for it, and a few for listeners, logs and
// models.
std::uint64_t openFilesNeeded(const RelayConfig &config);

// Raises the process's soft limit on open files to its hard limit (a service manager or shell
// often sets the soft limit at 1024, far below 10,000 connections). Returns a warning when even
// the hard limit is below what `config` needs, empty otherwise.
std::string raiseOpenFileLimit(const RelayConfig &config);

// The descriptors still free under the soft limit, less a few kept spare (name lookups, a
// reopened log): what connections may take from now on. Unlimited without a limit.
std::size_t descriptorsLeftForConnections();

} // namespace relay

#pragma once

#include <string>

namespace relay {

// An upstream credential, read once at start from an owner-only file or an environment variable.
struct Secret {
    std::string value;
    std::string error; // why it could not be read; empty on success or when none is configured
};

// Reads `keyFile` when given (it must be a regular file with no group or other permissions),
// otherwise the environment variable `envName`. A missing secret is not an error: some local
// upstreams need no key.
Secret readSecret(const std::string &keyFile, const char *envName);

} // namespace relay

#pragma once

#include "protocol/service_handlers.h"
#include "relay_config.h"

#include <memory>
#include <string>

namespace relay {

// Builds the backends chosen in the configuration, reading their secrets. On failure `error`
// says why (a key file with loose permissions, a model that does not load, ...).
ServiceSet makeServices(const RelayConfig &config, std::string &error);

// Whether an API key may be sent to `url`: https, or plain http to this machine (a loopback
// address or localhost).
bool keySafeTo(const std::string &url);

} // namespace relay

#pragma once

#include "relay_config.h"

#include <nlohmann/json.hpp>

#include <string>

namespace relay {

// What this relay can do, for clients to read from GET /capabilities:
//   {"transcription": {...}, "chat": {...} | null, "speech": {...}}
// Each service names its "engine" ("builtin", "openai" or "azure") and its "languages" (two-letter
// codes, or null when the engine takes any). Built only from the configuration's choices: no
// upstream URL, key, key file or upstream model name ever appears in it.
nlohmann::json capabilitiesDocument(const RelayConfig &config);

} // namespace relay

#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace relay {

// Everything the relay is started with. Secrets are not here: they are read by SecretSource from
// the environment or an owner-only file, and only the backends that send them hold them.
struct RelayConfig {
    std::string host = "127.0.0.1";
    int port = 8787; // 0 picks a free port
    std::string basePath = "/";

    std::string sttBackend = "builtin"; // builtin | openai
    std::string sttUrl;
    std::string sttModel; // replaces the app's model name upstream when set
    std::string sttKeyFile;
    std::string pocketsphinxModelDir;
    int sttDecoders = 2;
    std::string sttDecoderSettings = "fast"; // fast | standard
    double sttMaxWaitSeconds = 45.0;

    std::string chatBackend = "none"; // none | openai
    std::string chatUrl;
    std::map<std::string, std::string> chatModels; // app model name -> upstream model name
    std::string chatKeyFile;
    std::size_t chatMaxMessages = 16;
    std::size_t chatMaxMessageBytes = 32 * 1024;
    int chatMaxTokens = 1024;

    std::string ttsBackend = "builtin"; // builtin | azure | openai
    std::string ttsUrl;                 // azure: may contain {region}; openai: /v1/audio/speech
    std::string ttsModel = "tts-1";
    std::map<std::string, std::string> ttsVoices; // app voice (or "female"/"male") -> upstream
    std::string ttsKeyFile;
    std::vector<std::string> regions = {"eastus"};

    double rateLimit = 5.0; // requests per second per client address and service; 0 = off
    double rateBurst = 30.0;
    std::size_t sttMaxInFlight = 8;
    std::size_t chatMaxInFlight = 256;
    std::size_t ttsMaxInFlight = 32;
    // Transcriptions one client address may have being uploaded or worked on at once.
    std::size_t sttMaxInFlightPerAddress = 4;
    std::size_t maxConnections = 10000;
    std::size_t maxConnectionsPerAddress = 256;
    int threads = 0; // event loops; 0 = one per core
    std::size_t sttMaxBody = 25u * 1024 * 1024;
    std::size_t chatMaxBody = 64u * 1024;
    std::size_t ttsMaxText = 8u * 1024;
    int upstreamTimeoutSeconds = 60;
    // API keys may go to a plain-http upstream on another host only when this is set.
    bool allowInsecureUpstream = false;
    std::size_t maxHeaders = 100;
    std::size_t maxHeaderBytes = 16u * 1024;
    int headerTimeoutSeconds = 10;   // a request's header must arrive within this
    int keepAliveTimeoutSeconds = 5; // an idle keep-alive connection is closed after this
    int bodyTimeoutSeconds = 30;     // every such window a body must bring bodyMinRate bytes/s
    std::size_t bodyMinRate = 1024;  // bytes per second
    std::size_t bodyMemoryBudget = 256u * 1024 * 1024; // request bodies held at once
    int sttMaxSeconds = 200;                           // longest transcription audio accepted
    int engineWaitSeconds = 30;                        // longest wait for a free built-in engine
    std::string rateLimitStore;                        // "" (per instance) or redis://HOST:PORT
    std::vector<std::string> trustedProxies;

    std::string tlsCert;
    std::string tlsKey;
    std::string accessLog = "-"; // "-" = standard error, "off", or a file path
};

struct ParseResult {
    std::optional<RelayConfig> config; // empty when the program should exit
    int exitCode = 0;
    std::string output; // help text or error message
};

ParseResult parseArguments(const std::vector<std::string> &args);
std::string helpText();

} // namespace relay

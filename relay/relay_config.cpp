/*
 * Turns the command line into a RelayConfig, or into the text and exit code to print instead.
 * parseArguments walks the arguments once and looks each option up in a table of setters; each
 * setter writes into one local config and reports whether its value parsed. Help and version end
 * the walk early. After the walk, defaults that depend on other options are filled in and validate
 * checks the whole config, so rules that span options see final values whatever the order of the
 * flags. Any failure stops at the first error with exit code 2.
 */
#include "relay_config.h"

#include <charconv>
#include <functional>
#include <sstream>

namespace relay {

namespace {

// Printed as is by --help. The default model directory is spliced in at build time, so
// TALVIO_POCKETSPHINX_MODEL_DIR must expand to a string literal.
const char kHelp[] = R"(Usage: talvio-relay [OPTIONS]

The Talvio relay: one HTTP endpoint the app POSTs to, with the header X-API-Service choosing
"openai-whisper" (speech to text), "openai-gpt" (chat) or "azure-text2speech" (speech).
With no options it listens on 127.0.0.1:8787 with the built-in offline engines (PocketSphinx for
English speech to text, espeak-ng for speech in all 22 app languages) and no chat backend.

Server:
  --listen HOST:PORT          address to listen on (default 127.0.0.1:8787; port 0 picks one)
  --base-path PATH            path the app POSTs to (default /)
  --tls-cert FILE             serve HTTPS with this PEM certificate (needs --tls-key)
  --tls-key FILE              PEM private key for --tls-cert (keep it owner-readable only)
  --max-connections N         open client connections served at once (default 10000)
  --max-connections-per-address N
                              open connections from one client address (default 256)
  --threads N                 event loops serving connections (default one per core)
  --trusted-proxy ADDR        peer address of a reverse proxy or load balancer whose
                              X-Forwarded-For names the client (repeatable)
  --access-log DEST           "-" for standard error (default), "off", or a file to append to

Speech to text ("openai-whisper"):
  --stt builtin|openai        backend (default builtin)
  --stt-url URL               OpenAI-compatible transcription URL, e.g.
                              https://api.openai.com/v1/audio/transcriptions
  --stt-model NAME            model name sent upstream instead of the app's "whisper-1"
  --stt-key-file FILE         owner-only file holding the upstream API key
  --pocketsphinx-model DIR    English model directory (default )" TALVIO_POCKETSPHINX_MODEL_DIR R"()
  --stt-decoders N            PocketSphinx decoders, each decoding one piece of a recording
                              at a time on its own thread (default 2, one per core here)
  --stt-decoder-settings fast|standard
                              search settings: fast (default) or the library's own, slower
  --stt-max-wait SECONDS      refuse a recording with 503 when the recordings queued before
                              it would keep it waiting longer than this (default 45)

Chat ("openai-gpt"):
  --chat none|openai          backend (default none: 503 saying no chat backend is configured)
  --chat-url URL              OpenAI-compatible chat-completions URL, e.g.
                              https://api.openai.com/v1/chat/completions or
                              http://127.0.0.1:11434/v1/chat/completions (Ollama)
  --chat-model APP=UPSTREAM   allow the app's model APP and send it as UPSTREAM (repeatable;
                              default gpt-3.5-turbo=gpt-3.5-turbo and gpt-4=gpt-4)
  --chat-max-messages N       messages per request (default 16)
  --chat-max-message-bytes N  bytes per message content (default 32768)
  --chat-max-tokens N         max_tokens asked of the upstream (default 1024)
  --chat-key-file FILE        owner-only file holding the upstream API key

Speech ("azure-text2speech"):
  --tts builtin|azure|openai  backend (default builtin)
  --tts-url URL               azure: endpoint, "{region}" is replaced by X-Region (default
                              https://{region}.tts.speech.microsoft.com/cognitiveservices/v1);
                              openai: speech URL, e.g. https://api.openai.com/v1/audio/speech
  --tts-model NAME            openai: model (default tts-1)
  --tts-voice APP=UPSTREAM    openai: voice for the app's voice APP; APP may be "female" or
                              "male" for the defaults (nova, onyx) (repeatable)
  --tts-key-file FILE         owner-only file holding the upstream API key
  --regions LIST              comma-separated X-Region values accepted (default eastus)

Protection:
  --rate-limit R              requests per second per client address and service (default 5;
                              0 turns rate limiting off)
  --rate-burst N              bucket size of the rate limit (default 30)
  --stt-max-in-flight N       transcriptions in flight before 503 (default 8)
  --chat-max-in-flight N      chat requests in flight before 503 (default 256)
  --tts-max-in-flight N       speech requests in flight before 503 (default 32)
  --stt-max-in-flight-per-address N
                              transcriptions one client address may have uploading or in
                              flight at once before 503 (default 4)
  --stt-max-body BYTES        transcription upload limit (default 26214400, 25 MiB)
  --chat-max-body BYTES       chat body limit (default 65536)
  --tts-max-text BYTES        speech text limit (default 8192)
  --upstream-timeout SECONDS  timeout of every upstream request (default 60)
  --allow-insecure-upstream   send API keys to a plain-http upstream that is not on this
                              machine (refused at start without it: the key would cross the
                              network in clear)
  --max-headers N             request header fields before 431 (default 100)
  --max-header-bytes BYTES    request line and header size before 431 (default 16384)
  --header-timeout SECONDS    a request's header must arrive within this (default 10)
  --keep-alive-timeout SECONDS
                              idle keep-alive connections are closed after this (default 5)
  --body-timeout SECONDS      a body must bring --body-min-rate bytes per second over every
                              stretch of this many seconds, or 408 (default 30)
  --body-min-rate BYTES       slowest body accepted, in bytes per second (default 1024)
  --body-memory BYTES         request bodies held in memory at once before 503 (default
                              268435456, 256 MiB)
  --stt-max-seconds SECONDS   longest WAV recording transcribed (default 200)
  --engine-wait SECONDS       longest wait for a free built-in engine before 503 (default 30)
  --rate-limit-store URL      redis://HOST:PORT keeps the rate-limit counters in Redis so that
                              every instance behind a balancer enforces one limit; when Redis
                              cannot be reached each instance limits on its own (fail open)

  --help                      show this text
  --version                   show the version

Environment (secrets are never taken from the command line, never logged, never echoed):
  TALVIO_RELAY_STT_KEY        API key of the transcription upstream
  TALVIO_RELAY_CHAT_KEY       API key of the chat upstream
  TALVIO_RELAY_TTS_KEY        API key of the speech upstream (Azure subscription key for azure)
  A *-key-file option takes precedence over its variable; the file must not be readable by
  group or others.

Endpoints: POST <base path> (the app's protocol), GET /healthz, GET /metrics (Prometheus).
Request bodies with a Content-Encoding are refused (415); Range headers are ignored.
SIGTERM or SIGINT stops accepting connections and exits once requests in flight are answered.
)";

// Parses the whole string as an unsigned size. from_chars refuses leading spaces, '+' and '-', and
// flags overflow as an error; the end check refuses trailing text. So "10k" and "-1" both fail.
bool parseSize(const std::string &text, std::size_t &out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Follows the same whole-string rule as parseSize but is signed, so "-5" parses; validate decides
// which negative values are refused.
bool parseInt(const std::string &text, int &out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Accepts fractional values such as "0.5". stod skips leading spaces and throws on empty,
// non-numeric or out-of-range text, which becomes false here. The used check refuses trailing
// text, and the sign check refuses negatives and NaN.
bool parseDouble(const std::string &text, double &out)
{
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}

bool parseMapping(const std::string &text, std::map<std::string, std::string> &out)
{
    auto eq = text.find('=');
    // Both the name and the value must be non-empty, so "=x", "a=" and "a" all fail. The split is
    // at the first '=', so "a=b=c" maps a to "b=c".
    if (eq == std::string::npos || eq == 0 || eq + 1 == text.size())
        return false;
    // A repeated name overwrites its earlier value.
    out[text.substr(0, eq)] = text.substr(eq + 1);
    return true;
}

std::vector<std::string> splitList(const std::string &text)
{
    std::vector<std::string> items;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        // Empty items are dropped but spaces are kept: "eastus,,westus," gives {"eastus",
        // "westus"}. An empty value gives an empty list, which validate refuses.
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

bool parseListen(const std::string &text, RelayConfig &c)
{
    // Splits at the last colon so a bracketed IPv6 address works: "[::1]:8787" gives host "::1"
    // and port 8787. A leading colon, as in ":8787", is refused because the host would be empty.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    std::string host = text.substr(0, colon);
    // Brackets are stripped only when they enclose something, so "[]" stays as it is.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    int port = 0;
    // An empty port fails parseInt; port 0 passes.
    if (!parseInt(text.substr(colon + 1), port) || port < 0 || port > 65535)
        return false;
    // The config changes only after both halves parse, so a failed --listen leaves the earlier
    // host and port in place.
    c.host = host;
    c.port = port;
    return true;
}

// Exit code 2, with the message prefixed by the program's name and followed by a pointer to
// --help; no config is returned.
ParseResult failure(const std::string &message)
{
    ParseResult r;
    r.exitCode = 2;
    r.output = "talvio-relay: " + message + "\nTry 'talvio-relay --help'.\n";
    return r;
}

// Returns the first broken rule as a message, or an empty string when the config is usable. It
// runs after every option and derived default has been applied.
std::string validate(const RelayConfig &c)
{
    if (c.basePath.empty() || c.basePath.front() != '/')
        return "--base-path must start with '/'";
    if (c.sttBackend != "builtin" && c.sttBackend != "openai")
        return "--stt must be builtin or openai";
    if (c.chatBackend != "none" && c.chatBackend != "openai")
        return "--chat must be none or openai";
    if (c.ttsBackend != "builtin" && c.ttsBackend != "azure" && c.ttsBackend != "openai")
        return "--tts must be builtin, azure or openai";
    // The openai backends need a URL, while builtin, none and azure do not; azure's default URL is
    // filled in before validate runs.
    if (c.sttBackend == "openai" && c.sttUrl.empty())
        return "--stt openai needs --stt-url";
    if (c.chatBackend == "openai" && c.chatUrl.empty())
        return "--chat openai needs --chat-url";
    if (c.ttsBackend == "openai" && c.ttsUrl.empty())
        return "--tts openai needs --tts-url";
    if (c.sttDecoderSettings != "fast" && c.sttDecoderSettings != "standard")
        return "--stt-decoder-settings must be fast or standard";
    // Written as a negated comparison so that 0 and NaN both fail.
    if (!(c.sttMaxWaitSeconds > 0))
        return "--stt-max-wait must be more than 0";
    if (c.tlsCert.empty() != c.tlsKey.empty())
        return "--tls-cert and --tls-key go together";
    if (c.regions.empty())
        return "--regions needs at least one region";
    // The thread count only needs to be non-negative, and the header size limit must be at least
    // 1024 bytes.
    if (c.sttDecoders < 1 || c.sttMaxInFlight < 1 || c.chatMaxInFlight < 1 ||
        c.ttsMaxInFlight < 1 || c.maxConnections < 1 || c.upstreamTimeoutSeconds < 1 ||
        c.maxConnectionsPerAddress < 1 || c.threads < 0 || c.maxHeaders < 1 ||
        c.maxHeaderBytes < 1024 || c.headerTimeoutSeconds < 1 || c.keepAliveTimeoutSeconds < 1 ||
        c.bodyTimeoutSeconds < 1 || c.bodyMemoryBudget < 1 || c.sttMaxSeconds < 1 ||
        c.engineWaitSeconds < 1 || c.sttMaxInFlightPerAddress < 1 || c.bodyMinRate < 1)
        return "limits must be at least 1";
    if (!c.rateLimitStore.empty() && c.rateLimitStore.rfind("redis://", 0) != 0)
        return "--rate-limit-store must be redis://HOST:PORT";
    return {};
}

} // namespace

std::string helpText()
{
    return kHelp;
}

// Options are applied in argument order, so a later value of the same option replaces an earlier
// one. The exceptions are the repeatable options, which add to a list or map.
ParseResult parseArguments(const std::vector<std::string> &args)
{
    RelayConfig c;
    // The default model directory comes from the build and is the same value the help text shows.
    c.pocketsphinxModelDir = TALVIO_POCKETSPHINX_MODEL_DIR;
    // Tracks whether any --chat-model was given. The first one clears the map, so the app's models
    // are exactly the ones named. After the loop, the defaults are set only when none was given.
    bool customChatModels = false;

    using Setter = std::function<bool(const std::string &)>;
    // Each setter writes into c and returns whether the value was acceptable. String options
    // accept anything here and leave the checking to validate. The lambdas capture c and
    // customChatModels by reference and live only for this call.
    const std::map<std::string, Setter> options = {
        {"--listen", [&](const std::string &v) { return parseListen(v, c); }},
        {"--base-path", [&](const std::string &v) { return c.basePath = v, true; }},
        {"--tls-cert", [&](const std::string &v) { return c.tlsCert = v, true; }},
        {"--tls-key", [&](const std::string &v) { return c.tlsKey = v, true; }},
        {"--max-connections", [&](const std::string &v) { return parseSize(v, c.maxConnections); }},
        {"--trusted-proxy",
         [&](const std::string &v) { return c.trustedProxies.push_back(v), true; }},
        {"--access-log", [&](const std::string &v) { return c.accessLog = v, !v.empty(); }},
        {"--stt", [&](const std::string &v) { return c.sttBackend = v, true; }},
        {"--stt-url", [&](const std::string &v) { return c.sttUrl = v, true; }},
        {"--stt-model", [&](const std::string &v) { return c.sttModel = v, true; }},
        {"--stt-key-file", [&](const std::string &v) { return c.sttKeyFile = v, true; }},
        {"--pocketsphinx-model",
         [&](const std::string &v) { return c.pocketsphinxModelDir = v, true; }},
        {"--stt-decoders", [&](const std::string &v) { return parseInt(v, c.sttDecoders); }},
        {"--stt-decoder-settings",
         [&](const std::string &v) { return c.sttDecoderSettings = v, true; }},
        {"--stt-max-wait",
         [&](const std::string &v) { return parseDouble(v, c.sttMaxWaitSeconds); }},
        {"--chat", [&](const std::string &v) { return c.chatBackend = v, true; }},
        {"--chat-url", [&](const std::string &v) { return c.chatUrl = v, true; }},
        {"--chat-model",
         [&](const std::string &v) {
             if (!customChatModels)
                 c.chatModels.clear();
             customChatModels = true;
             return parseMapping(v, c.chatModels);
         }},
        {"--chat-max-messages",
         [&](const std::string &v) { return parseSize(v, c.chatMaxMessages); }},
        {"--chat-max-message-bytes",
         [&](const std::string &v) { return parseSize(v, c.chatMaxMessageBytes); }},
        {"--chat-max-tokens", [&](const std::string &v) { return parseInt(v, c.chatMaxTokens); }},
        {"--chat-key-file", [&](const std::string &v) { return c.chatKeyFile = v, true; }},
        {"--tts", [&](const std::string &v) { return c.ttsBackend = v, true; }},
        {"--tts-url", [&](const std::string &v) { return c.ttsUrl = v, true; }},
        {"--tts-model", [&](const std::string &v) { return c.ttsModel = v, true; }},
        {"--tts-voice", [&](const std::string &v) { return parseMapping(v, c.ttsVoices); }},
        {"--tts-key-file", [&](const std::string &v) { return c.ttsKeyFile = v, true; }},
        {"--regions", [&](const std::string &v) { return c.regions = splitList(v), true; }},
        {"--rate-limit", [&](const std::string &v) { return parseDouble(v, c.rateLimit); }},
        {"--rate-burst", [&](const std::string &v) { return parseDouble(v, c.rateBurst); }},
        {"--stt-max-in-flight",
         [&](const std::string &v) { return parseSize(v, c.sttMaxInFlight); }},
        {"--chat-max-in-flight",
         [&](const std::string &v) { return parseSize(v, c.chatMaxInFlight); }},
        {"--tts-max-in-flight",
         [&](const std::string &v) { return parseSize(v, c.ttsMaxInFlight); }},
        {"--stt-max-in-flight-per-address",
         [&](const std::string &v) { return parseSize(v, c.sttMaxInFlightPerAddress); }},
        {"--body-min-rate", [&](const std::string &v) { return parseSize(v, c.bodyMinRate); }},
        {"--stt-max-body", [&](const std::string &v) { return parseSize(v, c.sttMaxBody); }},
        {"--chat-max-body", [&](const std::string &v) { return parseSize(v, c.chatMaxBody); }},
        {"--tts-max-text", [&](const std::string &v) { return parseSize(v, c.ttsMaxText); }},
        {"--upstream-timeout",
         [&](const std::string &v) { return parseInt(v, c.upstreamTimeoutSeconds); }},
        {"--max-connections-per-address",
         [&](const std::string &v) { return parseSize(v, c.maxConnectionsPerAddress); }},
        {"--threads", [&](const std::string &v) { return parseInt(v, c.threads); }},
        {"--max-headers", [&](const std::string &v) { return parseSize(v, c.maxHeaders); }},
        {"--max-header-bytes",
         [&](const std::string &v) { return parseSize(v, c.maxHeaderBytes); }},
        {"--header-timeout",
         [&](const std::string &v) { return parseInt(v, c.headerTimeoutSeconds); }},
        {"--keep-alive-timeout",
         [&](const std::string &v) { return parseInt(v, c.keepAliveTimeoutSeconds); }},
        {"--body-timeout", [&](const std::string &v) { return parseInt(v, c.bodyTimeoutSeconds); }},
        {"--body-memory", [&](const std::string &v) { return parseSize(v, c.bodyMemoryBudget); }},
        {"--stt-max-seconds", [&](const std::string &v) { return parseInt(v, c.sttMaxSeconds); }},
        {"--engine-wait", [&](const std::string &v) { return parseInt(v, c.engineWaitSeconds); }},
        {"--rate-limit-store", [&](const std::string &v) { return c.rateLimitStore = v, true; }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        // Help and version return at once with exit code 0 and no config; arguments after them are
        // not read.
        if (name == "--help" || name == "-h")
            return ParseResult{std::nullopt, 0, helpText()};
        if (name == "--version")
            return ParseResult{std::nullopt, 0, "talvio-relay 0.1.0\n"};
        // This is the only flag without a value. It is matched before the '=' split, so
        // "--allow-insecure-upstream=1" ends as an unknown option.
        if (name == "--allow-insecure-upstream") {
            c.allowInsecureUpstream = true;
            continue;
        }
        std::optional<std::string> value;
        // Only arguments starting with "--" are split at their first '='. So "--chat-model=a=b"
        // gives the name "--chat-model" and the value "a=b", while "-h=x" is not split.
        if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Refuses any option that names a key itself, such as "--stt-key" or "--chat-key=...",
        // before the table lookup. The key-file options and --tls-key pass through to the table.
        if (name.find("-key") != std::string::npos && name.find("-key-file") == std::string::npos &&
            name != "--tls-key")
            return failure("API keys are never taken from the command line; use the "
                           "TALVIO_RELAY_*_KEY variables or a --*-key-file");
        // Option names must match exactly, so abbreviations and single-dash forms other than -h
        // are unknown.
        auto it = options.find(name);
        if (it == options.end())
            return failure("unknown option '" + name + "'");
        // In the separate form, the next argument is taken as the value even when it starts with
        // "--", so "--stt-url --chat openai" sets the URL to "--chat".
        if (!value) {
            if (i + 1 >= args.size())
                return failure(name + " needs a value");
            value = args[++i];
        }
        // A failed setter may already have written part of c; the whole parse fails anyway.
        if (!it->second(*value))
            return failure("invalid value for " + name);
    }
    // The defaults apply only when no --chat-model was given, so naming one model drops both
    // defaults.
    if (!customChatModels)
        c.chatModels = {{"gpt-3.5-turbo", "gpt-3.5-turbo"}, {"gpt-4", "gpt-4"}};
    // Azure gets this URL template only when no --tts-url was given.
    if (c.ttsBackend == "azure" && c.ttsUrl.empty())
        c.ttsUrl = "https://{region}.tts.speech.microsoft.com/cognitiveservices/v1";
    if (auto error = validate(c); !error.empty())
        return failure(error);
    // Success returns the config, exit code 0 and no output.
    return ParseResult{c, 0, {}};
}

} // namespace relay

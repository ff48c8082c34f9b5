/*
 * Runs a relay server on a background thread of the test process and supplies helpers that build
 * the requests the app sends. The constructor gives each harness its own access log path, builds
 * the services, binds, and only then starts the thread, so started() is true only when every step
 * succeeded and startError() holds the reason otherwise. stop() and the destructor stop the server
 * and join the thread before the log file is removed. postService picks between the library client
 * and a hand-written request depending on whether a content type is given, and the remaining
 * functions build chat JSON, multipart transcription forms and PCM WAV files.
 */
#include "relay_harness.h"

#include "backends/backend_factory.h"
#include "backends/upstream_client.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace relaytest {

relay::RelayConfig RelayHarness::baseConfig()
{
    relay::RelayConfig c;
    c.host = "127.0.0.1";
    // Port 0 asks the operating system for any free port, so harnesses running side by side do not
    // collide.
    c.port = 0;
    c.rateLimit = 0;
    c.pocketsphinxModelDir = TALVIO_POCKETSPHINX_MODEL_DIR;
    c.chatModels = {{"gpt-3.5-turbo", "gpt-3.5-turbo"}, {"gpt-4", "gpt-4"}};
    c.sttDecoders = 1;
    return c;
}

RelayHarness::RelayHarness(relay::RelayConfig config)
{
    // The process id plus a counter shared by all harnesses keeps paths distinct across test
    // processes and within one; the second harness of process 4242 logs to
    // /tmp/talvio-relay-test-4242-1.log.
    static std::atomic<int> counter{0};
    logPath_ = "/tmp/talvio-relay-test-" + std::to_string(::getpid()) + "-" +
               std::to_string(counter++) + ".log";
    // Removes a stale file left under the same name so its lines cannot be read back as this
    // harness's log.
    std::remove(logPath_.c_str());
    config.accessLog = logPath_;
    relay::initUpstreamClient();
    relay::ServiceSet services = relay::makeServices(config, error_);
    // On failure started_ stays false and server_ may be null, which port() maps to 0.
    if (!error_.empty())
        return;
    server_ = std::make_unique<relay::RelayServer>(config, std::move(services));
    // Binding on the calling thread reports a bind error in error_ before any thread exists.
    if (!server_->bind(error_))
        return;
    // The lambda captures this, so the harness must outlive the thread, which the destructor
    // ensures by joining through stop().
    thread_ = std::thread([this] { server_->run(); });
    started_ = true;
}

RelayHarness::~RelayHarness()
{
    stop();
    std::remove(logPath_.c_str());
}

void RelayHarness::stop()
{
    // joinable is false when the thread never started or was already joined, so stop() can be
    // called repeatedly and does nothing after a failed start; the server is told to stop before
    // the join waits for run() to return.
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

TestClient RelayHarness::client() const
{
    return TestClient(port());
}

std::string RelayHarness::accessLog() const
{
    // Reads the whole file afresh on each call; a file that cannot be opened gives an empty
    // string.
    std::ifstream in(logPath_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// The HTTP client library always adds a Content-Type to a body; the app's speech requests carry
// none, so those go out by hand on a fresh connection.
httplib::Result postWithoutContentType(const TestClient &client, const httplib::Headers &headers,
                                       const std::string &body)
{
    // Failures are returned as an httplib connection error with no response, the shape the
    // library's own failed calls have.
    auto fail = [] { return httplib::Result(nullptr, httplib::Error::Connection); };
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(client.port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return fail();
    }
    // Connection: close makes the server end the connection after replying, so reading to end of
    // stream yields exactly one reply without parsing its length.
    std::string request = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto &[name, value] : headers)
        request += name + ": " + value + "\r\n";
    // Content-Length is appended last from the body's byte count, so callers never supply it.
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buf[65536];
    // Blocks until the server closes the connection; this read has no timeout.
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        reply.append(buf, static_cast<std::size_t>(n));
    ::close(fd);

    const auto headerEnd = reply.find("\r\n\r\n");
    // A reply that is not HTTP/1.1 or lacks a complete header block is reported as a connection
    // failure.
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || headerEnd == std::string::npos)
        return fail();
    auto res = std::make_unique<httplib::Response>();
    res->status = std::stoi(reply.substr(9, 3));
    std::istringstream lines(reply.substr(0, headerEnd));
    std::string line;
    // Skips the status line, which was already parsed for the status code.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            res->headers.emplace(line.substr(0, colon),
                                 line.substr(line.find_first_not_of(' ', colon + 1)));
    }
    // The body is everything after the blank line, taken as is with no chunked decoding.
    res->body = reply.substr(headerEnd + 4);
    return httplib::Result(std::move(res), httplib::Error::Success);
}

} // namespace

httplib::Result postService(TestClient &client, const std::string &service, const std::string &body,
                            const std::string &contentType, httplib::Headers extra)
{
    // emplace adds the service header even if extra already carries one, as a multimap allows
    // duplicates.
    extra.emplace("X-API-Service", service);
    // An empty content type selects the hand-written request, which sends no Content-Type header
    // at all.
    if (contentType.empty())
        return postWithoutContentType(client, extra, body);
    return client.Post("/", extra, body, contentType.c_str());
}

httplib::Result postSpeech(TestClient &client, const std::string &text, const std::string &voice,
                           const std::string &region, const std::string &style)
{
    return postService(client, "azure-text2speech", text, {},
                       {{"X-Voice-ID", voice}, {"X-Region", region}, {"X-Express-Style", style}});
}

httplib::Result postTranscription(TestClient &client, const std::string &audio,
                                  const std::string &language, const std::string &responseFormat)
{
    // The form exactly as the app builds it: "model", optional "language", then the recording
    // named audio.m4a whatever it holds.
    const std::string boundary = "Boundary-2F1C4C53-6A39-4C2B-9A0E-1D2B3C4D5E6F";
    // Every part ends with CRLF and the next delimiter, so the optional parts slot in between
    // model and file without changing the others.
    std::string body = "--" + boundary +
                       "\r\nContent-Disposition: form-data; name=\"model\"\r\n\r\n"
                       "whisper-1\r\n--" +
                       boundary + "\r\n";
    if (!language.empty())
        body += "Content-Disposition: form-data; name=\"language\"\r\n\r\n" + language + "\r\n--" +
                boundary + "\r\n";
    if (!responseFormat.empty())
        body += "Content-Disposition: form-data; name=\"response_format\"\r\n\r\n" +
                responseFormat + "\r\n--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"audio.m4a\"\r\n"
            "Content-Type: audio/x-m4a\r\n\r\n" +
            audio + "\r\n--" + boundary + "--\r\n";
    return postService(client, "openai-whisper", body, "multipart/form-data; boundary=" + boundary);
}

std::string chatBody(const std::string &model, const std::string &prompt)
{
    nlohmann::json body = {
        {"model", model},
        {"messages", nlohmann::json::array({{{"role", "user"}, {"content", prompt}}})},
        {"temperature", 0.1}};
    return body.dump();
}

std::string pcmWav(const std::string &samples, int rate, int channels, int bits)
{
    // Integer division: 16 bits give 2 bytes per sample.
    const int bytesPerSample = bits / 8;
    std::string h = "RIFF";
    // Both helpers write low byte first, the little-endian order WAV fields use.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](uint16_t v) {
        h += static_cast<char>(v & 0xff);
        h += static_cast<char>(v >> 8);
    };
    // The RIFF size counts the 36 header bytes after this field (4 for WAVE, 24 for the fmt chunk,
    // 8 for the data chunk header) plus the samples; 32000 sample bytes give 32036.
    u32(static_cast<uint32_t>(36 + samples.size()));
    h += "WAVEfmt ";
    // A 16-byte fmt chunk with format tag 1, integer PCM.
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Byte rate, then block align: 16000 Hz mono 16-bit gives 16000 * 1 * 2 = 32000 bytes per
    // second and a block of 2 bytes.
    u32(static_cast<uint32_t>(rate * channels * bytesPerSample));
    u16(static_cast<uint16_t>(channels * bytesPerSample));
    u16(static_cast<uint16_t>(bits));
    h += "data";
    u32(static_cast<uint32_t>(samples.size()));
    return h + samples;
}

} // namespace relaytest

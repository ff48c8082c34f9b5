#pragma once

#include "relay_config.h"
#include "server/relay_server.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace relaytest {

// An HTTP client for a relay on a loopback port that remembers the port, so requests the
// library cannot shape (a body with no Content-Type) can be sent by hand.
class TestClient : public httplib::Client {
public:
    explicit TestClient(int port) : httplib::Client("127.0.0.1", port), port_(port)
    {
        set_read_timeout(120);
        set_write_timeout(30);
    }
    int port() const { return port_; }

private:
    int port_;
};

// A relay served in this process on a random loopback port, with the given configuration and its
// access log written to a temporary file.
class RelayHarness {
public:
    explicit RelayHarness(relay::RelayConfig config);
    ~RelayHarness();

    bool started() const { return started_; }
    const std::string &startError() const { return error_; }
    int port() const { return server_ ? server_->port() : 0; }
    TestClient client() const;
    std::string accessLog() const;
    void stop();

    // Defaults for tests: loopback, random port, no rate limit, a temporary access log.
    static relay::RelayConfig baseConfig();

private:
    std::string logPath_;
    std::unique_ptr<relay::RelayServer> server_;
    std::thread thread_;
    bool started_ = false;
    std::string error_;
};

// A POST as the app makes it for one service.
httplib::Result postService(TestClient &client, const std::string &service, const std::string &body,
                            const std::string &contentType = {}, httplib::Headers extra = {});
httplib::Result postSpeech(TestClient &client, const std::string &text,
                           const std::string &voice = "en-US-JennyNeural",
                           const std::string &region = "eastus", const std::string &style = "chat");
// `responseFormat`, when given, goes in the form as "response_format".
httplib::Result postTranscription(TestClient &client, const std::string &audio,
                                  const std::string &language = {},
                                  const std::string &responseFormat = {});
std::string chatBody(const std::string &model, const std::string &prompt);
// A PCM WAV file around the given interleaved sample bytes.
std::string pcmWav(const std::string &samples, int rate = 16000, int channels = 1, int bits = 16);

} // namespace relaytest

// GET /capabilities: what each service's engine is and which languages it takes, built from the
// configuration, without a URL, key, key file or upstream model name in it.
#include "protocol/capabilities.h"
#include "relay_harness.h"

#include <QtTest>
#include <nlohmann/json.hpp>

using namespace relaytest;
using nlohmann::json;

namespace {

relay::RelayConfig forwardingConfig()
{
    relay::RelayConfig c = RelayHarness::baseConfig();
    c.sttBackend = "openai";
    c.sttUrl = "https://stt-upstream.invalid/v1/audio/transcriptions";
    c.sttModel = "hidden-stt-model";
    c.sttKeyFile = "/etc/talvio/stt-key-file";
    c.chatBackend = "openai";
    c.chatUrl = "http://10.1.2.3:11434/v1/chat/completions";
    c.chatModels = {{"gpt-3.5-turbo", "hidden-llama"}, {"gpt-4", "hidden-llama-big"}};
    c.chatKeyFile = "/etc/talvio/chat-key-file";
    c.ttsBackend = "azure";
    c.ttsUrl = "https://{region}.tts-upstream.invalid/cognitiveservices/v1";
    c.ttsKeyFile = "/etc/talvio/tts-key-file";
    return c;
}

} // namespace

class CapabilitiesTest : public QObject {
    Q_OBJECT

private slots:
    void describesEachService_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("stt");
        // A chat value of "" stands for a document whose chat member is null; any other value is
        // the engine name the chat member must report.
        QTest::addColumn<QString>("chat"); // "" when there is no chat backend
        QTest::addColumn<QString>("tts");
        QTest::newRow("built-in engines, no chat") << "builtin"
                                                   << "builtin"
                                                   << ""
                                                   << "builtin";
        QTest::newRow("forwarders") << "forwarding"
                                    << "openai"
                                    << "openai"
                                    << "azure";
        QTest::newRow("openai speech") << "openai-tts"
                                       << "builtin"
                                       << ""
                                       << "openai";
    }
    void describesEachService()
    {
        QFETCH(QString, setup);
        QFETCH(QString, stt);
        QFETCH(QString, chat);
        QFETCH(QString, tts);
        // Only the "forwarding" row starts from forwardingConfig. The other two rows start from
        // the base config, and "openai-tts" then changes just the speech backend and URL, so its
        // transcription stays "builtin" and it has no chat service.
        relay::RelayConfig c =
            setup == "forwarding" ? forwardingConfig() : RelayHarness::baseConfig();
        if (setup == "openai-tts") {
            c.ttsBackend = "openai";
            c.ttsUrl = "http://127.0.0.1:9/v1/audio/speech";
        }
        const json doc = relay::capabilitiesDocument(c);
        // The document must have exactly three top-level members: transcription, chat and speech.
        // Chat is counted even when it is null.
        QCOMPARE(doc.size(), std::size_t(3));

        QCOMPARE(QString::fromStdString(doc.at("transcription").at("engine")), stt);
        const json &sttLanguages = doc["transcription"].at("languages");
        // Only the built-in recogniser lists its languages. For a forwarder the test expects null
        // in place of a list.
        if (stt == "builtin")
            QCOMPARE(sttLanguages, json::array({"en"})); // PocketSphinx's English model only
        else
            QVERIFY(sttLanguages.is_null());
        // Either engine answers response_format verbose_json with segment times.
        QCOMPARE(doc["transcription"].at("segments"), json(true));

        if (chat.isEmpty()) {
            QVERIFY(doc.at("chat").is_null());
        } else {
            QCOMPARE(QString::fromStdString(doc["chat"].at("engine")), chat);
            QVERIFY(doc["chat"].at("languages").is_null());
            // The models listed are the client-facing keys of chatModels, here gpt-3.5-turbo then
            // gpt-4, never the upstream names they map to.
            QCOMPARE(doc["chat"].at("models"), json::array({"gpt-3.5-turbo", "gpt-4"}));
        }

        QCOMPARE(QString::fromStdString(doc.at("speech").at("engine")), tts);
        const json &ttsLanguages = doc["speech"].at("languages");
        // The same 22 speech languages are expected in every row, whatever the speech backend. The
        // five codes below are spot checks drawn from that list.
        QCOMPARE(ttsLanguages.size(), std::size_t(22)); // the app's languages, once each
        for (const char *code : {"en", "zh", "ja", "ar", "vi"})
            QVERIFY2(std::find(ttsLanguages.begin(), ttsLanguages.end(), code) !=
                         ttsLanguages.end(),
                     code);
    }

    void revealsNoUpstreamOrSecret()
    {
        // A transcription key is set in the environment so that the scan would also catch a key
        // read from there. It is unset again once the scan has run.
        qputenv("TALVIO_RELAY_STT_KEY", "sk-never-shown");
        const std::string text = relay::capabilitiesDocument(forwardingConfig()).dump();
        // Each fragment comes from something in forwardingConfig: the .invalid hosts, the chat
        // address, the URL scheme ("http" also matches "https"), the hidden model names, the key
        // file paths and their /etc directory, the key in the environment, and the {region}
        // placeholder.
        for (const char *leak : {"invalid", "10.1.2.3", "http", "hidden", "key-file", "/etc",
                                 "sk-never-shown", "region"})
            QVERIFY2(text.find(leak) == std::string::npos, leak);
        qunsetenv("TALVIO_RELAY_STT_KEY");
    }

    void servedAsJson()
    {
        RelayHarness relay(RelayHarness::baseConfig());
        QVERIFY2(relay.started(), relay.startError().c_str());
        auto client = relay.client();
        auto res = client.Get("/capabilities");
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QCOMPARE(res->get_header_value("Content-Type"), std::string("application/json"));
        // The served body must equal the document built directly from the same configuration, so
        // the route adds nothing to it and leaves nothing out.
        QCOMPARE(json::parse(res->body), relay::capabilitiesDocument(RelayHarness::baseConfig()));
        // Only GET: the protocol's POST stays on the base path.
        auto post = client.Post("/capabilities", "", "text/plain");
        QVERIFY(post);
        // The test accepts either 404 or 405, as long as the POST is not served by the
        // capabilities route.
        QVERIFY(post->status == 404 || post->status == 405);
    }
};

QTEST_GUILESS_MAIN(CapabilitiesTest)
#include "tst_relay_capabilities.moc"

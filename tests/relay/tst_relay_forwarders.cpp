// What each forwarder sends upstream and what it hands back, including failures of the upstream.
#include "backends/azure_speech_backend.h"
#include "fake_upstream.h"
#include "relay_harness.h"

#include <QtTest>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using namespace relaytest;
using nlohmann::json;

namespace {

// The same key is put in all three key variables. Tests check it arrives upstream where it belongs
// and never in a client reply or the access log.
const char *kSecret = "sk-test-7f3a9c-DO-NOT-LEAK";

// The body is parsed with exceptions off, so a non-JSON body becomes a discarded value, which is
// not an object and yields the placeholder. The function dereferences res, so callers must check
// the result first.
std::string errorType(const httplib::Result &res)
{
    json body = json::parse(res->body, nullptr, false);
    if (!body.is_object() || !body.contains("error"))
        return "<not an error object>";
    return body["error"].value("type", "<no type>");
}

// The first bytes of a 16 kHz mono 16-bit WAV as the app records it.
std::string wavBytes()
{
    // 3200 zero bytes of PCM are 1600 samples at 16 kHz mono 16-bit, which is 0.1 s. That is the
    // length the "no segments upstream" row expects back, wrapped by pcmWav.
    std::string data(3200, '\0');
    return pcmWav(data);
}

// Headers a client might send that must never reach an upstream.
const httplib::Headers kClientExtras = {{"Authorization", "Bearer client-token"},
                                        {"Cookie", "session=abc"},
                                        {"X-Forwarded-For", "10.1.2.3"},
                                        {"X-Custom", "yes"}};

// The upstream request must carry none of kClientExtras and not the X-API-Service routing header.
// Authorization may be present, but not with the client's token.
void verifyNoClientHeaders(const RecordedRequest &r)
{
    QVERIFY(r.header("Cookie").empty());
    QVERIFY(r.header("X-Forwarded-For").empty());
    QVERIFY(r.header("X-Custom").empty());
    QVERIFY(r.header("X-API-Service").empty());
    QVERIFY(r.header("Authorization") != "Bearer client-token");
}

// A local server's reply: finish_reason null and content with spaces and quotes around it.
const std::string kCompletion = json{
    {"id", "c1"},
    {"object", "chat.completion"},
    {"created", 1},
    {"model", "llama3:8b"},
    {"choices", json::array({{{"index", 0},
                              {"message", {{"role", "assistant"}, {"content", "  'Bonjour' "}}},
                              {"finish_reason", nullptr}}})},
    {"usage",
     {{"total_tokens", 5}}}}.dump();

} // namespace

class RelayForwardersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set once for the whole test case. keyFileMustBeOwnerOnly shows that a key file takes
        // precedence over these variables.
        qputenv("TALVIO_RELAY_STT_KEY", kSecret);
        qputenv("TALVIO_RELAY_CHAT_KEY", kSecret);
        qputenv("TALVIO_RELAY_TTS_KEY", kSecret);
    }

    void transcriptionRewritesTheFilePart_data()
    {
        QTest::addColumn<bool>("wav");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("modelOverride");
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("model");
        QTest::newRow("WAV labelled m4a") << true << ""
                                          << ""
                                          << "audio.wav"
                                          << "audio/wav"
                                          << "whisper-1";
        QTest::newRow("WAV with language") << true << "ja"
                                           << ""
                                           << "audio.wav"
                                           << "audio/wav"
                                           << "whisper-1";
        QTest::newRow("model override") << true << ""
                                        << "ggml-base"
                                        << "audio.wav"
                                        << "audio/wav"
                                        << "ggml-base";
        QTest::newRow("real m4a kept as sent") << false << ""
                                               << ""
                                               << "audio.m4a"
                                               << "audio/x-m4a"
                                               << "whisper-1";
    }
    // Each row compares the multipart request that reaches the upstream: its part names, the
    // model, the language, and the file part's filename and content type.
    void transcriptionRewritesTheFilePart()
    {
        QFETCH(bool, wav);
        QFETCH(QString, language);
        QFETCH(QString, modelOverride);
        QFETCH(QString, filename);
        QFETCH(QString, fileType);
        QFETCH(QString, model);
        FakeUpstream upstream;
        // The upstream returns a duration and segments as well, but with no response_format given
        // the client must get only the text.
        upstream.reply(
            200,
            json{{"text", "Hello there."}, {"duration", 1.5}, {"segments", json::array()}}.dump());
        auto config = RelayHarness::baseConfig();
        config.sttBackend = "openai";
        config.sttUrl = upstream.url("/v1/audio/transcriptions");
        // An empty override leaves the default, so the expected model is whisper-1 in every row
        // but "model override".
        config.sttModel = modelOverride.toStdString();
        RelayHarness relay(config);
        QVERIFY2(relay.started(), relay.startError().c_str());
        auto client = relay.client();
        // The non-WAV row sends a 16-byte buffer, its length given explicitly because it begins
        // with zero bytes.
        const std::string audio = wav ? wavBytes()
                                      : std::string("\0\0\0\x20"
                                                    "ftypM4A rest",
                                                    16);
        auto res = postTranscription(client, audio, language.toStdString());
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QCOMPARE(json::parse(res->body), json({{"text", "Hello there."}}));

        auto requests = upstream.requests();
        QCOMPARE(requests.size(), size_t(1));
        const auto &r = requests[0];
        QCOMPARE(r.path, std::string("/v1/audio/transcriptions"));
        QCOMPARE(r.header("Authorization"), std::string("Bearer ") + kSecret);
        // rfind at position 0 tests that the header starts with this prefix.
        QVERIFY(r.header("Content-Type").rfind("multipart/form-data; boundary=", 0) == 0);
        std::map<std::string, httplib::MultipartFormData> parts;
        for (const auto &p : r.parts)
            parts[p.name] = p;
        // Expects model and file parts, plus a language part only when one was given; parts are
        // keyed by name.
        QCOMPARE(parts.size(), size_t(language.isEmpty() ? 2 : 3));
        QCOMPARE(QString::fromStdString(parts["model"].content), model);
        if (!language.isEmpty())
            QCOMPARE(QString::fromStdString(parts["language"].content), language);
        QCOMPARE(QString::fromStdString(parts["file"].filename), filename);
        QCOMPARE(QString::fromStdString(parts["file"].content_type), fileType);
        // The audio bytes go upstream unchanged; only the file part's filename and content type
        // may differ from what the client sent.
        QVERIFY(parts["file"].content == audio);
    }

    // With response_format verbose_json the upstream is asked for it, and its segments come back
    // with their start, end and text only; an upstream that gives none gets one segment over the
    // whole recording. Without the field nothing changes: the upstream is not asked, and the
    // reply is {"text": ...} to the byte.
    void transcriptionTimesFromTheUpstream_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("upstreamReply");
        QTest::addColumn<QByteArray>("expected");
        // The first two segments are valid and carry extra fields, which must be dropped. The
        // third lacks a start and the fourth has a numeric text, and both are left out of the
        // expected reply.
        const json segments = json::array(
            {{{"id", 0}, {"start", 0.0}, {"end", 2.5}, {"text", " Hello"}, {"tokens", {1, 2}}},
             {{"id", 1}, {"start", 2.5}, {"end", 4.0}, {"text", " there."}, {"avg_logprob", -0.2}},
             {{"id", 2}, {"end", 5.0}, {"text", "no start"}},
             {{"id", 3}, {"start", 4.0}, {"end", 5.0}, {"text", 7}}});
        // The upstream's language "english" does not reach the client. The reply's language
        // follows the request, so it is null here and "de" in the next row.
        const json full = {{"task", "transcribe"}, {"language", "english"},
                           {"duration", 4.25},     {"text", "Hello there."},
                           {"segments", segments}, {"words", json::array()}};
        QTest::newRow("segments passed on")
            << "verbose_json"
            << "" << QByteArray::fromStdString(full.dump())
            << QByteArray::fromStdString(
                   json({{"text", "Hello there."},
                         {"language", nullptr},
                         {"duration", 4.25},
                         {"segments",
                          {{{"start", 0.0}, {"end", 2.5}, {"text", " Hello"}},
                           {{"start", 2.5}, {"end", 4.0}, {"text", " there."}}}}})
                       .dump());
        // The WAV sent is 0.1 s long.
        QTest::newRow("no segments upstream")
            << "verbose_json"
            << "de" << QByteArray(R"({"text":"Hallo."})")
            << QByteArray::fromStdString(
                   json({{"text", "Hallo."},
                         {"language", "de"},
                         {"duration", 0.1},
                         {"segments", {{{"start", 0.0}, {"end", 0.1}, {"text", "Hallo."}}}}})
                       .dump());
        // A full verbose upstream reply collapses to text only when the client asks for json or
        // gives no format.
        QTest::newRow("plain json asked for") << "json"
                                              << "" << QByteArray::fromStdString(full.dump())
                                              << QByteArray(R"({"text":"Hello there."})");
        QTest::newRow("no format") << ""
                                   << "" << QByteArray::fromStdString(full.dump())
                                   << QByteArray(R"({"text":"Hello there."})");
    }
    void transcriptionTimesFromTheUpstream()
    {
        QFETCH(QString, format);
        QFETCH(QString, language);
        QFETCH(QByteArray, upstreamReply);
        QFETCH(QByteArray, expected);
        FakeUpstream upstream;
        upstream.reply(200, upstreamReply.toStdString());
        auto config = RelayHarness::baseConfig();
        config.sttBackend = "openai";
        config.sttUrl = upstream.url("/v1/audio/transcriptions");
        RelayHarness relay(config);
        QVERIFY2(relay.started(), relay.startError().c_str());
        auto client = relay.client();
        auto res =
            postTranscription(client, wavBytes(), language.toStdString(), format.toStdString());
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        // The comparison is on the exact bytes, so number formatting and member names must match
        // the expected dump.
        QCOMPARE(QByteArray::fromStdString(res->body), expected);
        auto requests = upstream.requests();
        QCOMPARE(requests.size(), size_t(1));
        std::string asked;
        // Collects the content of any response_format part sent upstream. It must be verbose_json
        // only for the verbose row and empty otherwise, including for the explicit "json" row.
        for (const auto &p : requests[0].parts)
            asked += p.name == "response_format" ? p.content : "";
        QCOMPARE(QString::fromStdString(asked),
                 format == "verbose_json" ? QString("verbose_json") : QString());
    }

    void unknownResponseFormatIsRefused()
    {
        FakeUpstream upstream;
        upstream.reply(200, R"({"text":"x"})");
        auto config = RelayHarness::baseConfig();
        config.sttBackend = "openai";
        config.sttUrl = upstream.url("/v1/audio/transcriptions");
        RelayHarness relay(config);
        QVERIFY2(relay.started(), relay.startError().c_str());
        auto client = relay.client();
        // srt and text are refused like any other unknown value, and a value carrying CRLF and a
        // header line must be refused too.
        for (const char *format : {"srt", "text", "verbose_json\r\nX: 1"}) {
            auto res = postTranscription(client, wavBytes(), {}, format);
            QVERIFY(res);
            QCOMPARE(res->status, 400);
            QCOMPARE(errorType(res), std::string("invalid_request"));
        }
        // None of the refused requests may reach the upstream.
        QVERIFY(upstream.requests().empty());
    }

    void chatSendsOnlyAllowedFieldsWithMappedModel()
    {
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        auto config = RelayHarness::baseConfig();
        config.chatBackend = "openai";
        config.chatUrl = upstream.url("/v1/chat/completions");
        // The client asks for gpt-4, which maps to llama3:8b upstream. The second entry must not
        // be used.
        config.chatModels = {{"gpt-4", "llama3:8b"}, {"gpt-3.5-turbo", "qwen2:1.5b"}};
        // The cap of 300 replaces the client's max_tokens of 100000.
        config.chatMaxTokens = 300;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        // Besides the allowed fields, the body carries a message name, stream, tools and user, all
        // of which must be dropped. The content mixes quotes, a newline and non-ASCII text, which
        // must pass through intact.
        json body = {{"model", "gpt-4"},
                     {"messages", json::array({{{"role", "user"},
                                                {"content", "Say \"hi\"\n¿Qué tal? 你好"},
                                                {"name", "x"}}})},
                     {"temperature", 0.1},
                     {"max_tokens", 100000},
                     {"stream", true},
                     {"tools", json::array()},
                     {"user", "someone"}};
        auto res =
            postService(client, "openai-gpt", body.dump(), "application/json", kClientExtras);
        QVERIFY(res);
        QCOMPARE(res->status, 200);

        auto requests = upstream.requests();
        QCOMPARE(requests.size(), size_t(1));
        const auto &r = requests[0];
        QCOMPARE(r.header("Authorization"), std::string("Bearer ") + kSecret);
        QCOMPARE(r.header("Content-Type"), std::string("application/json"));
        verifyNoClientHeaders(r);
        json sent = json::parse(r.body);
        json expected = {{"model", "llama3:8b"},
                         {"messages", json::array({{{"role", "user"},
                                                    {"content", "Say \"hi\"\n¿Qué tal? 你好"}}})},
                         {"temperature", 0.1},
                         {"max_tokens", 300}};
        // The upstream must receive exactly these four fields, with the mapped model and the
        // capped max_tokens.
        QCOMPARE(sent.dump(), expected.dump());

        // The reply as the app decodes it: status 200, choices[0] with index, message and a
        // string finish_reason; the content untouched.
        json reply = json::parse(res->body);
        // The upstream's null finish_reason must come back as "stop". The model reported to the
        // client is the name it asked for, gpt-4, not llama3:8b.
        const json &choice = reply["choices"][0];
        QCOMPARE(choice["index"].get<int>(), 0);
        QCOMPARE(choice["message"]["role"].get<std::string>(), std::string("assistant"));
        QCOMPARE(choice["message"]["content"].get<std::string>(), std::string("  'Bonjour' "));
        QCOMPARE(choice["finish_reason"].get<std::string>(), std::string("stop"));
        QCOMPARE(reply["model"].get<std::string>(), std::string("gpt-4"));
    }

    void chatCapsAreEnforcedBeforeTheUpstream_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("type");
        // Builds a chat body holding count user messages of size bytes each.
        auto messages = [](int count, int size) {
            json m = json::array();
            for (int i = 0; i < count; ++i)
                m.push_back({{"role", "user"}, {"content", std::string(size, 'x')}});
            return QString::fromStdString(json{{"model", "gpt-4"}, {"messages", m}}.dump());
        };
        // Exactly four messages of 1000 bytes pass. One message more or one byte more gives 413
        // with the matching type.
        QTest::newRow("at the caps") << messages(4, 1000) << 200 << "";
        QTest::newRow("too many messages") << messages(5, 10) << 413 << "too_many_messages";
        QTest::newRow("message too large") << messages(1, 1001) << 413 << "message_too_large";
        // Malformed bodies give 400 invalid_request: non-JSON, an empty message list, a non-string
        // content, or a role such as "tool".
        QTest::newRow("not JSON") << "model=gpt-4" << 400 << "invalid_request";
        QTest::newRow("no messages")
            << QString::fromStdString(json{{"model", "gpt-4"}, {"messages", json::array()}}.dump())
            << 400 << "invalid_request";
        QTest::newRow("content not a string")
            << QString::fromStdString(json{
                   {"model", "gpt-4"},
                   {"messages", json::array({{{"role", "user"}, {"content", json::array({1})}}})}}
                                          .dump())
            << 400 << "invalid_request";
        QTest::newRow("unknown role")
            << QString::fromStdString(
                   json{{"model", "gpt-4"},
                        {"messages", json::array({{{"role", "tool"}, {"content", "x"}}})}}
                       .dump())
            << 400 << "invalid_request";
    }
    void chatCapsAreEnforcedBeforeTheUpstream()
    {
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, type);
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        auto config = RelayHarness::baseConfig();
        config.chatBackend = "openai";
        config.chatUrl = upstream.url("/v1/chat/completions");
        config.chatMaxMessages = 4;
        config.chatMaxMessageBytes = 1000;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        auto res = postService(client, "openai-gpt", body.toStdString(), "application/json");
        QVERIFY(res);
        QCOMPARE(res->status, status);
        if (status != 200) {
            QCOMPARE(QString::fromStdString(errorType(res)), type);
            // A refused request must never reach the upstream.
            QVERIFY(upstream.requests().empty());
        }
    }

    void azureGetsSsmlWithEscapedText()
    {
        FakeUpstream azure;
        // The audio must come back to the client byte for byte with its content type.
        const std::string audio = std::string("\xff\xf3\x44\xc4", 4) + std::string(400, '\x11');
        azure.reply(200, audio, "audio/mpeg");
        auto config = RelayHarness::baseConfig();
        config.ttsBackend = "azure";
        // The {region} in the URL is filled from the client's X-Region, which must be one of
        // config.regions. Here that gives the /westeurope/ path checked below.
        config.ttsUrl = azure.url("/{region}/cognitiveservices/v1");
        config.regions = {"eastus", "westeurope"};
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        httplib::Headers headers = kClientExtras;
        headers.emplace("X-Voice-ID", "fr-FR-BrigitteNeural");
        headers.emplace("X-Region", "westeurope");
        headers.emplace("X-Express-Style", "cheerful");
        auto res = postService(client, "azure-text2speech",
                               "Tom & Jerry say <break time=\"9s\"/> 'oui' </voice>", {}, headers);
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QVERIFY(res->body == audio);
        QCOMPARE(res->get_header_value("Content-Type"), std::string("audio/mpeg"));

        auto requests = azure.requests();
        QCOMPARE(requests.size(), size_t(1));
        const auto &r = requests[0];
        QCOMPARE(r.path, std::string("/westeurope/cognitiveservices/v1"));
        // The Azure key goes in Ocp-Apim-Subscription-Key, and Authorization must be absent
        // altogether.
        QCOMPARE(r.header("Ocp-Apim-Subscription-Key"), std::string(kSecret));
        QCOMPARE(r.header("Content-Type"), std::string("application/ssml+xml"));
        QVERIFY(r.header("X-Microsoft-OutputFormat").find("mp3") != std::string::npos);
        verifyNoClientHeaders(r);
        QVERIFY(r.header("Authorization").empty());
        // xml:lang is the fr-FR prefix of the voice name, and the style comes from
        // X-Express-Style. Every &, <, >, " and ' in the text is replaced by its entity.
        QCOMPARE(
            r.body,
            std::string("<speak version=\"1.0\" xmlns=\"http://www.w3.org/2001/10/synthesis\" "
                        "xmlns:mstts=\"https://www.w3.org/2001/mstts\" xml:lang=\"fr-FR\">"
                        "<voice name=\"fr-FR-BrigitteNeural\"><mstts:express-as style=\"cheerful\">"
                        "Tom &amp; Jerry say &lt;break time=&quot;9s&quot;/&gt; &apos;oui&apos; "
                        "&lt;/voice&gt;</mstts:express-as></voice></speak>"));
    }

    void openAiSpeechMapsVoices_data()
    {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("upstreamVoice");
        // A voice listed in ttsVoices maps directly. Unlisted female voices get the "female"
        // entry, shimmer. An unlisted male voice gets onyx, which no entry in this config names.
        QTest::newRow("mapped voice") << "ja-JP-DaichiNeural"
                                      << "echo";
        QTest::newRow("female default") << "de-DE-ElkeNeural"
                                        << "shimmer";
        QTest::newRow("male default") << "en-US-DavisNeural"
                                      << "onyx";
        QTest::newRow("female fallback voice") << "en-US-AriaNeural"
                                               << "shimmer";
    }
    void openAiSpeechMapsVoices()
    {
        QFETCH(QString, voice);
        QFETCH(QString, upstreamVoice);
        FakeUpstream upstream;
        upstream.reply(200, "mp3-bytes", "audio/mpeg");
        auto config = RelayHarness::baseConfig();
        config.ttsBackend = "openai";
        config.ttsUrl = upstream.url("/v1/audio/speech");
        config.ttsModel = "tts-1-hd";
        // The map has one entry for a single voice and one for "female", but none for "male".
        config.ttsVoices = {{"ja-JP-DaichiNeural", "echo"}, {"female", "shimmer"}};
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        auto res = postSpeech(client, "Guten Tag", voice.toStdString());
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QCOMPARE(res->body, std::string("mp3-bytes"));
        auto requests = upstream.requests();
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].header("Authorization"), std::string("Bearer ") + kSecret);
        json sent = json::parse(requests[0].body);
        // The upstream must receive exactly these four fields, with the configured model and the
        // mapped voice.
        QCOMPARE(sent, json({{"model", "tts-1-hd"},
                             {"input", "Guten Tag"},
                             {"voice", upstreamVoice.toStdString()},
                             {"response_format", "mp3"}}));
    }

    void upstreamFailuresBecomeCleanErrors_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("type");
        // Every failure is tried for each of the three services. Refused connections give 502 and
        // timeouts 504; upstream 500 and 401 give 502, and 429 and 503 give 503.
        for (const char *service : {"openai-whisper", "openai-gpt", "azure-text2speech"}) {
            const std::string s = service;
            QTest::newRow((s + " refused").c_str())
                << service << "refused" << 502 << "upstream_unreachable";
            QTest::newRow((s + " timeout").c_str())
                << service << "timeout" << 504 << "upstream_timeout";
            QTest::newRow((s + " 500").c_str()) << service << "500" << 502 << "upstream_error";
            QTest::newRow((s + " 401").c_str()) << service << "401" << 502 << "upstream_error";
            QTest::newRow((s + " 429").c_str()) << service << "429" << 503 << "upstream_busy";
            QTest::newRow((s + " 503").c_str()) << service << "503" << 503 << "upstream_busy";
            QTest::newRow((s + " 429 retry in 17 s").c_str())
                << service << "429 17" << 503 << "upstream_busy";
        }
        // A 200 reply that is HTML, or a chat reply with no choices, also counts as an upstream
        // error.
        QTest::newRow("openai-whisper garbage") << "openai-whisper"
                                                << "garbage" << 502 << "upstream_error";
        QTest::newRow("openai-gpt garbage") << "openai-gpt"
                                            << "garbage" << 502 << "upstream_error";
        QTest::newRow("openai-gpt no choices") << "openai-gpt"
                                               << "nochoices" << 502 << "upstream_error";
    }
    void upstreamFailuresBecomeCleanErrors()
    {
        QFETCH(QString, service);
        QFETCH(QString, failure);
        QFETCH(int, status);
        QFETCH(QString, type);
        // The upstream's own error text names the key; it must not reach the client.
        const std::string leaky = json{
            {"error",
             {{"message", std::string("Incorrect API key provided: ") + kSecret},
              {"code",
               "invalid_api_key"}}}}.dump();
        FakeUpstream upstream;
        // The timeout case delays a valid reply by 2500 ms, past the 1-second
        // upstreamTimeoutSeconds set below.
        if (failure == "timeout")
            upstream.reply(200, json{{"text", "late"}}.dump(), "application/json",
                           std::chrono::milliseconds(2500));
        else if (failure == "garbage")
            upstream.reply(200, "<html>" + std::string(kSecret) + "</html>", "text/html");
        else if (failure == "nochoices")
            upstream.reply(200, json{{"choices", json::array()}}.dump());
        else
            upstream.reply(failure.section(' ', 0, 0).toInt(), leaky);
        // The optional second word is the upstream's Retry-After, here 17. It is empty in every
        // other row.
        const QString upstreamRetryAfter = failure.section(' ', 1, 1);
        if (!upstreamRetryAfter.isEmpty())
            upstream.replyHeader("Retry-After", upstreamRetryAfter.toStdString());
        // For "refused", every service points at closedPort() so the connection is refused.
        // Otherwise all three point at the fake upstream.
        const std::string base = failure == "refused"
                                     ? "http://127.0.0.1:" + std::to_string(closedPort())
                                     : upstream.url("");

        // All three services share the same base URL, and only the one the row sends to is
        // exercised.
        auto config = RelayHarness::baseConfig();
        config.upstreamTimeoutSeconds = 1;
        config.sttBackend = "openai";
        config.sttUrl = base + "/v1/audio/transcriptions";
        config.chatBackend = "openai";
        config.chatUrl = base + "/v1/chat/completions";
        config.ttsBackend = "azure";
        config.ttsUrl = base + "/{region}/tts";
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        auto send = [&] {
            if (service == "openai-whisper")
                return postTranscription(client, wavBytes());
            if (service == "openai-gpt")
                return postService(client, "openai-gpt", chatBody("gpt-4", "hi"),
                                   "application/json");
            return postSpeech(client, "hi");
        };
        auto res = send();
        QVERIFY(res);
        QCOMPARE(res->status, status);
        QCOMPARE(QString::fromStdString(errorType(res)), type);
        // A busy upstream makes a busy relay: the client is told when to come back, the
        // upstream's own time when it gave one.
        const std::string retryAfter = res->get_header_value("Retry-After");
        if (status == 503)
            QCOMPARE(QString::fromStdString(retryAfter),
                     upstreamRetryAfter.isEmpty() ? QString("5") : upstreamRetryAfter);
        else
            QVERIFY(retryAfter.empty());
        // Neither the key, the upstream's error message nor its HTML may reach the client.
        QVERIFY(res->body.find(kSecret) == std::string::npos);
        QVERIFY(res->body.find("Incorrect API key") == std::string::npos);
        QVERIFY(res->body.find("html") == std::string::npos);
        // The relay is stopped before its access log is read and searched for the key.
        relay.stop();
        QVERIFY(relay.accessLog().find(kSecret) == std::string::npos);
    }

    void keyFileMustBeOwnerOnly()
    {
        // Includes the process id so that concurrent test runs use separate files.
        const std::string path = "/tmp/talvio-relay-key-" + std::to_string(::getpid());
        std::ofstream(path) << "sk-from-file\n";
        auto config = RelayHarness::baseConfig();
        config.chatBackend = "openai";
        config.chatKeyFile = path;

        ::chmod(path.c_str(), 0644);
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        config.chatUrl = upstream.url("/v1/chat/completions");
        {
            RelayHarness relay(config);
            // With mode 0644 the file is group- and world-readable, so the relay must refuse to
            // start. The error must name the owner rule without echoing the key.
            QVERIFY(!relay.started());
            QVERIFY(relay.startError().find("owner") != std::string::npos);
            QVERIFY(relay.startError().find("sk-from-file") == std::string::npos);
        }
        ::chmod(path.c_str(), 0600);
        {
            RelayHarness relay(config);
            // With mode 0600 the same configuration starts.
            QVERIFY2(relay.started(), relay.startError().c_str());
            auto client = relay.client();
            QCOMPARE(postService(client, "openai-gpt", chatBody("gpt-4", "hi"), "application/json")
                         ->status,
                     200);
            // The file wins over the environment variable.
            QCOMPARE(upstream.requests().at(0).header("Authorization"),
                     std::string("Bearer sk-from-file"));
        }
        std::remove(path.c_str());
    }
};

QTEST_GUILESS_MAIN(RelayForwardersTest)
#include "tst_relay_forwarders.moc"

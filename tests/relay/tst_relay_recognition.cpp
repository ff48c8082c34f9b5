// The built-in recogniser through the relay: a recording of nearly three minutes, cut at pauses
// and decoded on two cores, comes back whole, in order and finished as sentences; a recogniser
// with more queued than it can finish in time answers 503 with Retry-After instead of waiting; a
// client that leaves stops its recording's decoding and leaves nothing queued behind.
#include "relay_harness.h"
#include "word_error_rate.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <sstream>

#include "engines/wav_decoder.h"

using namespace relaytest;
using nlohmann::json;

namespace {

const char *const kSentences[] = {
    "Please remind me to call my sister tomorrow morning.",
    "The meeting has been moved to Friday afternoon.",
    "I need to buy milk, bread and eggs on the way home.",
    "Can you send the report to the whole team before lunch?",
    "My flight leaves at seven in the evening.",
    "We should book a table for four people on Saturday.",
    "The weather today is cold and windy with some rain.",
    "I think the new design looks much better than the old one.",
    "Remember to water the plants while I am away.",
    "The train was late again this morning.",
    "Let us meet at the coffee shop near the station.",
    "She said the package will arrive next week.",
    "I have to finish the presentation by Thursday.",
    "Please turn off the lights when you leave the office.",
    "The doctor asked me to come back in two weeks.",
    "We are running out of paper for the printer.",
    "How much does it cost to rent a car for three days?",
    "The children are playing in the garden.",
    "I forgot my keys at home this morning.",
    "Our project needs more time and more people.",
    "Write down the phone number of the new client.",
    "The store closes at nine on weekdays.",
    "I would like to learn how to play the piano.",
    "The price of coffee went up again last month.",
    "Can we move the call to later in the afternoon?",
    "He wants to visit his parents during the summer.",
    "The kitchen needs to be cleaned before the guests arrive.",
    "I will pick you up at the airport on Monday.",
    "There is a problem with the internet connection at work.",
    "We need to talk about the budget for next year.",
    "Thank you for your help with the move last weekend.",
    "The library is open until eight in the evening.",
    "I am going to the gym after work today.",
    "Please check the numbers in the spreadsheet again.",
};

constexpr std::size_t kSpokenSentences = 66;

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::string readFile(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The share of `part`'s words found, in order, in `text` (a longest common subsequence).
double wordsFoundInOrder(const std::string &part, const std::string &text)
{
    const auto p = words(part), t = words(text);
    std::vector<std::size_t> prev(t.size() + 1), cur(t.size() + 1);
    for (std::size_t i = 1; i <= p.size(); ++i) {
        for (std::size_t j = 1; j <= t.size(); ++j)
            cur[j] = p[i - 1] == t[j - 1] ? prev[j - 1] + 1 : std::max(prev[j], cur[j - 1]);
        std::swap(prev, cur);
    }
    return p.empty() ? 1 : double(prev[t.size()]) / double(p.size());
}

// A gauge or counter of /metrics, or -1 when it is not there.
double metric(RelayHarness &relay, const std::string &name)
{
    auto client = relay.client();
    auto res = client.Get("/metrics");
    if (!res)
        return -1;
    const auto at = res->body.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stod(res->body.substr(at + name.size() + 2));
}

} // namespace

class RecognitionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // 66 sentences (the list, then its first 32 again), with the pauses between sentences
        // that the recogniser cuts at: close to three minutes in flite's voice, which the
        // English model hears far better than espeak-ng's.
        for (std::size_t i = 0; i < kSpokenSentences; ++i)
            reference_ += std::string(kSentences[i % std::size(kSentences)]) + " ";
        const QString raw = dir_.filePath("raw.wav");
        longWav_ = dir_.filePath("long.wav");
        QVERIFY(
            run("flite", {"-voice", "slt", "-t", QString::fromStdString(reference_), "-o", raw}));
        QVERIFY(run("sox", {raw, "-r", "16000", "-c", "1", "-b", "16", longWav_}));
        longAudio_ = readFile(longWav_);
        const auto decoded = relay::decodeWav(longAudio_);
        QVERIFY(decoded.status == relay::DecodedSpeech::Status::Ok);
        const double seconds = decoded.samples.size() / 16000.0;
        QVERIFY2(seconds > 160 && seconds < 185, qPrintable(QString::number(seconds)));
    }

    void transcribesNearlyThreeMinutesWholeAndInOrder()
    {
        auto config = RelayHarness::baseConfig();
        config.sttDecoders = 2;
        RelayHarness relay(config);
        QVERIFY2(relay.started(), relay.startError().c_str());
        auto client = relay.client();
        client.set_read_timeout(900); // a machine shared with builds can be many times slower
        auto res = postTranscription(client, longAudio_, "en");
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        const std::string text = json::parse(res->body).at("text");
        const double wer = wordErrorRate(reference_, text);
        qInfo("word error rate over %zu words: %.1f%%", words(reference_).size(), 100 * wer);
        QVERIFY2(wer < 0.3, text.c_str());
        // Nothing lost at the ends or doubled at the cuts: the first and last sentences are
        // there, and the transcript is about as long as what was said.
        QVERIFY(wordsFoundInOrder(kSentences[0], text.substr(0, 200)) >= 0.5);
        const char *last = kSentences[(kSpokenSentences - 1) % std::size(kSentences)];
        QVERIFY(wordsFoundInOrder(last, text.substr(text.size() - 200)) >= 0.5);
        const double ratio = double(words(text).size()) / double(words(reference_).size());
        QVERIFY2(ratio > 0.8 && ratio < 1.2, qPrintable(QString::number(ratio)));
        // Finished as sentences.
        QVERIFY(std::isupper(static_cast<unsigned char>(text.front())));
        QCOMPARE(text.back(), '.');
        QVERIFY(text.find(" i ") == std::string::npos);
        for (std::size_t dot = text.find('.'); dot + 1 < text.size(); dot = text.find('.', dot + 1))
            QVERIFY2(text[dot + 1] == ' ' &&
                         std::isupper(static_cast<unsigned char>(text[dot + 2])),
                     text.c_str());
    }

    void aFullQueueAnswersBusyWithRetryAfter()
    {
        auto config = RelayHarness::baseConfig();
        config.sttDecoders = 1;
        config.sttMaxWaitSeconds = 0.01; // anything queued already makes a newcomer wait too long
        RelayHarness relay(config);
        QVERIFY2(relay.started(), relay.startError().c_str());
        const QString shortWav = dir_.filePath("short.wav");
        QVERIFY(run("espeak-ng", {"-v", "en-us", "-w", shortWav, "good morning everyone"}));
        const std::string shortAudio = readFile(shortWav);

        struct Answer {
            int status = 0;
            std::string retryAfter, type;
        };
        auto post = [&relay](const std::string &audio) {
            auto client = relay.client();
            client.set_read_timeout(900);
            auto res = postTranscription(client, audio);
            Answer a;
            if (res) {
                a.status = res->status;
                a.retryAfter = res->get_header_value("Retry-After");
                if (a.status != 200)
                    a.type = json::parse(res->body)["error"]["type"];
            }
            return a;
        };
        // The long recording, then short ones until one overlaps it: whichever of two
        // overlapping recordings comes second is refused at once.
        auto first = std::async(std::launch::async, post, longAudio_);
        Answer refused;
        while (first.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
            Answer second = post(shortAudio);
            QVERIFY(second.status == 200 || second.status == 503);
            if (second.status == 503) {
                refused = second;
                break;
            }
        }
        const Answer longAnswer = first.get();
        if (refused.status == 0)
            refused = longAnswer; // a short one was still queued when the long one arrived
        else
            QCOMPARE(longAnswer.status, 200);
        QCOMPARE(refused.status, 503);
        QVERIFY(!refused.retryAfter.empty() && std::stoi(refused.retryAfter) >= 1);
        QCOMPARE(refused.type, std::string("busy"));

        // Once the queue is empty a recording is always taken.
        auto client = relay.client();
        auto again = postTranscription(client, shortAudio);
        QVERIFY(again);
        QCOMPARE(again->status, 200);
        QVERIFY(!json::parse(again->body)["text"].get<std::string>().empty());
    }

    // The app gives up on a long recording and closes its connection: the relay stops decoding
    // it, counts nothing of it as queued, and takes the next long recording even with a queue
    // limit that refuses anything behind queued audio.
    void aClientThatLeavesCancelsItsDecoding()
    {
        auto config = RelayHarness::baseConfig();
        config.sttDecoders = 1;
        config.sttMaxWaitSeconds = 1;
        RelayHarness relay(config);
        QVERIFY2(relay.started(), relay.startError().c_str());
        const std::string queued = "talvio_relay_transcription_queued_audio_seconds";
        QCOMPARE(metric(relay, queued), 0.0);

        for (int attempt = 1; attempt <= 2; ++attempt) {
            auto client = relay.client();
            auto answer = std::async(std::launch::async,
                                     [&] { return postTranscription(client, longAudio_); });
            // Taken: the whole recording is queued. Then the client leaves.
            QTRY_VERIFY_WITH_TIMEOUT(metric(relay, queued) > 150, 120000);
            client.stop();
            QVERIFY(!answer.get());
            QTRY_VERIFY_WITH_TIMEOUT(metric(relay, queued) == 0, 300000);
            QTRY_VERIFY_WITH_TIMEOUT(
                metric(relay, "talvio_relay_in_flight{service=\"openai-whisper\"}") == 0, 60000);
            QTRY_VERIFY_WITH_TIMEOUT(
                metric(relay, "talvio_relay_requests_total{service=\"openai-whisper\","
                              "status=\"499\"}") == attempt,
                60000);
        }
        QVERIFY(relay.accessLog().find("status=499") != std::string::npos);
        QVERIFY(relay.accessLog().find("rejected=client_gone") != std::string::npos);
    }

private:
    QTemporaryDir dir_;
    QString longWav_;
    std::string longAudio_;
    std::string reference_;
};

QTEST_GUILESS_MAIN(RecognitionTest)
#include "tst_relay_recognition.moc"

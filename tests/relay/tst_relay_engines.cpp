// The built-in engines through the relay: espeak-ng speech in every language of the catalogue,
// and PocketSphinx transcription of English speech made by espeak-ng.
#include "mp3_frames.h"
#include "relay_harness.h"
#include "sample_phrases.h"
#include "word_error_rate.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace relaytest;
using nlohmann::json;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string rather
// than an error.
std::string readFile(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reports success only if the program finished within 60 seconds, exited normally and returned
// code 0. A program that cannot start, crashes or times out counts as a failure, and the calling
// QVERIFY fails with it.
bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class RelayEnginesTest : public QObject {
    Q_OBJECT

private slots:
    // One relay on the base configuration is started for the whole test case and shared by every
    // test. The temporary directory holds the WAV files the tests generate.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        relay_ = std::make_unique<RelayHarness>(RelayHarness::baseConfig());
        QVERIFY2(relay_->started(), relay_->startError().c_str());
    }
    // Stops the relay at the end of the test case, before the test object and its temporary
    // directory are destroyed.
    void cleanupTestCase() { relay_.reset(); }

    // One pass over the whole catalogue, both voices of every language.
    void speaksEveryLanguageAsMp3()
    {
        auto client = relay_->client();
        int languages = 0;
        // Each catalogue entry gives a sample text and one female and one male voice, so the loop
        // sends two requests per language.
        for (const auto &phrase : kSamplePhrases) {
            for (const char *voice : {phrase.femaleVoice, phrase.maleVoice}) {
                auto res = postSpeech(client, phrase.text, voice);
                QVERIFY2(res, voice);
                QVERIFY2(res->status == 200, voice);
                QCOMPARE(res->get_header_value("Content-Type"), std::string("audio/mpeg"));
                const Mp3Scan scan = scanMp3(res->body);
                // scanMp3 must find the body contiguous, and its duration must fall between 2 and
                // 60 seconds.
                QVERIFY2(scan.contiguous, voice);
                // About 100 characters of text take seconds to say, not a blip.
                QVERIFY2(scan.seconds > 2.0 && scan.seconds < 60.0,
                         (std::string(voice) + " " + std::to_string(scan.seconds)).c_str());
            }
            ++languages;
        }
        // The catalogue must hold exactly 22 languages, the same count the capabilities document
        // lists for speech.
        QCOMPARE(languages, 22);
    }

    void femaleAndMaleVoicesDiffer()
    {
        auto client = relay_->client();
        auto female = postSpeech(client, "Good morning", "en-US-JennyNeural");
        auto male = postSpeech(client, "Good morning", "en-US-DavisNeural");
        QVERIFY(female && male);
        QCOMPARE(female->status, 200);
        QCOMPARE(male->status, 200);
        // The same text in two voices must give different bytes. Identical bodies would mean the
        // voice header had no effect.
        QVERIFY(female->body != male->body);
    }

    void transcribesEnglishSpeech_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("soxArgs"); // how the WAV is converted after espeak-ng
        QTest::newRow("16 kHz mono 16-bit, as the app records")
            << "please remind me to call my sister tomorrow morning"
            << QStringList{"-r", "16000", "-c", "1", "-b", "16"};
        // This row's audio is 44.1 kHz stereo, so the relay must convert it before recognition.
        QTest::newRow("44.1 kHz stereo, converted by the relay")
            << "the meeting has been moved to friday afternoon"
            << QStringList{"-r", "44100", "-c", "2", "-b", "16"};
    }
    void transcribesEnglishSpeech()
    {
        QFETCH(QString, sentence);
        QFETCH(QStringList, soxArgs);
        const QString raw = dir_.filePath("raw.wav"), wav = dir_.filePath("speech.wav");
        // espeak-ng writes the sentence at 150 words a minute to raw.wav. sox then converts it to
        // the row's rate, channel count and bit depth in speech.wav.
        QVERIFY(run("espeak-ng", {"-v", "en-us", "-s", "150", "-w", raw, sentence}));
        QVERIFY(run("sox", QStringList{raw} + soxArgs + QStringList{wav}));
        auto client = relay_->client();
        auto res = postTranscription(client, readFile(wav));
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        json reply = json::parse(res->body);
        QVERIFY(reply.is_object() && reply["text"].is_string());
        const std::string text = reply["text"];
        // Only an empty transcript fails the test. The word error rate is logged, never checked,
        // so recognition quality alone cannot fail it.
        QVERIFY2(!text.empty(), "the recogniser heard nothing");
        qInfo("reference:  %s", qPrintable(sentence));
        qInfo("transcript: %s", text.c_str());
        qInfo("word error rate: %.0f%%", 100.0 * wordErrorRate(sentence.toStdString(), text));
    }

    // verbose_json: the segments are where the recording was cut for decoding, inside the audio,
    // in order and without overlap, and their texts make up the transcript; the plain reply for
    // the same recording is {"text": ...} with the same text.
    void transcriptionTimesFromTheCuts()
    {
        const QString raw = dir_.filePath("long.raw.wav"), wav = dir_.filePath("long.wav");
        const QString spoken =
            "Please remind me to call my sister tomorrow morning. The meeting has been moved to "
            "Friday afternoon. I need to buy milk, bread and eggs on the way home. Can you send "
            "the report to the whole team before lunch? My flight leaves at seven in the evening. "
            "We should book a table for four people on Saturday.";
        // The -g 12 option adds gaps between words in espeak-ng's output, before the same
        // conversion to 16 kHz mono 16-bit.
        QVERIFY(run("espeak-ng", {"-v", "en-us", "-s", "150", "-g", "12", "-w", raw, spoken}));
        QVERIFY(run("sox", {raw, "-r", "16000", "-c", "1", "-b", "16", wav}));
        const std::string audio = readFile(wav);
        // Takes the duration from the byte count, assuming a 44-byte header and 2 bytes per sample
        // at 16000 samples a second. For example, 640,044 bytes gives 640,000 / 32,000 = 20 s.
        const double seconds = double(audio.size() - 44) / (2 * 16000);
        QVERIFY2(seconds > 16, qPrintable(QString::number(seconds))); // more than one segment

        auto client = relay_->client();
        // Decoding a recording this long can be slow, so the read timeout is raised to 600
        // seconds.
        client.set_read_timeout(600);
        auto res = postTranscription(client, audio, "en", "verbose_json");
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        const json reply = json::parse(res->body);
        // A verbose_json reply has exactly four members: text, language, duration and segments.
        QCOMPARE(reply.size(), std::size_t(4));
        QCOMPARE(reply.at("language"), json("en"));
        // The reported duration must match the size-derived one to within 10 ms.
        QVERIFY(std::abs(reply.at("duration").get<double>() - seconds) < 0.01);
        const std::string text = reply.at("text");
        const json &segments = reply.at("segments");
        QVERIFY2(segments.size() >= 2, res->body.c_str());
        double previousEnd = 0;
        std::string joined;
        for (const json &s : segments) {
            // Each segment must carry exactly start, end and text, with no other members.
            QCOMPARE(s.size(), std::size_t(3));
            const double start = s.at("start"), end = s.at("end");
            // Segments may leave gaps between them but may not overlap or run backwards. Each must
            // end within the recording, plus 10 ms of slack.
            QVERIFY2(start >= previousEnd && end > start && end <= seconds + 0.01,
                     res->body.c_str());
            previousEnd = end;
            // The segment texts, joined with single spaces, must reproduce the whole transcript
            // exactly.
            joined += (joined.empty() ? "" : " ") + s.at("text").get<std::string>();
        }
        QCOMPARE(joined, text);

        auto plain = postTranscription(client, audio, "en");
        QVERIFY(plain);
        QCOMPARE(plain->status, 200);
        // The plain reply is compared byte for byte with a dump of {"text": text}, so no extra
        // member or different spacing is allowed.
        QCOMPARE(plain->body, json({{"text", text}}).dump());
    }

    void refusesWhatTheBuiltInRecogniserCannotDo_data()
    {
        QTest::addColumn<QString>("upload");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("type");
        // Asking for Spanish is refused with 400 and asking for English passes. An MP3 upload and
        // a bare RIFF header are both refused with 415 for their format.
        QTest::newRow("Spanish requested") << "wav"
                                           << "es" << 400 << "unsupported_language";
        QTest::newRow("English requested") << "wav"
                                           << "en" << 200 << "";
        QTest::newRow("an MP3 upload") << "mp3"
                                       << "" << 415 << "unsupported_media_type";
        QTest::newRow("RIFF header only") << "truncated"
                                          << "" << 415 << "unsupported_media_type";
    }
    void refusesWhatTheBuiltInRecogniserCannotDo()
    {
        QFETCH(QString, upload);
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QString, type);
        auto client = relay_->client();
        std::string audio;
        if (upload == "mp3") {
            // The MP3 comes from the relay's own speech output for "hello". The reply is
            // dereferenced unchecked, so a failed request would crash the test here.
            audio = postSpeech(client, "hello")->body;
        } else if (upload == "truncated") {
            // The explicit length of 16 keeps the embedded zero bytes. The buffer has the RIFF and
            // WAVE labels but nothing after the fmt tag.
            audio = std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
        } else {
            const QString wav = dir_.filePath("short.wav");
            QVERIFY(run("espeak-ng", {"-v", "en-us", "-w", wav, "hello"}));
            audio = readFile(wav);
        }
        auto res = postTranscription(client, audio, language.toStdString());
        QVERIFY(res);
        QCOMPARE(res->status, status);
        json reply = json::parse(res->body);
        // A refused request must still return a JSON body, with the expected error.type.
        if (status == 200)
            QVERIFY(reply["text"].is_string());
        else
            QCOMPARE(QString::fromStdString(reply["error"]["type"].get<std::string>()), type);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<RelayHarness> relay_;
};

QTEST_GUILESS_MAIN(RelayEnginesTest)
#include "tst_relay_engines.moc"

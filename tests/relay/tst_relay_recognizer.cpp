// The built-in recogniser's queue and decoders on their own: what it counts as queued returns to
// exactly zero whatever mix of finished, abandoned and refused recordings went through it, an
// abandoned recording stops being decoded, and the same audio gives the same words every time.
#include "engines/speech_recognizer.h"
#include "engines/wav_decoder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <sstream>

using relay::Recognition;
using relay::SpeechRecognizer;

namespace {

constexpr int kRate = 16000;
// Short segments, so a few seconds of audio make many of them, and none longer than half a
// second, so the recogniser's measured speed stays at its starting estimate (0.3 s of decoding
// per second of audio) and its accept-or-refuse decision does not depend on the machine's load.
constexpr double kSegmentSeconds = 0.4;
constexpr std::size_t kSegmentSamples = std::size_t(kSegmentSeconds * kRate);

// Every sample of segment `s` of recording `id` holds id * 100 + s, so a decoder can tell what it
// was given. Steady levels: the segmenter finds no pauses and cuts every kSegmentSeconds.
std::vector<int16_t> recording(int id, double seconds)
{
    std::vector<int16_t> samples(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(id * 100 + int(i / kSegmentSamples));
    return samples;
}

// Decoders that answer "r<id>s<segment>" and stop inside a segment the test has closed until it
// opens it again, so the test decides which segments are being decoded when.
class Gates {
public:
    void close(int id, int segment)
    {
        std::lock_guard lock(mutex_);
        closed_.insert({id, segment});
    }
    void open(int id, int segment)
    {
        std::lock_guard lock(mutex_);
        closed_.erase({id, segment});
        changed_.notify_all();
    }
    // Waits until a decoder is inside segment `segment` of recording `id`.
    bool waitUntilInside(int id, int segment)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(2), [&] {
            return inside_.count({id, segment}) > 0;
        });
    }
    // Segments of other recordings decoded before the last segment of recording `id`.
    std::size_t decodedBeforeLastOf(int id)
    {
        std::lock_guard lock(mutex_);
        const auto last = std::find_if(decoded_.rbegin(), decoded_.rend(),
                                       [&](const auto &d) { return d.first == id; });
        return std::count_if(last, decoded_.rend(), [&](const auto &d) { return d.first != id; });
    }
    std::size_t decodedOf(int id)
    {
        std::lock_guard lock(mutex_);
        return std::count_if(decoded_.begin(), decoded_.end(),
                             [&](const auto &d) { return d.first == id; });
    }

    std::string decode(const int16_t *samples, std::size_t count)
    {
        const int id = samples[0] / 100, segment = samples[0] % 100;
        std::unique_lock lock(mutex_);
        inside_.insert({id, segment});
        changed_.notify_all();
        changed_.wait(lock, [&] { return closed_.count({id, segment}) == 0; });
        inside_.erase({id, segment});
        decoded_.push_back({id, segment});
        return "r" + std::to_string(id) + "s" + std::to_string(segment) +
               (count == kSegmentSamples ? "" : "short");
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::pair<int, int>> closed_, inside_;
    std::vector<std::pair<int, int>> decoded_;
};

class GatedDecoder : public relay::SegmentDecoder {
public:
    explicit GatedDecoder(Gates &gates) : gates_(gates) {}
    std::string decode(const int16_t *samples, std::size_t count) override
    {
        return gates_.decode(samples, count);
    }

private:
    Gates &gates_;
};

std::unique_ptr<SpeechRecognizer> gatedRecognizer(Gates &gates, int decoders, double maxWait)
{
    std::vector<std::unique_ptr<relay::SegmentDecoder>> list;
    for (int i = 0; i < decoders; ++i)
        list.push_back(std::make_unique<GatedDecoder>(gates));
    relay::RecognizerOptions options;
    options.segments = {kRate, 0.1, kSegmentSeconds};
    options.maxWaitSeconds = maxWait;
    return std::make_unique<SpeechRecognizer>(std::move(list), options);
}

std::string joined(const Recognition &r)
{
    std::string text;
    for (const auto &piece : r.pieces)
        text += piece.words + " ";
    return text;
}

std::string expectedWords(int id, int segments)
{
    std::string text;
    for (int s = 0; s < segments; ++s)
        text += "r" + std::to_string(id) + "s" + std::to_string(s) + " ";
    return text;
}

std::string readFile(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

class RecognizerTest : public QObject {
    Q_OBJECT

private slots:
    // Three recordings end three ways (decoded to the end, given up by their client in the
    // middle of a segment, refused as too much for the queue) in each of the six orders, while
    // a fourth stays in decoding so that the queue is never empty until the end. Then nothing is
    // counted as queued and a recording that would be refused behind any queued audio is taken.
    void queueIsEmptyAfterAnyMixOfEndings_data()
    {
        QTest::addColumn<QString>("order"); // f: finished, a: abandoned, r: refused
        for (const char *order : {"far", "fra", "afr", "arf", "rfa", "raf"})
            QTest::newRow(order) << QString(order);
    }
    void queueIsEmptyAfterAnyMixOfEndings()
    {
        QFETCH(QString, order);
        Gates gates;
        // 2 decoders and at most 3 s of waiting: at 0.3 s per audio second on 2 cores, up to 20 s
        // of queued audio is taken, a 30 s recording only when nothing is queued.
        auto recognizer = gatedRecognizer(gates, 2, 3.0);
        constexpr int keeper = 1, finished = 2, abandoned = 3, refused = 4, last = 5;

        // The keeper holds one decoder inside its first segment until the end.
        gates.close(keeper, 0);
        const auto keeperAudio = recording(keeper, 2.0);
        auto keeperDone =
            std::async(std::launch::async, [&] { return recognizer->recognize(keeperAudio); });
        QVERIFY(gates.waitUntilInside(keeper, 0));

        int round = 0;
        for (const QChar step : order) {
            ++round;
            if (step == 'f') {
                const auto audio = recording(finished * 10 + round, 4.0);
                const Recognition r = recognizer->recognize(audio);
                QCOMPARE(r.status, Recognition::Status::Ok);
                QCOMPARE(joined(r), expectedWords(finished * 10 + round, 10));
            } else if (step == 'a') {
                // Given up while a decoder is inside its fourth segment: that one is finished,
                // no later one is started.
                const int id = abandoned * 10 + round;
                gates.close(id, 3);
                const auto audio = recording(id, 4.0);
                std::stop_source client;
                auto done = std::async(std::launch::async, [&] {
                    return recognizer->recognize(audio, client.get_token());
                });
                QVERIFY(gates.waitUntilInside(id, 3));
                client.request_stop();
                gates.open(id, 3);
                const Recognition r = done.get();
                QCOMPARE(r.status, Recognition::Status::Cancelled);
                QVERIFY(r.pieces.empty());
                QCOMPARE(gates.decodedOf(id), std::size_t(4));
            } else {
                const int id = refused * 10 + round;
                const auto audio = recording(id, 30.0);
                const Recognition r = recognizer->recognize(audio);
                QCOMPARE(r.status, Recognition::Status::Busy);
                QVERIFY(r.retryAfterSeconds >= 1);
                QCOMPARE(gates.decodedOf(id), std::size_t(0));
            }
            // Only what the keeper has left is queued.
            QVERIFY(recognizer->queuedSamples() > 0);
            QVERIFY(recognizer->queuedSamples() <= keeperAudio.size());
        }

        gates.open(keeper, 0);
        const Recognition keeperResult = keeperDone.get();
        QCOMPARE(keeperResult.status, Recognition::Status::Ok);
        QCOMPARE(joined(keeperResult), expectedWords(keeper, 5));
        QCOMPARE(recognizer->queuedSamples(), std::size_t(0));

        const auto longAudio = recording(last, 30.0);
        const Recognition taken = recognizer->recognize(longAudio);
        QCOMPARE(taken.status, Recognition::Status::Ok);
        QCOMPARE(joined(taken), expectedWords(last, 75));
        QCOMPARE(recognizer->queuedSamples(), std::size_t(0));
    }

    // One address fills the queue with four recordings while a decoder is held inside the first;
    // then a short recording arrives. From another address it is taken and decoded after one
    // segment of the next waiting recording; from the same address it is refused, as the four
    // ahead of it would keep it waiting too long.
    void oneAddressCannotCrowdOutAnother_data()
    {
        QTest::addColumn<QString>("newcomer");
        QTest::addColumn<bool>("taken");
        QTest::newRow("another address") << QStringLiteral("10.0.0.2") << true;
        QTest::newRow("the same address") << QStringLiteral("10.0.0.1") << false;
    }
    void oneAddressCannotCrowdOutAnother()
    {
        QFETCH(QString, newcomer);
        QFETCH(bool, taken);
        Gates gates;
        // One decoder and at most 3 s of waiting: at 0.3 s per audio second, 10 s of queued audio.
        auto recognizer = gatedRecognizer(gates, 1, 3.0);
        const std::string flooder = "10.0.0.1";
        gates.close(1, 0);
        std::vector<std::vector<int16_t>> floods;
        for (int id = 1; id <= 4; ++id)
            floods.push_back(recording(id, 2.4)); // six segments each, 9.6 s in all
        std::vector<std::future<Recognition>> flooding;
        for (int i = 0; i < 4; ++i) {
            flooding.push_back(std::async(std::launch::async, [&, i] {
                return recognizer->recognize(floods[i], {}, flooder);
            }));
            if (i == 0)
                QVERIFY(gates.waitUntilInside(1, 0));
        }
        QTRY_COMPARE_WITH_TIMEOUT(recognizer->queuedSamples(), std::size_t(4 * 2.4 * kRate), 60000);

        constexpr int shortId = 9;
        const auto shortAudio = recording(shortId, 0.8); // two segments
        auto shortDone = std::async(std::launch::async, [&] {
            return recognizer->recognize(shortAudio, {}, newcomer.toStdString());
        });
        QTRY_VERIFY_WITH_TIMEOUT(recognizer->queuedSamples() > std::size_t(4 * 2.4 * kRate) ||
                                     shortDone.wait_for(std::chrono::seconds(0)) ==
                                         std::future_status::ready,
                                 60000);
        gates.open(1, 0);
        const Recognition heard = shortDone.get();
        for (int i = 0; i < 4; ++i) {
            const Recognition r = flooding[std::size_t(i)].get();
            QCOMPARE(r.status, Recognition::Status::Ok);
            QCOMPARE(joined(r), expectedWords(i + 1, 6));
        }
        QCOMPARE(recognizer->queuedSamples(), std::size_t(0));
        if (!taken) {
            QCOMPARE(heard.status, Recognition::Status::Busy);
            QCOMPARE(gates.decodedOf(shortId), std::size_t(0));
            return;
        }
        QCOMPARE(heard.status, Recognition::Status::Ok);
        QCOMPARE(joined(heard), expectedWords(shortId, 2));
        // The held segment, one more of the flood, the newcomer's first, one more of the flood,
        // the newcomer's second: the flood's other 20 segments come after.
        QCOMPARE(gates.decodedBeforeLastOf(shortId), std::size_t(3));
    }

    // A recording whose client left before any decoder reached it is never decoded, and one
    // whose client had already left is given back at once.
    void abandonedBeforeItsTurnIsNeverDecoded()
    {
        Gates gates;
        auto recognizer = gatedRecognizer(gates, 1, 60.0);
        gates.close(1, 0);
        const auto first = recording(1, 1.0), second = recording(2, 4.0);
        auto firstDone =
            std::async(std::launch::async, [&] { return recognizer->recognize(first); });
        QVERIFY(gates.waitUntilInside(1, 0));
        std::stop_source client;
        auto secondDone = std::async(
            std::launch::async, [&] { return recognizer->recognize(second, client.get_token()); });
        QTRY_VERIFY(recognizer->queuedSamples() == first.size() + second.size());
        client.request_stop();
        QCOMPARE(secondDone.get().status, Recognition::Status::Cancelled);
        gates.open(1, 0);
        QCOMPARE(firstDone.get().status, Recognition::Status::Ok);
        QCOMPARE(gates.decodedOf(2), std::size_t(0));
        QCOMPARE(recognizer->queuedSamples(), std::size_t(0));

        std::stop_source gone;
        gone.request_stop();
        QCOMPARE(recognizer->recognize(second, gone.get_token()).status,
                 Recognition::Status::Cancelled);
        QCOMPARE(recognizer->queuedSamples(), std::size_t(0));
    }

    // PocketSphinx: the same recording gives the same words whether a decoder is fresh or has
    // just decoded other speech, louder or quieter, and on whichever decoder its segments land.
    void sameAudioGivesTheSameWords()
    {
        QTemporaryDir dir;
        auto speak = [&](const QString &name, const QStringList &args) {
            const QString raw = dir.filePath(name + ".raw.wav"), wav = dir.filePath(name + ".wav");
            QProcess espeak;
            espeak.start("espeak-ng", QStringList{"-w", raw} + args);
            if (!espeak.waitForFinished(60000) || espeak.exitCode() != 0)
                return std::vector<int16_t>();
            QProcess sox;
            // -R: the same dither every time, so every run decodes the same samples.
            sox.start("sox", {"-R", raw, "-r", "16000", "-c", "1", "-b", "16", wav});
            if (!sox.waitForFinished(60000) || sox.exitCode() != 0)
                return std::vector<int16_t>();
            return relay::decodeWav(readFile(wav)).samples;
        };
        const auto clip = speak("clip", {"-v", "en-us", "-s", "150",
                                         "Please remind me to call my sister tomorrow morning. "
                                         "The meeting has been moved to Friday afternoon."});
        const auto other = speak("other", {"-v", "en-gb", "-a", "40", "-s", "190",
                                           "Our project needs more time and more people, and "
                                           "the store closes at nine on weekdays."});
        QVERIFY(!clip.empty() && !other.empty());

        relay::RecognizerOptions options;
        options.decoders = 2;
        options.segments = {kRate, 1.5, 3.0}; // several segments, shared by both decoders
        SpeechRecognizer recognizer(TALVIO_POCKETSPHINX_MODEL_DIR, options);
        QVERIFY2(recognizer.isReady(), recognizer.loadError().c_str());

        const Recognition fresh = recognizer.recognize(clip);
        QCOMPARE(fresh.status, Recognition::Status::Ok);
        const std::string words = joined(fresh);
        QVERIFY2(words.find("tomorrow morning") != std::string::npos, words.c_str());
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(recognizer.recognize(other).status, Recognition::Status::Ok);
            QCOMPARE(joined(recognizer.recognize(clip)), words);
        }
    }
};

QTEST_GUILESS_MAIN(RecognizerTest)
#include "tst_relay_recognizer.moc"

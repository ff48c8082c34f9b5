// Cutting recordings at pauses, and the finishing of the built-in recogniser's words.
#include "engines/speech_segmenter.h"
#include "engines/transcript_finishing.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "engines/wav_decoder.h"

using relay::SpeechSegment;

namespace {

// Sample rate shared by the generated audio, the segmenter's options and seconds(); the
// maximum-length test expects full segments of exactly 15 * kRate = 240000 samples.
constexpr int kRate = 16000;

// A stretch of loud noise (speech-like level) or near-silence (a quiet room).
struct Stretch {
    double seconds;
    bool loud;
};

std::vector<int16_t> makeAudio(const std::vector<Stretch> &stretches)
{
    // A fixed seed gives the same samples on every run, and one generator feeds all stretches, so
    // a plan always yields the same recording.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<int16_t> out;
    for (const Stretch &s : stretches) {
        // The level is the standard deviation of Gaussian noise: 6000 stays mostly within the
        // 16-bit range (32767 is about 5.5 deviations away, and the clamp catches the rest), while
        // 30 is barely above zero.
        const double level = s.loud ? 6000.0 : 30.0;
        // Each stretch is rounded to whole samples on its own, e.g. 0.7 s gives 11200 samples and
        // 0.5 s gives 8000.
        const auto n = static_cast<std::size_t>(std::lround(s.seconds * kRate));
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(
                static_cast<int16_t>(std::clamp(level * noise(random), -32767.0, 32767.0)));
    }
    return out;
}

// Every sample in exactly one segment, in order: nothing dropped, nothing doubled.
bool coversEverySampleOnce(const std::vector<SpeechSegment> &segments, std::size_t total)
{
    std::size_t at = 0;
    for (const auto &s : segments) {
        // A segment must start where the previous one ended and hold at least one sample, so gaps,
        // overlaps and empty segments all fail.
        if (s.begin != at || s.end <= s.begin)
            return false;
        at = s.end;
    }
    // The last end must reach the total, so an empty list passes only for an empty recording.
    return at == total;
}

double seconds(std::size_t samples)
{
    return double(samples) / kRate;
}

} // namespace

class SegmentingTest : public QObject {
    Q_OBJECT

private slots:
    void cutsInTheLongestPause_data()
    {
        // Even indexes are loud and odd indexes are quiet, as the loop in the test below builds
        // them.
        QTest::addColumn<QList<double>>("plan"); // seconds, loud and quiet in turn, loud first
        QTest::addColumn<double>("cutFrom");     // the quiet stretch the first cut must fall in
        QTest::addColumn<double>("cutTo");
        // Loud 0–9 s, quiet 9–9.5 s, loud to 20 s: 20 s exceeds the 15 s maximum, so one cut must
        // fall inside the only pause.
        QTest::newRow("one pause") << QList<double>{9.0, 0.5, 10.5} << 9.0 << 9.5;
        // Quiet 6.0–6.2 s and 11.2–11.9 s over 19.9 s in total; the cut must choose the 0.7 s
        // pause over the 0.2 s one.
        QTest::newRow("the longer of two pauses")
            << QList<double>{6.0, 0.2, 5.0, 0.7, 8.0} << 11.2 << 11.9;
        // The 1.5 s pause ends at 3.5 s, before the 4 s minimum, so the shorter pause at 11.5–11.8
        // s must be used.
        QTest::newRow("a pause before the minimum length is not used")
            << QList<double>{2.0, 1.5, 8.0, 0.3, 9.0} << 11.5 << 11.8;
    }
    void cutsInTheLongestPause()
    {
        QFETCH(QList<double>, plan);
        QFETCH(double, cutFrom);
        QFETCH(double, cutTo);
        std::vector<Stretch> stretches;
        for (int i = 0; i < plan.size(); ++i)
            stretches.push_back({plan[i], i % 2 == 0});
        const auto audio = makeAudio(stretches);
        // Options are the rate, then 4.0 and 15.0 seconds, which the row names and the 15 * kRate
        // check treat as the minimum and maximum segment lengths.
        const auto segments = relay::segmentAtPauses(audio, {kRate, 4.0, 15.0});
        QVERIFY(coversEverySampleOnce(segments, audio.size()));
        QCOMPARE(segments.size(), std::size_t(2));
        const double cut = seconds(segments[0].end);
        QVERIFY2(cut > cutFrom && cut < cutTo, qPrintable(QString::number(cut)));
        // The pause is reported so the text can end a sentence there.
        QVERIFY(seconds(segments[0].pauseAfter) > 0.5 * (cutTo - cutFrom));
        // For the 0.5 s pause this means pauseAfter is above 0.25 s and at most 0.52 s; the 0.02 s
        // allows for rounding at the pause's edges.
        QVERIFY(seconds(segments[0].pauseAfter) <= cutTo - cutFrom + 0.02);
        // The last segment has nothing after it, so no pause is reported.
        QCOMPARE(segments[1].pauseAfter, std::size_t(0));
    }

    void cutsAtTheMaximumWithoutPauses_data()
    {
        QTest::addColumn<bool>("loud");
        QTest::addColumn<double>("totalSeconds");
        QTest::addColumn<int>("segments");
        // 40 s splits as 15 + 15 + 10, 31 s as 15 + 15 + 1, and exactly 15 s needs no cut; steady
        // near-silence gives no pause to cut at either.
        QTest::newRow("steady noise, 40 s") << true << 40.0 << 3;
        QTest::newRow("near-silence, 31 s") << false << 31.0 << 3;
        QTest::newRow("exactly the maximum") << true << 15.0 << 1;
    }
    void cutsAtTheMaximumWithoutPauses()
    {
        QFETCH(bool, loud);
        QFETCH(double, totalSeconds);
        QFETCH(int, segments);
        const auto audio = makeAudio({{totalSeconds, loud}});
        const auto cut = relay::segmentAtPauses(audio, {kRate, 4.0, 15.0});
        QVERIFY(coversEverySampleOnce(cut, audio.size()));
        QCOMPARE(int(cut.size()), segments);
        // Every segment but the last is exactly the maximum, and no pause is reported after a
        // forced cut.
        for (std::size_t i = 0; i + 1 < cut.size(); ++i) {
            QCOMPARE(cut[i].end - cut[i].begin, std::size_t(15 * kRate));
            QCOMPARE(cut[i].pauseAfter, std::size_t(0));
        }
    }

    void shortAndEmptyRecordings()
    {
        // Empty input gives no segments, even with default-built options.
        QVERIFY(relay::segmentAtPauses({}, {}).empty());
        // 7 s in total is under the 15 s maximum, so the 1 s pause is not cut and one segment
        // holds everything.
        const auto audio = makeAudio({{3.0, true}, {1.0, false}, {3.0, true}});
        const auto cut = relay::segmentAtPauses(audio, {kRate, 4.0, 15.0});
        QCOMPARE(cut.size(), std::size_t(1));
        QVERIFY(coversEverySampleOnce(cut, audio.size()));
    }

    // Real speech: every cut falls between words, where the signal is quiet.
    void cutsRealSpeechBetweenWords()
    {
        QTemporaryDir dir;
        const QString raw = dir.filePath("raw.wav"), wav = dir.filePath("speech.wav");
        const QString text =
            "Please remind me to call my sister tomorrow morning. The meeting has been moved to "
            "Friday afternoon. I need to buy milk, bread and eggs on the way home. Can you send "
            "the report to the whole team before lunch? My flight leaves at seven in the "
            "evening. We should book a table for four people on Saturday. The weather today is "
            "cold and windy with some rain. Remember to water the plants while I am away.";
        QProcess espeak;
        // espeak-ng speaks at 150 words a minute into a WAV file; sox then converts it to 16 kHz
        // mono 16-bit so it matches kRate. The test fails if either tool is missing or does not
        // finish within 60 s.
        espeak.start("espeak-ng", {"-v", "en-us", "-s", "150", "-w", raw, text});
        QVERIFY(espeak.waitForFinished(60000) && espeak.exitCode() == 0);
        QProcess sox;
        sox.start("sox", {raw, "-r", "16000", "-c", "1", "-b", "16", wav});
        QVERIFY(sox.waitForFinished(60000) && sox.exitCode() == 0);
        std::ifstream in(wav.toStdString(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const auto speech = relay::decodeWav(bytes.str());
        QVERIFY(speech.status == relay::DecodedSpeech::Status::Ok);
        // More than 20 s against the 8 s maximum below needs at least three segments, which the
        // check on cut.size() relies on.
        QVERIFY(seconds(speech.samples.size()) > 20);

        const auto cut = relay::segmentAtPauses(speech.samples, {kRate, 3.0, 8.0});
        QVERIFY(coversEverySampleOnce(cut, speech.samples.size()));
        QVERIFY(cut.size() >= 3);
        // RMS over the half-open range [from, to).
        auto rms = [&](std::size_t from, std::size_t to) {
            double sum = 0;
            for (std::size_t i = from; i < to; ++i)
                sum += double(speech.samples[i]) * speech.samples[i];
            return std::sqrt(sum / double(to - from));
        };
        const double overall = rms(0, speech.samples.size());
        for (std::size_t i = 0; i + 1 < cut.size(); ++i) {
            // Every cut before the last segment has to land in a reported pause, not at the
            // maximum.
            QVERIFY(cut[i].pauseAfter > 0);
            const std::size_t at = cut[i].end;
            // 160 samples either side is 10 ms at 16 kHz; the sound there must be under a tenth of
            // the recording's overall RMS.
            QVERIFY2(rms(at - 160, at + 160) < overall / 10,
                     qPrintable(QString("cut at %1 s is in sound").arg(seconds(at))));
        }
    }

    void finishesTheRecognisersWords_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("finished");
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("spaces only") << "   "
                                     << "";
        QTest::newRow("capital and full stop") << "hello world"
                                               << "Hello world.";
        // Standalone i and its forms i'm, i'll, i've and i'd all become upper-case, while other
        // words keep their case.
        QTest::newRow("the pronoun I and its contractions")
            << "i think i'm late and i'll say i've gone if i'd known"
            << "I think I'm late and I'll say I've gone if I'd known.";
        QTest::newRow("words with an i are not pronouns") << "it is his idea"
                                                          << "It is his idea.";
        // Each word after ?, . or ! is capitalised, and a full stop is added only at the very end.
        QTest::newRow("each sentence starts upper-case") << "is it ready? yes. call me! now"
                                                         << "Is it ready? Yes. Call me! Now.";
        QTest::newRow("no second full stop") << "done."
                                             << "Done.";
        QTest::newRow("spaces collapsed") << "  two   words "
                                          << "Two words.";
    }
    void finishesTheRecognisersWords()
    {
        QFETCH(QString, words);
        QFETCH(QString, finished);
        QCOMPARE(QString::fromStdString(relay::finishTranscript(words.toStdString())), finished);
    }

    void joinsPiecesInOrderWithSentencesAtLongPauses()
    {
        // Each piece pairs the recognised text with the pause after it in seconds. 0.2 s keeps the
        // sentence going, so the text reads "moved to friday", while 0.9 s ends it with a full
        // stop and the next word is capitalised. The empty piece adds no text.
        const std::vector<relay::RecognizedPiece> pieces = {
            {"the meeting moved", 0.2}, // short pause: the sentence goes on
            {"to friday", 0.9},         // long pause: a sentence ends
            {"", 0.8},                  // a segment where nothing was heard
            {"i will bring the slides", 0.0},
        };
        QCOMPARE(QString::fromStdString(relay::joinRecognizedPieces(pieces)),
                 QString("The meeting moved to friday. I will bring the slides."));
        // No pieces give an empty string.
        QCOMPARE(QString::fromStdString(relay::joinRecognizedPieces({})), QString());

        // Each piece's share of that text, for the segments of a verbose transcript.
        const std::vector<std::string> expected = {"The meeting moved", "to friday.", "",
                                                   "I will bring the slides."};
        // The empty piece keeps an empty entry, so each entry lines up by index with its segment.
        QCOMPARE(relay::finishedPieceTexts(pieces), expected);
        QVERIFY(relay::finishedPieceTexts({}).empty());
    }
};

// Runs the test slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(SegmentingTest)
#include "tst_relay_segmenting.moc"

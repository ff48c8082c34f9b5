// The relay's pieces that decide things on their own: the token bucket, the command line, the
// WAV decoder's conversions and the length of a recording read from its WAV header.
#include "backends/idle_connection_pool.h"
#include "engines/wav_decoder.h"
#include "relay_config.h"
#include "relay_harness.h"
#include "server/rate_limiter.h"
#include "server/wav_duration.h"
#include "tone_wav.h"

#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

#include <sndfile.h>

using namespace relay;
using namespace std::chrono;

namespace {

// A kept-alive connection that counts how many of its kind are open.
struct CountedConnection {
    // The shared counter goes up when a connection is made and down when it is destroyed, so open
    // always equals the number of live connections, and a pool that closes one destroys it.
    explicit CountedConnection(int &open) : open_(open) { ++open_; }
    ~CountedConnection() { --open_; }
    // A reference: the counter must outlive every connection that refers to it.
    int &open_;
};

// Little-endian bytes, lowest first, e.g. le(16000, 4) gives 0x80 0x3E 0x00 0x00.
std::string le(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

std::string chunk(const std::string &id, std::uint32_t declaredSize, const std::string &content)
{
    // The declared size is written as given and need not match the content's length, which the
    // malformed-header rows rely on.
    return id + le(declaredSize, 4) + content;
}

// The 16 bytes of a PCM format chunk's content.
std::string pcmFormat(int channels, int rate, int bits)
{
    // Format tag 1 (PCM), then byte rate and block align; for mono 16 kHz 16-bit that is 32000
    // bytes a second and 2 bytes a frame.
    return le(1, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
           le(channels * bits / 8, 2) + le(bits, 2);
}

// A RIFF/WAVE file of the given chunks (the RIFF size is not read).
std::string riff(const std::string &chunks)
{
    // The RIFF size counts the "WAVE" tag plus the chunks.
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

} // namespace

// Lets a std::string be a QTest data column.
Q_DECLARE_METATYPE(std::string)

class RelayUnitsTest : public QObject {
    Q_OBJECT

private slots:
    void tokenBucket_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("burst");
        QTest::addColumn<QList<int>>("atMillis");   // request times
        QTest::addColumn<QList<int>>("retryAfter"); // 0 = allowed, else Retry-After seconds
        // Rate 1/s, burst 3: three requests at once pass and the fourth must wait 1 s.
        QTest::newRow("burst then refused")
            << 1.0 << 3.0 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 1};
        // After two are taken at 0 ms, one token returns by 1000 ms; the next request takes it,
        // and the one after must wait 1 s.
        QTest::newRow("refills over time")
            << 1.0 << 2.0 << QList<int>{0, 0, 0, 1000, 1000} << QList<int>{0, 0, 1, 0, 1};
        // At 0.1/s one token takes 10 s; 5 s later half a token has refilled, so 5 s remain.
        QTest::newRow("slow rate asks for a longer wait")
            << 0.1 << 1.0 << QList<int>{0, 0, 5000} << QList<int>{0, 10, 5};
        // After 60 s idle the bucket holds 2, not 60: two pass and the third is refused.
        QTest::newRow("never above the burst after idling")
            << 1.0 << 2.0 << QList<int>{0, 60000, 60000, 60000} << QList<int>{0, 0, 0, 1};
        // A zero rate never refuses.
        QTest::newRow("zero rate means no limit")
            << 0.0 << 1.0 << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
    }
    void tokenBucket()
    {
        QFETCH(double, rate);
        QFETCH(double, burst);
        QFETCH(QList<int>, atMillis);
        QFETCH(QList<int>, retryAfter);
        RateLimiter limiter(rate, burst);
        // Request times are built from one fixed start, so the results do not depend on the real
        // clock.
        const auto start = RateLimiter::Clock::now();
        for (int i = 0; i < atMillis.size(); ++i) {
            // The key joins client address and service with a bar; buckets are per key.
            auto d = limiter.take("198.51.100.4|openai-gpt", start + milliseconds(atMillis[i]));
            QCOMPARE(d.allowed ? 0 : d.retryAfterSeconds, retryAfter[i]);
        }
        // Another client has its own bucket.
        QVERIFY(limiter.take("198.51.100.5|openai-gpt", start).allowed);
    }

    void tokenBucketTableStaysBounded()
    {
        // The third argument bounds the table: after 20000 distinct keys, at most 1600 are
        // tracked.
        RateLimiter limiter(1.0, 1.0, 1600);
        const auto start = RateLimiter::Clock::now();
        for (int i = 0; i < 20000; ++i)
            limiter.take("client-" + std::to_string(i), start + milliseconds(i));
        QVERIFY(limiter.trackedKeys() <= 1600);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no arguments") << QStringList{} << true;
        QTest::newRow("listen and base path")
            << QStringList{"--listen", "0.0.0.0:9000", "--base-path=/relay"} << true;
        QTest::newRow("IPv6 listen") << QStringList{"--listen", "[::1]:8787"} << true;
        // 70000 is above the highest TCP port, 65535.
        QTest::newRow("port out of range") << QStringList{"--listen", "127.0.0.1:70000"} << false;
        // A base path must begin with a slash.
        QTest::newRow("base path without slash") << QStringList{"--base-path", "relay"} << false;
        QTest::newRow("chat model map")
            << QStringList{"--chat",      "openai",       "--chat-url",
                           "http://x/v1", "--chat-model", "gpt-4=llama3"}
            << true;
        // A model mapping needs the form name=target.
        QTest::newRow("chat model without target") << QStringList{"--chat-model", "gpt-4"} << false;
        QTest::newRow("tls cert without key") << QStringList{"--tls-cert", "c.pem"} << false;
        QTest::newRow("negative rate") << QStringList{"--rate-limit", "-1"} << false;
        QTest::newRow("missing value") << QStringList{"--stt-url"} << false;
        QTest::newRow("zero in-flight") << QStringList{"--tts-max-in-flight", "0"} << false;
        QTest::newRow("uploads per address and body pace")
            << QStringList{"--stt-max-in-flight-per-address", "2", "--body-min-rate", "4096"}
            << true;
        QTest::newRow("zero body pace") << QStringList{"--body-min-rate", "0"} << false;
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, valid);
        std::vector<std::string> argv;
        for (const auto &a : args)
            argv.push_back(a.toStdString());
        ParseResult r = parseArguments(argv);
        QCOMPARE(r.config.has_value(), valid);
        // A rejected command line gives exit code 2 and no config.
        QCOMPARE(r.exitCode, valid ? 0 : 2);
    }

    void commandLineValues()
    {
        ParseResult r = parseArguments({"--listen", "[::1]:9001", "--chat-model", "gpt-4=llama3",
                                        "--regions", "eastus,westeurope", "--azure-unused=1"});
        // The first list holds --azure-unused, which is rejected; the second replaces it with
        // --tts azure and is accepted.
        QVERIFY(!r.config); // unknown option
        r = parseArguments({"--listen", "[::1]:9001", "--chat-model", "gpt-4=llama3", "--regions",
                            "eastus,westeurope", "--tts", "azure"});
        QVERIFY(r.config);
        QCOMPARE(r.config->host, std::string("::1"));
        QCOMPARE(r.config->port, 9001);
        // A custom model list replaces the defaults: only what is named is allowed.
        QCOMPARE(r.config->chatModels.size(), size_t(1));
        QCOMPARE(r.config->chatModels.at("gpt-4"), std::string("llama3"));
        QCOMPARE(r.config->regions, (std::vector<std::string>{"eastus", "westeurope"}));
        // With --tts azure the TTS URL keeps a {region} placeholder, to be filled from the regions
        // list.
        QVERIFY(r.config->ttsUrl.find("{region}") != std::string::npos);
        r = parseArguments({});
        QCOMPARE(r.config->host, std::string("127.0.0.1"));
        QCOMPARE(r.config->port, 8787);
        QCOMPARE(r.config->basePath, std::string("/"));
        QCOMPARE(r.config->chatModels.size(), size_t(2));
    }

    void wavLayouts_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("seconds");
        QTest::newRow("16 kHz mono 16-bit") << 16000 << 1 << int(SF_FORMAT_PCM_16) << 0.5;
        QTest::newRow("44.1 kHz stereo 16-bit") << 44100 << 2 << int(SF_FORMAT_PCM_16) << 0.5;
        QTest::newRow("8 kHz mono 8-bit") << 8000 << 1 << int(SF_FORMAT_PCM_U8) << 0.5;
        QTest::newRow("48 kHz mono 16-bit") << 48000 << 1 << int(SF_FORMAT_PCM_16) << 0.5;
        // Read a block at a time: many blocks, and a last one cut short.
        QTest::newRow("192 kHz mono IMA ADPCM, 3 s")
            << 192000 << 1 << int(SF_FORMAT_IMA_ADPCM) << 3.0;
        QTest::newRow("44.1 kHz stereo IMA ADPCM") << 44100 << 2 << int(SF_FORMAT_IMA_ADPCM) << 2.0;
        QTest::newRow("96 kHz 6 channels float") << 96000 << 6 << int(SF_FORMAT_FLOAT) << 1.5;
        // An 8 kHz source is brought up to the 16 kHz output rate.
        QTest::newRow("8 kHz mono IMA ADPCM, upsampled")
            << 8000 << 1 << int(SF_FORMAT_IMA_ADPCM) << 2.5;
    }
    void wavLayouts()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, format);
        QFETCH(double, seconds);
        const std::string file = relaytest::toneWav(rate, channels, format, seconds);
        QVERIFY(!file.empty());
        std::size_t claimed = 0;
        // The callback receives the bytes decoding wants to claim and allows them by returning
        // true; the last amount asked for is kept.
        DecodedSpeech d = decodeWav(file, 600.0, [&](std::size_t bytes) {
            claimed = bytes;
            return true;
        });
        QCOMPARE(d.status, DecodedSpeech::Status::Ok);
        // IMA ADPCM fills its last block with silence: up to 50 ms more.
        const double expected = seconds * 16000, extra = double(d.samples.size()) - expected;
        QVERIFY2(extra >= -2 && extra <= 2 + (format == SF_FORMAT_IMA_ADPCM ? 800 : 0),
                 QByteArray::number(qulonglong(d.samples.size())));
        // What was claimed covers the result and a block of the input, and no more.
        QVERIFY(claimed >= d.samples.size() * sizeof(int16_t));
        // The claim may exceed the output by at most one block of kDecodeBlockFrames frames as
        // floats, for channels + 1.
        QVERIFY2(claimed <= d.samples.size() * sizeof(int16_t) +
                                kDecodeBlockFrames * (channels + 1) * sizeof(float),
                 QByteArray::number(qulonglong(claimed)));
        int16_t peak = 0;
        int crossings = 0;
        for (size_t i = 0; i < d.samples.size(); ++i) {
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(d.samples[i])));
            // A change of sign between neighbouring samples counts as one zero crossing.
            if (i > 0 && (d.samples[i - 1] < 0) != (d.samples[i] < 0))
                ++crossings;
        }
        QVERIFY2(peak > 14000 && peak < 18000, QByteArray::number(peak));
        // 440 Hz crosses zero 880 times a second, across block boundaries as within blocks.
        const double expectedCrossings = 880 * seconds;
        // Within 5%: for 0.5 s, 440 crossings are expected and the count must be within 22 of
        // that.
        QVERIFY2(std::abs(crossings - expectedCrossings) < expectedCrossings * 0.05,
                 QByteArray::number(crossings));
    }

    // The decoded audio's memory is claimed before any is decoded; refused, nothing is decoded.
    void decodedAudioIsClaimedFirst_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("format");
        QTest::newRow("16 kHz mono 16-bit, read as it is") << 16000 << int(SF_FORMAT_PCM_16);
        QTest::newRow("192 kHz IMA ADPCM, resampled") << 192000 << int(SF_FORMAT_IMA_ADPCM);
    }
    void decodedAudioIsClaimedFirst()
    {
        QFETCH(int, rate);
        QFETCH(int, format);
        const std::string file = relaytest::toneWav(rate, 1, format, 2.0);
        std::size_t claims = 0;
        DecodedSpeech d = decodeWav(file, 600.0, [&](std::size_t bytes) {
            ++claims;
            // 2 s at 16 kHz is 32000 samples, or 64000 bytes, so this claim is refused.
            return bytes < 64000; // less than the 2 s at 16 kHz take
        });
        QCOMPARE(d.status, DecodedSpeech::Status::NoMemory);
        // Only one claim is made, and on refusal no sample memory is allocated at all, as the zero
        // capacity shows.
        QCOMPARE(claims, std::size_t(1));
        QVERIFY(d.samples.empty());
        QCOMPARE(d.samples.capacity(), std::size_t(0));
    }

    void recordingLengthFromTheHeader_data()
    {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<double>("seconds"); // -1: the header does not say
        // Mono 16 kHz 16-bit PCM runs at 32000 bytes a second, so 32000 data bytes are one second.
        const std::string fmt = chunk("fmt ", 16, pcmFormat(1, 16000, 16));
        const std::string oneSecond(32000, '\x01');
        QTest::newRow("16 kHz mono, one second")
            << riff(fmt + chunk("data", 32000, oneSecond)) << 1.0;
        // Stereo doubles the byte rate to 64000, so the same 32000 bytes are half a second.
        QTest::newRow("stereo counts both channels")
            << riff(chunk("fmt ", 16, pcmFormat(2, 16000, 16)) + chunk("data", 32000, oneSecond))
            << 0.5;
        QTest::newRow("streamed: data size 0xFFFFFFFF counts what arrived")
            << riff(fmt + chunk("data", 0xFFFFFFFFu, oneSecond)) << 1.0;
        // It declares 64000 bytes but only 32000 follow, so the length is counted from the bytes
        // present.
        QTest::newRow("data size past the end counts what arrived")
            << riff(fmt + chunk("data", 64000, oneSecond)) << 1.0;
        // A RIFF chunk of odd size is followed by a pad byte, here the '\0' after "abc", which
        // must be skipped to find "fmt ".
        QTest::newRow("odd-sized chunk before the format is padded")
            << riff(chunk("LIST", 3, std::string("abc") + '\0') + fmt +
                    chunk("data", 32000, oneSecond))
            << 1.0;
        // Malformed headers: nothing is read outside the file and no length is made up.
        QTest::newRow("format chunk only, 36 bytes") << riff(fmt) << -1.0;
        // The chunk declares 16 bytes but only 8 follow.
        QTest::newRow("format chunk cut after its sample rate")
            << riff(chunk("fmt ", 16, pcmFormat(1, 16000, 16).substr(0, 8))) << -1.0;
        QTest::newRow("format chunk cut inside its bits field")
            << riff(chunk("fmt ", 16, pcmFormat(1, 16000, 16).substr(0, 15))) << -1.0;
        // A format chunk must declare at least 16 bytes; data that follows does not make up for
        // it.
        QTest::newRow("format chunk declaring fewer than 16 bytes")
            << riff(chunk("fmt ", 8, pcmFormat(1, 16000, 16).substr(0, 8)) +
                    chunk("data", 32000, oneSecond))
            << -1.0;
        // A data chunk has no length until a format has given its byte rate.
        QTest::newRow("data before any format")
            << riff(chunk("data", 32000, oneSecond) + fmt) << -1.0;
        // Zero channels would give a zero byte rate, so no length is reported.
        QTest::newRow("no channels")
            << riff(chunk("fmt ", 16, pcmFormat(0, 16000, 16)) + chunk("data", 32000, oneSecond))
            << -1.0;
        // Skipping a size of 0xFFFFFFF0 from a 2-byte chunk would run far past the file's end.
        QTest::newRow("chunk size running past the end")
            << riff(chunk("JUNK", 0xFFFFFFF0u, "xy") + fmt) << -1.0;
        // Only the chunk id and half of its size field.
        QTest::newRow("chunk header cut short") << riff("fmt " + le(16, 2)) << -1.0;
        // The length argument keeps the embedded NUL bytes: 12 bytes, with no chunks after "WAVE".
        QTest::newRow("RIFF header only") << std::string("RIFF\x04\0\0\0WAVE", 12) << -1.0;
        QTest::newRow("not RIFF") << std::string("ID3\x03\0\0\0\0\0\0\0\0\0\0", 14) << -1.0;
    }
    void recordingLengthFromTheHeader()
    {
        QFETCH(std::string, file);
        QFETCH(double, seconds);
        // An exact-size heap copy, so a read past the end is a read past the allocation.
        const std::string exact(file.data(), file.size());
        // An empty optional means the header gives no length.
        const auto length = relay::wavSeconds(exact);
        if (seconds < 0) {
            QVERIFY2(!length, length ? qPrintable(QString::number(*length)) : "");
        } else {
            QVERIFY(length);
            // An exact comparison holds because 1.0 and 0.5 are exact in binary.
            QCOMPARE(*length, seconds);
        }
    }

    // Threads racing for the last descriptors: exactly as many are taken as the budget has,
    // and every one given back leaves it whole.
    void descriptorBudgetIsNeverOverdrawn()
    {
        // Four threads each try 400 times to take 2 descriptors, asking for 3200 in total, but
        // only 1000 / 2 = 500 takes can succeed.
        DescriptorBudget budget(1000);
        std::atomic<int> taken{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 400; ++i)
                    taken += budget.tryTake(2) ? 1 : 0;
            });
        }
        for (auto &t : threads)
            t.join();
        QCOMPARE(taken.load(), 500);
        QCOMPARE(budget.available(), std::size_t(0));
        QVERIFY(!budget.tryTake(1));
        // Giving back all 1000 leaves none in use, so the whole budget can be taken again in one
        // go.
        budget.give(2 * 500);
        QCOMPARE(budget.used(), std::size_t(0));
        QVERIFY(budget.tryTake(1000));
    }

    // An idle kept-alive connection holds a descriptor only while the budget spares one: kept
    // when there is one, closed when there is none, given back when it is taken for a request,
    // dropped or cleared.
    void idleConnectionsHoldSpareDescriptorsOnly()
    {
        DescriptorBudget budget(4);
        IdleConnectionPool<CountedConnection> pool(8);
        // From here on, idle connections kept in the pool are charged to this budget.
        pool.countAgainst(&budget);
        int open = 0;
        // Two of four are taken, so the two kept connections below use up the rest.
        QVERIFY(budget.tryTake(2)); // a client connection and the upstream it is using
        pool.keep("a", std::make_unique<CountedConnection>(open));
        pool.keep("b", std::make_unique<CountedConnection>(open));
        QCOMPARE(budget.available(), std::size_t(0));
        // With nothing spare, the pool destroys the connection instead of keeping it, so open and
        // the pool size stay at 2.
        pool.keep("a", std::make_unique<CountedConnection>(open)); // nothing to spare: closed
        QCOMPARE(open, 2);
        QCOMPARE(pool.size(), std::size_t(2));

        // Taking a connection out hands back its descriptor, leaving 1 available; only one "a" was
        // kept, so a second take finds none.
        auto inUse = pool.take("a"); // now counted with the client connection using it
        QVERIFY(inUse);
        QCOMPARE(budget.available(), std::size_t(1));
        QVERIFY(!pool.take("a"));
        // Dropping closes "b": one connection stays open and two descriptors are free; the
        // now-empty pool has nothing left to drop.
        QVERIFY(pool.dropOne());
        QCOMPARE(open, 1);
        QCOMPARE(budget.available(), std::size_t(2));
        QVERIFY(!pool.dropOne());

        // Keeping the taken connection and a new one uses both free descriptors.
        pool.keep("c", std::move(inUse));
        pool.keep("d", std::make_unique<CountedConnection>(open));
        QCOMPARE(budget.available(), std::size_t(0));
        // Clearing closes both connections; then the two taken at the start are given back,
        // leaving none in use.
        pool.clear();
        QCOMPARE(open, 0);
        budget.give(2);
        QCOMPARE(budget.used(), std::size_t(0));
    }

    void notWavIsRecognised()
    {
        // An ID3 header and empty input are both NotWav.
        QCOMPARE(decodeWav("ID3\x03\x00 mp3 data").status, DecodedSpeech::Status::NotWav);
        QCOMPARE(decodeWav("").status, DecodedSpeech::Status::NotWav);
        // A 3 s recording against a limit of 2.0 gives TooLong.
        QCOMPARE(decodeWav(relaytest::toneWav(16000, 1, SF_FORMAT_PCM_16, 3.0), 2.0).status,
                 DecodedSpeech::Status::TooLong);
    }
};

// Runs the test slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(RelayUnitsTest)
#include "tst_relay_units.moc"

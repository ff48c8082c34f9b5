#include "discardingserver.h"

#include "audio/chinesescript.h"
#include "platform/cld2languagerecognizer.h"
#include "platform/console.h"
#include "platform/locale.h"
#include "services/openaiwhisperapi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

// The transcription request for a three-minute recording (16 kHz mono 16-bit WAV, 5.76 MB)
// to a local server that discards it. "transcribe" is the wall time of the call itself (read,
// form, hand-off to Qt); main_thread_ms is the main thread's CPU time from the call until the
// server holds the whole body, which adds the event-loop turns Qt needs to start the upload and
// to feed it: Qt's HTTP thread pulls the body from the main thread in small chunks, each one a
// queued call there and a chunk-sized copy.
namespace {

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QString writeRecording(const QTemporaryDir &dir)
{
    constexpr int sampleRate = 16'000;
    constexpr int seconds = 180;
    const QByteArray samples(sampleRate * seconds * 2, '\x11');
    QByteArray header("RIFF");
    auto appendLe = [&header](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header.append(char((value >> (8 * i)) & 0xff));
    };
    appendLe(36 + samples.size(), 4);
    header.append("WAVEfmt ");
    appendLe(16, 4);
    appendLe(1, 2); // PCM
    appendLe(1, 2); // mono
    appendLe(sampleRate, 4);
    appendLe(sampleRate * 2, 4);
    appendLe(2, 2);
    appendLe(16, 2);
    header.append("data");
    appendLe(samples.size(), 4);
    const QString path = dir.filePath("recording.wav");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(header + samples);
    return path;
}

void transcribeThreeMinuteRecording(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeRecording(dir);
    Cld2LanguageRecognizer recognizer([](const QString &text) { return text; });
    SystemLocale locale;
    ChineseScriptConverter scripts(recognizer, locale);
    QNetworkAccessManager network;
    QEventLoop loop;
    DiscardingServer server(
        [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    OpenAIWhisperAPI client(
        network, scripts,
        RelayRequestSettings{QStringLiteral("http://127.0.0.1:%1/").arg(server.port())});

    double mainThreadMs = 0;
    for (auto _ : state) {
        bool done = false;
        const double cpuStart = threadCpuMilliseconds();
        QElapsedTimer timer;
        timer.start();
        client.transcribe(
            path, std::nullopt, [&done](const QString &) { done = true; },
            [&done](const RelayFailure &) { done = true; });
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        loop.exec(); // until the server has the whole body
        mainThreadMs += threadCpuMilliseconds() - cpuStart;
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["main_thread_ms"] =
        benchmark::Counter(mainThreadMs, benchmark::Counter::kAvgIterations);
    state.counters["body_MB"] =
        benchmark::Counter(double(server.bodyBytesReceived()) / 1e6 / double(state.iterations()));
}

} // namespace

BENCHMARK(transcribeThreeMinuteRecording)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    console::setSink([](const QString &) {}); // the "Audio URL" line of every iteration
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

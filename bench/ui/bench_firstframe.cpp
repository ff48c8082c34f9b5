// From creating the window to its first frame that shows the notes, with no notes, 10,000 and
// 100,000 stored notes; also when every note is in the list, and the longest the event loop was
// kept from input while the rest of the list came in. Beside it, a bare Qt Quick window (one
// Window with one Rectangle) from creation to its first frame: the floor any Qt Quick program
// pays. Before either, one bare window is shown and closed untimed, so that what every Qt Quick
// program pays once per process (the platform plugin, the renderer) is in neither figure; the
// first window of each is also reported on its own (cold_ms), and the resident memory once every
// note is in the list (rss_MB).
// Runs offscreen with the software renderer, like the screenshot command.
#include "app/desktopplatform.h"
#include "app/window.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "platform/reviewprompt.h"
#include "platform/settingsstore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

QList<Message> makeNotes(int count)
{
    QList<Message> notes;
    for (int i = 0; i < count; ++i) {
        Message m;
        m.id = QUuid::createUuid();
        m.text = QStringLiteral("Note %1: the weather tomorrow looks fine for the trip").arg(i);
        if (i % 3 == 0)
            m.text += QStringLiteral("-------Translated note %1").arg(i);
        m.timestamp = QStringLiteral("2026-12-01 10:00");
        if (i % 4 == 0)
            m.hashtags = QStringList{QStringLiteral("travel")};
        notes << m;
    }
    return notes;
}

// This process's resident memory now, in MB (VmRSS).
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void BM_FirstFrame(benchmark::State &s)
{
    QTemporaryDir home;
    {
        DesktopPlatform seed(DataRoot::underHome(home.path()));
        seed.context().settings->setBool(settingskeys::isFirstLaunch, false);
        seed.context().settings->setBytes(settingskeys::messages,
                                          encodeMessages(makeNotes(int(s.range(0)))));
    }
    {
        // The old list is imported into the note database at the first open; not timed.
        DesktopPlatform importing(DataRoot::underHome(home.path()));
        WhisperState state(importing.context());
    }
    const int stored = int(s.range(0));
    bool first = true;
    for (auto _ : s) {
        QElapsedTimer timer;
        timer.start();
        DesktopPlatform platform(DataRoot::underHome(home.path()));
        UrlReviewPrompt noPrompt;
        TalvioWindow window(platform.context(), noPrompt);
        window.load();
        QEventLoop firstFrame;
        // The first frame drawn once the stored notes are in the state.
        const QMetaObject::Connection drawn =
            QObject::connect(window.window(), &QQuickWindow::frameSwapped, &firstFrame, [&] {
                if (stored == 0 ||
                    (window.whisperState() && window.whisperState()->messageCount() > 0))
                    firstFrame.quit();
            });
        QTimer::singleShot(10000, &firstFrame, &QEventLoop::quit);
        firstFrame.exec();
        QObject::disconnect(drawn);
        s.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (first)
            s.counters["cold_ms"] = double(timer.nsecsElapsed()) / 1e6;
        first = false;

        // The rest of the list, while a zero timer stands for input waiting to be handled. A
        // loop of its own: nothing of the first wait may end this one.
        QEventLoop rest;
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        qint64 longestTurn = 0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, &rest, [&] {
            longestTurn = std::max(longestTurn, sinceTurn.restart());
            if (window.whisperState()->messageCount() >= stored)
                rest.quit();
        });
        turns.start(0);
        QTimer::singleShot(300000, &rest, &QEventLoop::quit);
        rest.exec();
        s.counters["all_ms"] = double(timer.elapsed());
        s.counters["longest_turn_ms"] = double(longestTurn);
        s.counters["rss_MB"] = residentMb();
        s.counters["notes"] = window.whisperState() ? window.whisperState()->messageCount() : 0;
    }
}
BENCHMARK(BM_FirstFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

const QByteArray bareWindow = "import QtQuick\n"
                              "Window { width: 430; height: 680; visible: true\n"
                              "  Rectangle { anchors.fill: parent; color: \"white\" } }\n";

// Creation to first frame of a bare Qt Quick window, in ms.
double showBareWindow()
{
    QElapsedTimer timer;
    timer.start();
    QQmlApplicationEngine engine;
    engine.loadData(bareWindow);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return -1;
    QEventLoop firstFrame;
    QObject::connect(window, &QQuickWindow::frameSwapped, &firstFrame, &QEventLoop::quit);
    QTimer::singleShot(10000, &firstFrame, &QEventLoop::quit);
    firstFrame.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_BareQtQuickFirstFrame(benchmark::State &s)
{
    bool first = true;
    for (auto _ : s) {
        const double ms = showBareWindow();
        if (ms < 0) {
            s.SkipWithError("the bare window did not load");
            return;
        }
        s.SetIterationTime(ms / 1e3);
        if (first)
            s.counters["cold_ms"] = ms;
        first = false;
    }
}
BENCHMARK(BM_BareQtQuickFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    showBareWindow(); // untimed: what every Qt Quick program pays once per process
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

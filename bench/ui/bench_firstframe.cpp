// From creating the window to its first frame that shows the notes, with 10,000 stored notes.
// Runs offscreen with the software renderer, like the screenshot command.
#include "app/desktopplatform.h"
#include "app/window.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "platform/reviewprompt.h"
#include "platform/settingsstore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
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

void BM_FirstFrame(benchmark::State &s)
{
    QTemporaryDir home;
    {
        DesktopPlatform seed(DataRoot::underHome(home.path()));
        seed.context().settings->setBool(settingskeys::isFirstLaunch, false);
        seed.context().settings->setBytes(settingskeys::messages,
                                          encodeMessages(makeNotes(int(s.range(0)))));
    }
    for (auto _ : s) {
        QElapsedTimer timer;
        timer.start();
        DesktopPlatform platform(DataRoot::underHome(home.path()));
        UrlReviewPrompt noPrompt;
        TalvioWindow window(platform.context(), noPrompt);
        window.load();
        QEventLoop loop;
        // The first frame drawn once the stored notes are in the state.
        QObject::connect(window.window(), &QQuickWindow::frameSwapped, &loop, [&] {
            if (window.whisperState() && window.whisperState()->messageCount() > 0)
                loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        s.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        s.counters["notes"] = window.whisperState() ? window.whisperState()->messageCount() : 0;
    }
}
BENCHMARK(BM_FirstFrame)->Arg(10000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

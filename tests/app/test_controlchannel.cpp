/*
 * Checks that a running Talvio window can be controlled from outside through its command line.
 * Each check runs the real binary, offscreen, with TALVIO_HOME set to a temporary folder, then
 * reads its exit status, stdout and stderr. talvio() runs one command. RunningWindow starts the
 * window on its own home with the introduction marked done, and waitUntilAnswering() polls
 * `status` until it exits 0. In the checks below, exit status 3 means no window answers for that
 * home and 2 means wrong usage.
 */
#include "app/controlcommand.h"
#include "app/desktopplatform.h"
#include "core/settingskeys.h"
#include "platform/settingsstore.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

QProcessEnvironment environmentFor(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TALVIO_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    // Not the built-in address, so the window starts no relay of its own; nothing listens here.
    env.insert("TALVIO_RELAY_URL", "http://127.0.0.1:19021/");
    return env;
}

// Returns status -1 with empty output when the command runs past 20 seconds or crashes, so a hung
// run never compares equal to a real exit code.
Run talvio(const QString &home, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(home));
    process.start(TALVIO_BINARY, arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QJsonObject jsonStatus(const QString &home)
{
    const Run run = talvio(home, {"status", "--json"});
    // A failed status yields an empty object; its value("running") is undefined, which equals
    // neither true nor false.
    return run.status == 0 ? QJsonDocument::fromJson(run.out.toUtf8()).object() : QJsonObject();
}

// The real window, offscreen, on its own temporary home, past the introduction.
class RunningWindow {
public:
    RunningWindow()
    {
        {
            // The platform is scoped so its settings are written and released before the window
            // reads the same home.
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            platform.context().settings->setBool(settingskeys::isFirstLaunch, false);
        }
        process.setProcessEnvironment(environmentFor(home.path()));
        // The window's stderr goes straight to the test log; its stdout stays unread.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(TALVIO_BINARY, {});
        process.waitForStarted();
    }
    ~RunningWindow()
    {
        process.kill();
        process.waitForFinished();
    }
    // Until the window answers on its socket.
    bool waitUntilAnswering()
    {
        // Up to 300 tries 100 ms apart, about 30 seconds, and it stops early once the window
        // process has exited.
        for (int i = 0; i < 300 && process.state() == QProcess::Running; ++i) {
            if (talvio(home.path(), {"status"}).status == 0)
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    QTemporaryDir home;
    QProcess process;
};

bool hasSoundServer()
{
    return !qEnvironmentVariableIsEmpty("TALVIO_TEST_MIC_FIFO") &&
           QProcess::execute("pactl", {"info"}) == 0;
}

} // namespace

class TestControlChannel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The sockets live in the runtime folder; give the windows a private one if the session
        // has none.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            QVERIFY(m_runtime.isValid());
            // Owner read, write and execute only, so the folder holding the sockets belongs to
            // this user alone.
            QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        }
    }

    void noneRunning_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("status") << QStringList{"status"};
        QTest::newRow("toggle") << QStringList{"toggle"};
        QTest::newRow("start") << QStringList{"start"};
        QTest::newRow("stop") << QStringList{"stop"};
    }
    // Every command fails the same way on a home with no window: status 3, the message as the last
    // stderr line, and nothing on stdout.
    void noneRunning()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        const Run run = talvio(home.path(), arguments);
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.endsWith(QStringLiteral("Talvio is not running\n")), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void noneRunningAsJson()
    {
        QTemporaryDir home;
        // With --json the not-running state still goes to stdout as "running": false, next to
        // status 3.
        const Run run = talvio(home.path(), {"status", "--json"});
        QCOMPARE(run.status, 3);
        const QJsonObject state = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(state.value("running"), QJsonValue(false));
    }

    void wrongUsage()
    {
        QTemporaryDir home;
        QCOMPARE(talvio(home.path(), {"status", "--yaml"}).status, 2);
        QCOMPARE(talvio(home.path(), {"toggle", "now"}).status, 2);
    }

    void statusOfARunningWindowAndHomesKeptApart()
    {
        RunningWindow window;
        QVERIFY(window.waitUntilAnswering());

        const QJsonObject state = jsonStatus(window.home.path());
        QCOMPARE(state.value("running"), QJsonValue(true));
        QCOMPARE(state.value("recording"), QJsonValue(false));
        QCOMPARE(state.value("processing"), QJsonValue(false));
        QVERIFY(state.value("pending").isDouble());
        QCOMPARE(state.value("pending").toInt(), 0);
        // The plain form gives the same state as one line: "idle" and the pending count.
        QCOMPARE(talvio(window.home.path(), {"status"}).out, QStringLiteral("idle, 0 pending\n"));

        // Another home has no window.
        QTemporaryDir other;
        // The socket is found through the home, so a window on one home cannot be seen from
        // another.
        QCOMPARE(talvio(other.path(), {"status"}).status, 3);

        // The socket is the user's alone.
        const QFileInfo socket(controlSocketPath(DataRoot::underHome(window.home.path())));
        QVERIFY(socket.exists());
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(socket.permissions() & others, QFileDevice::Permissions());
    }

    void secondLaunchBringsTheFirstForward()
    {
        RunningWindow window;
        QVERIFY(window.waitUntilAnswering());
        // Launching with no command while a window answers exits 0 and leaves the first window
        // running.
        const Run second = talvio(window.home.path(), {});
        QCOMPARE(second.status, 0);
        QCOMPARE(window.process.state(), QProcess::Running);
        QCOMPARE(jsonStatus(window.home.path()).value("running"), QJsonValue(true));
    }

    void aWindowThatDiedLeavesNoBlockingSocket()
    {
        auto first = std::make_unique<RunningWindow>();
        QVERIFY(first->waitUntilAnswering());
        const QString home = first->home.path();
        // The home must outlive the RunningWindow so the stale socket file is still there for the
        // next launch; it is removed by hand at the end.
        first->home.setAutoRemove(false);
        first->process.kill(); // no clean shutdown: the socket file stays
        first->process.waitForFinished();
        // The leftover socket is not taken for a live window: status still reports 3.
        QCOMPARE(talvio(home, {"status"}).status, 3);

        QProcess again;
        again.setProcessEnvironment(environmentFor(home));
        again.start(TALVIO_BINARY, {});
        again.waitForStarted();
        bool answered = false;
        // The new window must come up and answer, which means it gets past the socket left by the
        // dead one.
        for (int i = 0; i < 300 && !answered && again.state() == QProcess::Running; ++i) {
            answered = talvio(home, {"status"}).status == 0;
            if (!answered)
                QTest::qWait(100);
        }
        again.kill();
        again.waitForFinished();
        // Cleanup runs before the last check, so a failure leaves no window process or folder
        // behind.
        first.reset();
        QDir(home).removeRecursively();
        QVERIFY(answered);
    }

    void toggleRecordingFromOutside()
    {
        // Recording needs the test microphone FIFO and a sound server that answers `pactl info`.
        if (!hasSoundServer())
            QSKIP("needs the test sound server (tools/sound-server.sh start)");
        RunningWindow window;
        QVERIFY(window.waitUntilAnswering());
        const QString home = window.home.path();

        QCOMPARE(talvio(home, {"start"}).status, 0);
        // The commands return before the window acts on them, so the state is polled for up to ten
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(jsonStatus(home).value("recording"), QJsonValue(true), 10000);
        // start while recording changes nothing.
        QCOMPARE(talvio(home, {"start"}).status, 0);
        QCOMPARE(jsonStatus(home).value("recording"), QJsonValue(true));

        QCOMPARE(talvio(home, {"stop"}).status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(jsonStatus(home).value("recording"), QJsonValue(false), 10000);

        QCOMPARE(talvio(home, {"toggle"}).status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(jsonStatus(home).value("recording"), QJsonValue(true), 10000);
        QCOMPARE(talvio(home, {"toggle"}).status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(jsonStatus(home).value("recording"), QJsonValue(false), 10000);
    }

private:
    // Used only when the session has no runtime folder; it then serves as XDG_RUNTIME_DIR for as
    // long as the test object exists.
    QTemporaryDir m_runtime;
};

QTEST_GUILESS_MAIN(TestControlChannel)
#include "test_controlchannel.moc"

// Quitting the window: the window torn down with notes, an import and a kept recording on
// screen, many times over, never crashes and keeps the notes; SIGTERM and SIGINT end a running
// `talvio` the way closing its window does (exit 0, the relay it started stopped).
#include "app/controlcommand.h"
#include "app/desktopplatform.h"
#include "app/embeddedrelay.h"
#include "audio/audiofixtures.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "platform/settingsstore.h"
#include "services/relayconventions.h"
#include "support/fakerelay.h"
#include "support/notes.h"
#include "uiharness.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

constexpr int noteCount = 12;

QList<Message> someNotes()
{
    QList<Message> notes;
    for (int i = 0; i < noteCount; ++i)
        notes << makeNote(QStringLiteral("Note %1 #quit").arg(i),
                          QStringLiteral("2026-03-%1 10:00").arg(i + 1, 2, 10, QLatin1Char('0')));
    return notes;
}

// A recording kept by an earlier session, as its index lists it.
bool keepPendingRecording(const QString &root)
{
    const QDir pending(QDir(root).filePath("Pending"));
    if (!QDir().mkpath(pending.path()) ||
        !audiofixtures::writeWav(pending.filePath("K1.wav"), audiofixtures::sound(16000)))
        return false;
    QFile index(pending.filePath("index.json"));
    if (!index.open(QIODevice::WriteOnly))
        return false;
    index.write(R"([{"id":"K1","timestamp":"2026-01-02 03:04","reason":"unreachable",)"
                R"("detail":"","audioFilename":"K1.wav"}])");
    return true;
}

// The processes whose parent is pid and whose program is name.
QList<qint64> childrenNamed(qint64 pid, const QString &name)
{
    QList<qint64> found;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + "/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            const qint64 childPid = child.trimmed().toLongLong();
            if (childPid <= 0)
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(childPid));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toUtf8())
                found << childPid;
        }
    }
    return found;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The import rows that show a failure.
int failedImports(const UiHarness &ui)
{
    int failed = 0;
    for (QQuickItem *status : ui.items("importStatus"))
        failed += status->property("text").toString().startsWith("Cannot transcribe");
    return failed;
}

bool processExists(qint64 pid)
{
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// A private network (user and network namespaces with only loopback), so that the window's
// own relay can take the built-in address whatever else runs on this machine. Empty when the
// system does not allow it.
QStringList privateNetworkPrefix()
{
    const QString unshare = QStandardPaths::findExecutable("unshare");
    const QString ip =
        QStandardPaths::findExecutable("ip", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    if (unshare.isEmpty() || ip.isEmpty())
        return {};
    const QStringList prefix{unshare,
                             "--user",
                             "--map-root-user",
                             "--net",
                             "sh",
                             "-c",
                             QStringLiteral("%1 link set lo up && exec \"$0\" \"$@\"").arg(ip)};
    QProcess probe;
    probe.start(prefix.constFirst(), prefix.mid(1) + QStringList{"true"});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return {};
    return prefix;
}

} // namespace

class TestWindowQuit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The control sockets live in the runtime folder; a private one if the session has none.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            QVERIFY(m_runtime.isValid());
            QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        }
    }

    // The teardown of a window whose screen is full of rows (notes, an import on its way or
    // failed, a kept recording), the way quitting takes it down, again and again.
    void quitsWithRowsShowing()
    {
        FakeRelay relay;
        for (int round = 0; round < 30; ++round) {
            UiHarness ui;
            ui.platform.setRelayUrl(relay.url());
            ui.storeNotes(someNotes());
            QVERIFY(keepPendingRecording(ui.platform.root()));
            QVERIFY(ui.load());
            QTRY_COMPARE(ui.state()->messageCount(), noteCount);

            // Even rounds quit with an import on its way (the relay slow to answer) and another
            // just dismissed; odd rounds with the one import dismissed and its row gone.
            const bool onItsWay = round % 2 == 0;
            const QString dismissed = QDir(ui.platform.root()).filePath("list.txt");
            const QString kept = QDir(ui.platform.root()).filePath("talk.wav");
            QVERIFY(writeFile(dismissed, "not audio\n"));
            QObject *imports =
                QQmlProperty::read(ui.object("importsView"), "model").value<QObject *>();
            QVERIFY(imports);
            QVERIFY(QMetaObject::invokeMethod(imports, "addFile", Q_ARG(QString, dismissed)));
            if (onItsWay) {
                QVERIFY(audiofixtures::writeWav(kept, audiofixtures::sound(32000)));
                ScriptedReply slow = ScriptedReply::json(200, R"({"text":"late"})");
                slow.delay = std::chrono::milliseconds(20000);
                relay.enqueue("openai-whisper", slow);
                QVERIFY(QMetaObject::invokeMethod(imports, "addFile", Q_ARG(QString, kept)));
            }
            QTRY_COMPARE(ui.items("importRow").size(), onItsWay ? 2 : 1);
            QTRY_COMPARE(ui.items("pendingRow").size(), 1);
            QTRY_VERIFY(!ui.noteRows().isEmpty());
            QTRY_COMPARE(failedImports(ui), 1);

            // A change just before quitting is kept.
            ui.state()->deleteMessage(0);
            if (onItsWay) {
                QVERIFY(QMetaObject::invokeMethod(imports, "cancel", Q_ARG(int, 0)));
                QVERIFY(ui.quickWindow()->close());
            } else {
                ui.click(ui.item("importCancel")); // "Dismiss", as a user would
                QTRY_COMPARE(ui.items("importRow").size(), 0);
            }
            ui.unload();
            QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join('\n')));

            WhisperState after(ui.platform.context());
            QTRY_COMPARE(after.messageCount(), noteCount - 1);
        }
    }

    // kill -TERM or Ctrl+C: the same end as closing the window.
    void signalQuitsLikeClosing_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalQuitsLikeClosing()
    {
        QFETCH(int, signalNumber);
        if (EmbeddedRelay::findExecutable().isEmpty())
            QSKIP("talvio-relay is not built");
        const QStringList prefix = privateNetworkPrefix();
        const QUrl builtIn(relay::builtInBaseUrl());
        if (prefix.isEmpty() && EmbeddedRelay::answers(builtIn, 1000))
            QSKIP("Another relay answers at the built-in address, and no private network here");

        QTemporaryDir home;
        {
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            platform.context().settings->setBool(settingskeys::isFirstLaunch, false);
            platform.context().settings->setBytes(settingskeys::messages,
                                                  encodeMessages(someNotes()));
        }
        QProcess window;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TALVIO_HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("TALVIO_RELAY_URL"); // the built-in address: the window starts its relay
        window.setProcessEnvironment(env);
        window.setProcessChannelMode(QProcess::ForwardedChannels);
        if (prefix.isEmpty())
            window.start(TALVIO_BINARY, {});
        else
            window.start(prefix.constFirst(), prefix.mid(1) + QStringList{TALVIO_BINARY});
        QVERIFY(window.waitForStarted());
        const qint64 pid = window.processId();

        // Up: the relay it started runs, and the window answers on its socket.
        const QString socket = controlSocketPath(DataRoot::underHome(home.path()));
        QList<qint64> relays;
        QTRY_VERIFY_WITH_TIMEOUT(window.state() != QProcess::Running ||
                                     (!(relays = childrenNamed(pid, "talvio-relay")).isEmpty() &&
                                      sendControlCommand(socket, "status", 1000).has_value()),
                                 60000);
        QCOMPARE(window.state(), QProcess::Running);
        QCOMPARE(relays.size(), 1);

        QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
        QVERIFY(window.waitForFinished(30000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 0);
        // Stopped and waited for by the window itself, not left to die after it.
        QVERIFY2(!processExists(relays.constFirst()),
                 qPrintable(QStringLiteral("talvio-relay %1 left running").arg(relays.first())));
        QVERIFY(!sendControlCommand(socket, "status", 1000).has_value());

        // The notes are in the home's database.
        QProcess list;
        env.insert("TALVIO_RELAY_URL", "http://127.0.0.1:19023/");
        list.setProcessEnvironment(env);
        list.start(TALVIO_BINARY, {"notes", "list", "--json"});
        QVERIFY(list.waitForFinished(20000));
        QCOMPARE(list.exitCode(), 0);
        QCOMPARE(QJsonDocument::fromJson(list.readAllStandardOutput()).array().size(), noteCount);
    }

private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestWindowQuit)
#include "test_windowquit.moc"

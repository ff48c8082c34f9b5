/*
 * Runs the whole dictation path on a private X server. The Talvio window and a text-field program
 * run on that server, a fake relay answers the transcription with a fixed text, and a tone is
 * written into the test microphone. `talvio toggle` starts and stops recording, as the desktop
 * shortcut would. The text-field program's stdout then shows whether the transcript was typed into
 * it.
 */
#include "app/desktopplatform.h"
#include "core/settingskeys.h"
#include "platform/settingsstore.h"
#include "support/fakerelay.h"
#include "ui/settings/desktopsettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

bool hasSoundServer()
{
    return !qEnvironmentVariableIsEmpty("TALVIO_TEST_MIC_FIFO") &&
           QProcess::execute("pactl", {"info"}) == 0;
}

// An X server of the test's own, on a display number it picks itself.
class PrivateDisplay {
public:
    bool start()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            return false;
        // -displayfd 1 makes Xvfb pick a free display number and write it to stdout, so no fixed
        // number is needed; -nolisten tcp keeps the server off the network.
        m_server.start("Xvfb",
                       {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted())
            return false;
        // Waits at most 100 × 100 ms, about ten seconds, for that line.
        for (int i = 0; i < 100 && !m_server.canReadLine(); ++i)
            m_server.waitForReadyRead(100);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return false;
        // The number becomes a display name: 5 gives ":5".
        name = ':' + QString::fromLatin1(number);
        return true;
    }
    ~PrivateDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished();
    }
    QString name;

private:
    QProcess m_server;
};

struct Run {
    int status = -1;
    QString out;
};

// A program of the test, ended with the test whatever its outcome.
struct OwnedProcess : QProcess {
    ~OwnedProcess() override
    {
        terminate();
        if (!waitForFinished(5000))
            kill();
        waitForFinished();
    }
};

// A program with its window on that display.
QProcessEnvironment onDisplay(const QString &display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    // Forcing xcb and removing WAYLAND_DISPLAY keeps the program off the session's own display and
    // on the private one.
    env.remove("WAYLAND_DISPLAY");
    return env;
}

// Two seconds of a 440 Hz tone into the test microphone.
bool speakIntoTheMicrophone()
{
    QFile fifo(qEnvironmentVariable("TALVIO_TEST_MIC_FIFO"));
    if (!fifo.open(QIODevice::WriteOnly))
        return false;
    // 16000 samples per second × 2 bytes per sample × 2 seconds = 64000 bytes, which is 32000
    // signed 16-bit samples.
    QByteArray pcm(16000 * 2 * 2, '\0');
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < 32000; ++i)
        samples[i] = qint16(8000 * std::sin(2 * M_PI * 440 * i / 16000.0));
    // Succeeds only if all 64000 bytes were written.
    return fifo.write(pcm) == pcm.size();
}

} // namespace

class TestDictation : public QObject {
    Q_OBJECT
private slots:
    // The desktop shortcut runs `talvio toggle` while another program has the keyboard; the note
    // that recording becomes is typed into that program's text field, or, with the setting
    // off, only kept in Talvio.
    void shortcutRecordingIsTypedIntoTheOtherProgram_data()
    {
        QTest::addColumn<bool>("typeIntoActiveWindow");
        QTest::newRow("setting on") << true;
        QTest::newRow("setting off") << false;
    }
    void shortcutRecordingIsTypedIntoTheOtherProgram()
    {
        QFETCH(bool, typeIntoActiveWindow);
        if (!hasSoundServer())
            QSKIP("needs the test sound server (tools/sound-server.sh start)");
        PrivateDisplay display;
        QVERIFY2(display.start(), "Xvfb did not start");

        const QString transcript = QStringLiteral("Dictated into another program, ok?");
        FakeRelay relay;
        relay.enqueue(
            "openai-whisper",
            ScriptedReply::json(200, QJsonDocument(QJsonObject{{"text", transcript}}).toJson()));

        QTemporaryDir home;
        {
            // Both settings are written, and the platform released, before the window starts on
            // this home.
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            platform.context().settings->setBool(settingskeys::isFirstLaunch, false);
            platform.context().settings->setBool(DesktopSettings::typeIntoActiveWindowKey(),
                                                 typeIntoActiveWindow);
        }
        QProcessEnvironment env = onDisplay(display.name);
        env.insert("TALVIO_HOME", home.path());
        env.insert("TALVIO_RELAY_URL", relay.url().toString());
        const auto talvio = [&env](const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(TALVIO_BINARY, arguments);
            Run run;
            // Status stays -1 and output empty on a timeout or a crash.
            if (process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit) {
                run.status = process.exitCode();
                run.out = QString::fromUtf8(process.readAllStandardOutput());
            }
            return run;
        };
        const auto state = [&talvio] {
            return QJsonDocument::fromJson(talvio({"status", "--json"}).out.toUtf8()).object();
        };

        OwnedProcess window;
        window.setProcessEnvironment(env);
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(TALVIO_BINARY, {});
        QVERIFY(window.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(talvio({"status"}).status == 0, 20000);

        // The other program opens after Talvio and has the keyboard.
        OwnedProcess other;
        other.setProcessEnvironment(onDisplay(display.name));
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(TEXT_FIELD_WINDOW, {});
        QVERIFY(other.waitForStarted());
        QByteArray typed;
        // The text-field program prints "ready" once it can take keys. Each read drains the pipe,
        // so output piles up in typed across the checks.
        QTRY_VERIFY_WITH_TIMEOUT((typed += other.readAllStandardOutput()).contains("ready\n"),
                                 10000);

        QCOMPARE(talvio({"toggle"}).status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(state().value("recording"), QJsonValue(true), 10000);
        QVERIFY(speakIntoTheMicrophone());
        // Waits past the two seconds of tone so all of it is recorded before the second toggle
        // stops recording.
        QTest::qWait(2500);
        QCOMPARE(talvio({"toggle"}).status, 0);
        // Talvio also asks the relay what it offers; the recording is the transcription.
        const auto transcribed = [&relay] {
            for (const RecordedRequest &request : relay.requests()) {
                if (request.service() == "openai-whisper")
                    return true;
            }
            return false;
        };
        // The relay also gets other requests, so only a request to the transcription service shows
        // the recording was sent.
        QTRY_VERIFY_WITH_TIMEOUT(transcribed(), 20000);

        // The other program reports its field as a line "text: …", and the field must hold exactly
        // the transcript.
        const QByteArray line = "text: " + transcript.toUtf8() + '\n';
        if (typeIntoActiveWindow) {
            QTRY_VERIFY_WITH_TIMEOUT((typed += other.readAllStandardOutput()).contains(line),
                                     10000);
        } else {
            // With the setting off, waiting for processing to end plus one more second leaves room
            // for typing to happen; the other program must still have reported only "ready".
            QTRY_COMPARE_WITH_TIMEOUT(state().value("processing"), QJsonValue(false), 10000);
            QTest::qWait(1000);
            typed += other.readAllStandardOutput();
            QCOMPARE(typed, QByteArray("ready\n"));
        }
    }
};

QTEST_MAIN(TestDictation)
#include "test_dictation.moc"

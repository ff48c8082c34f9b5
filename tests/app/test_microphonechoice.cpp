#include "app/desktopplatform.h"
#include "audio/capturebackendfactory.h"
#include "audio/capturemicrophone.h"
#include "audio/recordersettings.h"
#include "core/whisperstate.h"
#include "platform/settingsstore.h"
#include "support/consolecapture.h"
#include "ui/settings/desktopsettings.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool hasSoundServer()
{
    return !qEnvironmentVariableIsEmpty("TALVIO_TEST_MIC_FIFO") &&
           QProcess::execute("pactl", {"info"}) == 0;
}

// The desktop platform of a temporary home with the main screen's state on it, and the
// Desktop settings rows bound to that state.
struct ChoiceFixture {
    QTemporaryDir home;
    DesktopPlatform platform{DataRoot::underHome(home.path())};
    WhisperState state{platform.context()};
    DesktopSettings settings;
    ChoiceFixture() { settings.setState(&state); }

    QByteArray nextRecordingDevice() const
    {
        const auto backend = platform.context().captureBackends->create();
        const auto *microphone = dynamic_cast<const MicrophoneCapture *>(backend.get());
        return microphone ? microphone->deviceId() : QByteArray("not a microphone");
    }
};

} // namespace

class TestMicrophoneChoice : public QObject {
    Q_OBJECT
private slots:
    // "System default" stores no device: the recorder follows whatever the system's default is.
    void systemDefaultStoresNoDevice()
    {
        ChoiceFixture f;
        QCOMPARE(f.settings.microphones().value(0), QStringLiteral("System default"));
        QCOMPARE(f.settings.microphoneIndex(), 0);
        QCOMPARE(f.nextRecordingDevice(), QByteArray());
        f.settings.setMicrophoneIndex(0);
        QCOMPARE(f.nextRecordingDevice(), QByteArray());
    }

    // Every input listed by name; choosing one stores it, the next recording uses it, and the
    // choice is still there for the next launch.
    void chosenInputReachesTheRecorder()
    {
        if (!hasSoundServer())
            QSKIP("needs the test sound server (tools/sound-server.sh start)");
        ChoiceFixture f;
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        QVERIFY(!inputs.isEmpty()); // the test server's pipe microphone
        QCOMPARE(f.settings.microphones().size(), inputs.size() + 1);
        for (int i = 0; i < inputs.size(); ++i) {
            QCOMPARE(f.settings.microphones().value(i + 1), inputs[i].description());
            f.settings.setMicrophoneIndex(i + 1);
            QCOMPARE(f.settings.microphoneIndex(), i + 1);
            QCOMPARE(f.nextRecordingDevice(), inputs[i].id());
            QCOMPARE(MicrophoneCapture::inputFor(inputs[i].id()).id(), inputs[i].id());
        }
        // A new launch on the same home reads the last choice.
        DesktopPlatform again(DataRoot::underHome(f.home.path()));
        const auto backend = again.context().captureBackends->create();
        QCOMPARE(dynamic_cast<MicrophoneCapture &>(*backend).deviceId(), inputs.last().id());
    }

    // A stored microphone that is gone (unplugged, another machine) records from the system
    // default and says so once on the console.
    void unknownStoredMicrophoneFallsBackToTheDefault()
    {
        if (!hasSoundServer())
            QSKIP("needs the test sound server (tools/sound-server.sh start)");
        ChoiceFixture f;
        f.platform.context().settings->setString(DesktopSettings::microphoneKey(),
                                                 "usb-headset-that-is-gone");
        QCOMPARE(f.settings.microphoneIndex(), 0); // the picker shows "System default"
        QCOMPARE(f.nextRecordingDevice(), QByteArray("usb-headset-that-is-gone"));

        ConsoleCapture console;
        auto backend = f.platform.context().captureBackends->create();
        const QString file = QDir(f.home.path()).filePath("fallback.wav");
        QVERIFY(!backend->prepare(file, RecorderSettings{}).has_value());
        QVERIFY(backend->start());
        QCOMPARE(console.lines(),
                 QStringList{"Warning: the chosen microphone (usb-headset-that-is-gone) is not "
                             "connected; recording from the system default"});
        backend->stop();
        QCOMPARE(MicrophoneCapture::inputFor("usb-headset-that-is-gone").id(),
                 QMediaDevices::defaultAudioInput().id());
    }
};

QTEST_MAIN(TestMicrophoneChoice)
#include "test_microphonechoice.moc"

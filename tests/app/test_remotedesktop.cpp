// Typing notes on Wayland through the desktop portal's remote-desktop keyboard, against a fake
// portal on a private session bus: the session handshake asks for the keyboard alone, each
// character arrives as its keysym pressed and released, and a note from a recording started
// from outside is typed; where the portal offers no keyboard nothing is typed.
#include "app/dictation.h"
#include "audio/wavwriter.h"
#include "core/whisperstate.h"
#include "desktop/remotedesktopkeyboard.h"
#include "desktop/x11paste.h"
#include "fakeportal.h"
#include "platform/pasteboard.h"
#include "platform/settingsstore.h"
#include "privatebus.h"
#include "ui/settings/desktopsettings.h"
#include "uiharness.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using Key = FakePortal::Key;

namespace {

int connections = 0;

// A private bus, a fake portal on it and the app's own connection to it.
struct BusFixture {
    PrivateBus bus;
    std::unique_ptr<FakePortal> portal;
    QString clientName = QStringLiteral("keyboardclient%1").arg(++connections);

    ~BusFixture()
    {
        portal.reset();
        QDBusConnection::disconnectFromBus(clientName);
    }
    bool start(std::optional<FakePortal::Options> options)
    {
        if (!bus.start()) {
            qWarning() << bus.why();
            return false;
        }
        if (options) {
            portal = std::make_unique<FakePortal>(bus.address(), *options);
            if (!portal->ready())
                return false;
        }
        return QDBusConnection::connectToBus(bus.address(), clientName).isConnected();
    }
    QDBusConnection client() const { return QDBusConnection(clientName); }
};

FakePortal::Options keyboardPortal(uint devices = 1 | 2 | 4, uint startResponse = 0)
{
    FakePortal::Options options;
    options.globalShortcuts = false;
    options.remoteDevices = devices;
    options.startResponse = startResponse;
    return options;
}

// Each keysym pressed, then released.
QList<Key> pressed(const QList<int> &keysyms)
{
    QList<Key> keys;
    for (const int keysym : keysyms)
        keys << Key{keysym, 1} << Key{keysym, 0};
    return keys;
}

} // namespace

class TestRemoteDesktop : public QObject {
    Q_OBJECT
private slots:
    void keysymOfEachCharacter_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<uint>("keysym");
        QTest::newRow("ASCII letter") << uint('a') << 0x61u;
        QTest::newRow("space") << uint(' ') << 0x20u;
        QTest::newRow("tilde, last ASCII") << uint('~') << 0x7eu;
        QTest::newRow("no-break space, first of Latin-1") << 0xa0u << 0xa0u;
        QTest::newRow("Latin-1 é") << 0xe9u << 0xe9u;
        QTest::newRow("ÿ, last of Latin-1") << 0xffu << 0xffu;
        QTest::newRow("Ā, past Latin-1") << 0x100u << 0x01000100u;
        QTest::newRow("euro sign") << 0x20acu << 0x010020acu;
        QTest::newRow("CJK") << 0x4f60u << 0x01004f60u;
        QTest::newRow("emoji, past the BMP") << 0x1f600u << 0x0101f600u;
        QTest::newRow("line break: Return") << uint('\n') << 0xff0du;
        QTest::newRow("tab: Tab") << uint('\t') << 0xff09u;
        QTest::newRow("escape: nothing") << 0x1bu << 0u;
        QTest::newRow("DEL: nothing") << 0x7fu << 0u;
        QTest::newRow("C1 control: nothing") << 0x9bu << 0u;
    }
    void keysymOfEachCharacter()
    {
        QFETCH(uint, character);
        QFETCH(uint, keysym);
        QCOMPARE(RemoteDesktopKeyboard::keysymFor(char32_t(character)), quint32(keysym));
    }

    // The handshake asks for the keyboard only, kept for next time; a mixed text arrives key
    // by key, in order, on the session that was started.
    void typesThroughTheSession()
    {
        BusFixture f;
        QVERIFY(f.start(keyboardPortal()));
        RemoteDesktopKeyboard keyboard(f.client());
        QSignalSpy offered(&keyboard, &RemoteDesktopKeyboard::offered);
        QSignalSpy ready(&keyboard, &RemoteDesktopKeyboard::ready);
        QSignalSpy token(&keyboard, &RemoteDesktopKeyboard::restoreTokenChanged);
        QVERIFY(!keyboard.type("early")); // no session yet
        keyboard.probe();
        QVERIFY(offered.wait(5000));
        keyboard.open();
        QVERIFY(ready.wait(5000));
        QVERIFY(keyboard.isReady());

        FakePortal &portal = *f.portal;
        QCOMPARE(portal.selectOptions.value("types").toUInt(), 1u);
        QCOMPARE(portal.selectOptions.value("persist_mode").toUInt(), 2u);
        QVERIFY(!portal.selectOptions.contains("restore_token"));
        QCOMPARE(portal.startSession.path(), portal.remoteSession);
        QCOMPARE(token.value(0).value(0).toString(), QStringLiteral("token-1"));

        QVERIFY(keyboard.type(QStringLiteral("Hi é€你\n😀\x07!")));
        const QList<Key> expected =
            pressed({'H', 'i', ' ', 0xe9, 0x010020ac, 0x01004f60, 0xff0d, 0x0101f600, '!'});
        QTRY_COMPARE(portal.keys.size(), expected.size());
        QCOMPARE(portal.keys, expected);
    }

    // A token from an earlier session goes back to the desktop, so it need not ask again.
    void reopensWithTheRestoreToken()
    {
        BusFixture f;
        QVERIFY(f.start(keyboardPortal()));
        RemoteDesktopKeyboard keyboard(f.client());
        QSignalSpy ready(&keyboard, &RemoteDesktopKeyboard::ready);
        keyboard.probe();
        QTRY_VERIFY(keyboard.isOffered());
        keyboard.open("token-0");
        QVERIFY(ready.wait(5000));
        QCOMPARE(f.portal->selectOptions.value("restore_token").toString(),
                 QStringLiteral("token-0"));
    }

    void noKeyboardWhereThePortalHasNone_data()
    {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<uint>("devices");
        QTest::addColumn<uint>("startResponse");
        QTest::newRow("no portal on the bus") << false << 0u << 0u;
        QTest::newRow("a portal without remote desktop") << true << 0u << 0u;
        QTest::newRow("remote desktop with a pointer only") << true << 2u << 0u;
        QTest::newRow("the user declines") << true << 1u << 1u;
    }
    void noKeyboardWhereThePortalHasNone()
    {
        QFETCH(bool, portal);
        QFETCH(uint, devices);
        QFETCH(uint, startResponse);
        BusFixture f;
        std::optional<FakePortal::Options> options;
        if (portal)
            options = keyboardPortal(devices, startResponse);
        QVERIFY(f.start(options));
        RemoteDesktopKeyboard keyboard(f.client());
        QSignalSpy unavailable(&keyboard, &RemoteDesktopKeyboard::unavailable);
        keyboard.probe();
        if (devices & 1) {
            QTRY_VERIFY(keyboard.isOffered());
            keyboard.open();
        }
        QVERIFY(unavailable.wait(5000));
        QVERIFY(!keyboard.isOffered());
        QVERIFY(!keyboard.isReady());
        QVERIFY(!keyboard.type("text"));
        QTest::qWait(100);
        if (f.portal)
            QVERIFY(f.portal->keys.isEmpty());
    }

    // The window's dictation on Wayland: the session opens once typing is turned on; a note of
    // a recording started from outside is copied and typed; one started in the window is not.
    void dictationTypesTheNote()
    {
        BusFixture f;
        QVERIFY(f.start(keyboardPortal()));
        UiHarness ui;
        const QString source = QDir(ui.platform.root()).filePath("silence.wav");
        WavWriter::writeFile(source, WavFormat{}, QByteArray(16000 * 2 * 60, '\0'));
        ui.platform.captureBackends.setSource(source);
        QVERIFY(ui.load("main"));
        RemoteDesktopKeyboard keyboard(f.client());
        Dictation dictation(ui.window(), ui.platform.settings(), nullptr, &keyboard);
        QSignalSpy availability(&dictation, &Dictation::availabilityChanged);
        QVERIFY(availability.wait(5000));
        QVERIFY(dictation.available());
        QTest::qWait(100);
        QVERIFY2(f.portal->remoteSession.isEmpty(), "asked before typing was turned on");

        ui.platform.settings().setBool(DesktopSettings::typeIntoActiveWindowKey(), true);
        QTRY_VERIFY(keyboard.isReady());
        QCOMPARE(ui.platform.settings().stringValue(Dictation::restoreTokenKey()),
                 std::optional<QString>("token-1"));

        WhisperState *state = ui.state();
        const auto noteShown = [state](const QString &text) {
            return QTest::qWaitFor([&] { return noteTexts(state->messages()).contains(text); });
        };
        // Started in the window: kept in Talvio only.
        state->toggleRecord();
        QTRY_VERIFY(state->isRecording());
        state->toggleRecord();
        QTRY_VERIFY(!state->isRecording());
        state->createMessage("not typed", "2026-12-01 10:00", {}, {});
        QVERIFY(noteShown("not typed"));

        // Started from outside (the shortcut, the tray): its note is typed where the user is.
        // A note that comes in while it still records is an earlier recording's, not typed.
        dictation.startingFromOutside();
        state->toggleRecord();
        QTRY_VERIFY(state->isRecording());
        state->createMessage("late note of an earlier recording", "2026-12-01 10:01", {}, {});
        QVERIFY(noteShown("late note of an earlier recording"));
        state->toggleRecord();
        QTRY_VERIFY(!state->isRecording());
        QVERIFY(f.portal->keys.isEmpty());
        state->createMessage("Sí 好", "2026-12-01 10:02", {}, {});
        const QList<Key> expected = pressed({'S', 0xed, ' ', 0x0100597d});
        QTRY_COMPARE(f.portal->keys.size(), expected.size());
        QCOMPARE(f.portal->keys, expected);
        QCOMPARE(ui.platform.context().pasteboard->text(), std::optional<QString>("Sí 好"));
    }
};

QTEST_MAIN(TestRemoteDesktop)
#include "test_remotedesktop.moc"

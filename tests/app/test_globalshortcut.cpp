// The global shortcut over the desktop portal, against a fake portal on a private session bus:
// the handshake binds "Start/stop recording" with its id and preferred keys, the settings row
// shows the keys the desktop reports, each press toggles the real window's recording; where
// there is no such shortcut the row keeps saying how to bind `talvio toggle`.
#include "app/recordingshortcut.h"
#include "audio/wavwriter.h"
#include "core/whisperstate.h"
#include "desktop/globalshortcutportal.h"
#include "desktop/portalrequest.h"
#include "fakeportal.h"
#include "privatebus.h"
#include "ui/settings/desktopabilities.h"
#include "uiharness.h"

#include <QDBusConnection>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString bindByHand = QStringLiteral(
    "To start and stop recording from anywhere, bind the command \"talvio toggle\" to a key in "
    "your desktop's keyboard settings (GNOME: Settings > Keyboard > Custom Shortcuts; KDE: "
    "System Settings > Shortcuts > Add Command).");

// The real window (a long silent recording source) and the app's side of a private bus.
struct ShortcutFixture {
    PrivateBus bus;
    UiHarness ui;
    QString clientName = QStringLiteral("client%1").arg(QDateTime::currentMSecsSinceEpoch());
    QStringList commands; // what the shortcut asked the window to do
    std::unique_ptr<FakePortal> portal;
    std::unique_ptr<RecordingShortcut> shortcut;

    ~ShortcutFixture()
    {
        shortcut.reset();
        portal.reset();
        QDBusConnection::disconnectFromBus(clientName);
    }
    bool start(std::optional<FakePortal::Options> portalOptions)
    {
        if (!bus.start()) {
            qWarning() << bus.why();
            return false;
        }
        if (portalOptions) {
            portal = std::make_unique<FakePortal>(bus.address(), *portalOptions);
            if (!portal->ready())
                return false;
        }
        const QString source = QDir(ui.platform.root()).filePath("silence.wav");
        WavWriter::writeFile(source, WavFormat{}, QByteArray(16000 * 2 * 60, '\0'));
        ui.platform.captureBackends.setSource(source);
        if (!ui.load("main"))
            return false;
        const QDBusConnection client = QDBusConnection::connectToBus(bus.address(), clientName);
        shortcut = std::make_unique<RecordingShortcut>(client, ui.window().abilities(),
                                                       [this](const QString &command) {
                                                           commands << command;
                                                           return ui.window().control(command);
                                                       });
        return client.isConnected();
    }
    QDBusConnection client() const { return QDBusConnection(clientName); }
    // The settings screen's row about the shortcut.
    QString shortcutRow()
    {
        if (!ui.item("shortcutNote"))
            ui.click(ui.item("configButton"));
        QQuickItem *row = ui.item("shortcutNote");
        return row ? row->property("text").toString() : QStringLiteral("(no row)");
    }
};

} // namespace

class TestGlobalShortcut : public QObject {
    Q_OBJECT
private slots:
    void bindsTheShortcutAndTogglesRecording()
    {
        ShortcutFixture f;
        QVERIFY(f.start(FakePortal::Options{}));
        DesktopAbilities &abilities = f.ui.window().abilities();
        QTRY_VERIFY(abilities.globalShortcut());
        FakePortal &portal = *f.portal;

        // CreateSession: a request token and a session token, both valid path elements; the
        // session is where the tokens say.
        const QRegularExpression element("^[A-Za-z0-9_]+$");
        const QString sessionToken = portal.createOptions.value("session_handle_token").toString();
        QVERIFY2(element.match(sessionToken).hasMatch(), qPrintable(sessionToken));
        QVERIFY(element.match(portal.createOptions.value("handle_token").toString()).hasMatch());
        QCOMPARE(portal.session, portal::objectPathFor(f.client(), "session", sessionToken));
        QCOMPARE(f.shortcut->portal().version(), 2u);

        // BindShortcuts: that session, our one shortcut, its own request token.
        QCOMPARE(portal.bindSession.path(), portal.session);
        QCOMPARE(portal.bound.size(), 1);
        QCOMPARE(portal.bound[0].id, QStringLiteral("toggle-recording"));
        QCOMPARE(portal.bound[0].properties.value("description").toString(),
                 QStringLiteral("Start/stop recording"));
        QCOMPARE(portal.bound[0].properties.value("preferred_trigger").toString(),
                 QStringLiteral("CTRL+ALT+space"));
        QVERIFY(element.match(portal.bindOptions.value("handle_token").toString()).hasMatch());
        QVERIFY(portal.bindOptions.value("handle_token") !=
                portal.createOptions.value("handle_token"));

        // The keys are the ones the desktop reports, not the ones we asked for.
        QCOMPARE(abilities.shortcutText(), QStringLiteral("Super+R"));

        // Presses of other shortcuts or of other sessions do nothing; ours toggles.
        portal.activate("something-else");
        portal.activate("toggle-recording", portal.session + "x");
        portal.activate("toggle-recording");
        QTRY_VERIFY(f.ui.state()->isRecording());
        QCOMPARE(f.commands, QStringList{"toggle"});
        portal.activate("toggle-recording");
        QTRY_VERIFY(!f.ui.state()->isRecording());
        QCOMPARE(f.commands, QStringList({"toggle", "toggle"}));

        QCOMPARE(f.shortcutRow(),
                 QStringLiteral("\"Start/stop recording\" is registered as a global shortcut: "
                                "Super+R. You can change it in your system settings."));
        // Changed in the system settings: the row follows.
        portal.changeTrigger("Ctrl+Shift+R");
        QTRY_COMPARE(abilities.shortcutText(), QStringLiteral("Ctrl+Shift+R"));
        QVERIFY(f.shortcutRow().contains(": Ctrl+Shift+R. "));
        QVERIFY2(f.ui.warnings().isEmpty(), qPrintable(f.ui.warnings().join('\n')));
    }

    void noShortcutWhereThePortalHasNone_data()
    {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<bool>("globalShortcuts");
        QTest::addColumn<uint>("bindResponse");
        QTest::newRow("no portal on the bus") << false << false << 0u;
        QTest::newRow("a portal without global shortcuts") << true << false << 0u;
        QTest::newRow("the user declines") << true << true << 1u;
    }
    void noShortcutWhereThePortalHasNone()
    {
        QFETCH(bool, portal);
        QFETCH(bool, globalShortcuts);
        QFETCH(uint, bindResponse);
        ShortcutFixture f;
        std::optional<FakePortal::Options> options;
        if (portal)
            options = FakePortal::Options{globalShortcuts, bindResponse};
        QVERIFY(f.start(options));
        QSignalSpy unavailable(&f.shortcut->portal(), &GlobalShortcutPortal::unavailable);
        QVERIFY(unavailable.wait(10000));
        QVERIFY(!f.ui.window().abilities().globalShortcut());
        QCOMPARE(f.shortcutRow(), bindByHand);
        if (portal && globalShortcuts) {
            // A press on a session the user declined does nothing.
            f.portal->activate("toggle-recording");
            QTest::qWait(200);
            QVERIFY(f.commands.isEmpty());
        }
    }
};

QTEST_MAIN(TestGlobalShortcut)
#include "test_globalshortcut.moc"

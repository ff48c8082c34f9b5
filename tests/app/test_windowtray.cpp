#include "app/windowtray.h"
#include "audio/wavwriter.h"
#include "core/whisperstate.h"
#include "desktop/traymenu.h"
#include "ui/settings/desktopabilities.h"
#include "ui/settings/desktopsettings.h"
#include "uiharness.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

QAction *menuAction(const WindowTray &tray, const QString &objectName)
{
    return tray.menu().menu()->findChild<QAction *>(objectName);
}

// The real window on a temporary home whose recordings play a long silent file.
struct TrayFixture {
    UiHarness ui;
    std::unique_ptr<WindowTray> tray;

    bool load()
    {
        const QString source = QDir(ui.platform.root()).filePath("silence.wav");
        WavWriter::writeFile(source, WavFormat{}, QByteArray(16000 * 2 * 60, '\0'));
        ui.platform.captureBackends.setSource(source);
        if (!ui.load("main"))
            return false;
        tray = std::make_unique<WindowTray>(ui.window(), ui.platform.settings());
        return true;
    }
};

} // namespace

class TestWindowTray : public QObject {
    Q_OBJECT
private slots:
    // Record and Stop from the menu drive the window's recording; the icon and the action's
    // text follow the state, whoever started the recording.
    void recordAndStopFromTheMenu()
    {
        TrayFixture f;
        QVERIFY(f.load());
        QAction *record = menuAction(*f.tray, "trayRecord");
        QVERIFY(record);
        QCOMPARE(record->text(), QStringLiteral("Record"));
        QCOMPARE(f.tray->menu().look(), TrayMenu::Look::Idle);

        record->trigger();
        QTRY_VERIFY(f.ui.state()->isRecording());
        QCOMPARE(f.tray->menu().look(), TrayMenu::Look::Recording);
        QCOMPARE(record->text(), QStringLiteral("Stop"));

        record->trigger();
        QTRY_VERIFY(!f.ui.state()->isRecording());
        QCOMPARE(record->text(), QStringLiteral("Record"));
        QCOMPARE(f.tray->menu().look(),
                 f.ui.state()->isProcessing() ? TrayMenu::Look::Processing : TrayMenu::Look::Idle);

        // Started in the window (the Space key's path), shown in the tray.
        f.ui.state()->toggleRecord();
        QTRY_COMPARE(f.tray->menu().look(), TrayMenu::Look::Recording);
        QCOMPARE(record->text(), QStringLiteral("Stop"));
        record->trigger();
        QTRY_VERIFY(!f.ui.state()->isRecording());
    }

    void showBringsTheHiddenWindowBack()
    {
        TrayFixture f;
        QVERIFY(f.load());
        f.ui.quickWindow()->hide();
        QVERIFY(!f.ui.quickWindow()->isVisible());
        menuAction(*f.tray, "trayShow")->trigger();
        QTRY_VERIFY(f.ui.quickWindow()->isVisible());
    }

    void quitAsksTheAppToEnd()
    {
        TrayFixture f;
        QVERIFY(f.load());
        QSignalSpy quit(f.tray.get(), &WindowTray::quitRequested);
        menuAction(*f.tray, "trayQuit")->trigger();
        QCOMPARE(quit.count(), 1);
    }

    // Closing the window: hidden and still running with the setting on; a real close (which
    // ends the app) with it off.
    void closingTheWindow_data()
    {
        QTest::addColumn<bool>("keepInTray");
        QTest::newRow("keep running in the tray") << true;
        QTest::newRow("quit") << false;
    }
    void closingTheWindow()
    {
        QFETCH(bool, keepInTray);
        TrayFixture f;
        QVERIFY(f.load());
        f.ui.platform.settings().setBool(DesktopSettings::keepInTrayKey(), keepInTray);
        QQuickWindow *window = f.ui.quickWindow();
        QSignalSpy closing(window, &QQuickWindow::closing);
        QCOMPARE(window->close(), !keepInTray);
        QVERIFY(!window->isVisible());
        // The window's own close handling runs only for a close that quits.
        QCOMPARE(closing.count(), keepInTray ? 0 : 1);
        if (keepInTray) {
            menuAction(*f.tray, "trayShow")->trigger();
            QTRY_VERIFY(window->isVisible());
        }
    }

    // The settings screen reads the abilities the window attached, so it tells the truth.
    void settingsSayWhetherThereIsATray()
    {
        TrayFixture f;
        QVERIFY(f.load());
        f.ui.click(f.ui.item("configButton"));
        QTRY_VERIFY(f.ui.item("keepInTrayToggle"));
        QQuickItem *row = f.ui.item("keepInTrayToggle");
        QCOMPARE(row->property("note").toString(),
                 QStringLiteral("No tray on this desktop: closing the window quits."));
        f.ui.window().abilities().setTray(true);
        QTRY_COMPARE(row->property("note").toString(), QString());
        // The row's title is shown whole in the narrow window, not cut.
        QQuickItem *title = UiHarness::find(row, "keepInTrayToggleTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(),
                 QStringLiteral("Keep running in the tray when the window is closed"));
        QVERIFY(!title->property("truncated").toBool());
        QVERIFY(title->property("lineCount").toInt() <= 2);
        QQuickItem *toggle = UiHarness::find(row, "keepInTrayToggleSwitch");
        QVERIFY(toggle);
        QVERIFY(title->mapToScene({title->width(), 0}).x() <= toggle->mapToScene({0, 0}).x());
        QVERIFY2(f.ui.warnings().isEmpty(), qPrintable(f.ui.warnings().join('\n')));
    }
};

QTEST_MAIN(TestWindowTray)
#include "test_windowtray.moc"

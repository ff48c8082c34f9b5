// The window as a whole: the introduction on first launch and the switch to the main screen in
// place, and the screenshot command that renders a screen without a display.
#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/screenshotcommand.h"
#include "core/interpreterapp.h"
#include "core/settingskeys.h"
#include "platform/settingsstore.h"
#include "ui/common/palette.h"
#include "ui/datacolumn.h"
#include "ui/uiharness.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Each private slot runs as one test; screenshot_data supplies the rows that screenshot runs once
// each.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void firstLaunchShowsTheIntroductionThenTheMainScreen();
    void laterLaunchesOpenTheMainScreen();
    void screenshot_data();
    void screenshot();
    void screenshotShowsTheNotes();
};

// Expects the introduction with no analytics, and then a single app_open once the same window
// switches to the main screen.
void TestWindow::firstLaunchShowsTheIntroductionThenTheMainScreen()
{
    UiHarness ui;
    // The harness constructor stored false; with the key removed, the checks below expect the
    // introduction.
    ui.platform.settings().remove(settingskeys::isFirstLaunch);
    // An empty forced screen makes the window follow the first-launch flag.
    QVERIFY(ui.load(QString()));
    QVERIFY(ui.item("introductionHost"));
    QVERIFY(!ui.item("contentView"));
    // No app_open is sent while the introduction is shown.
    QVERIFY(ui.platform.analytics.events.isEmpty());
    // The introduction's last button clears the flag; the same window shows the main screen.
    ui.window().interpreter().setIsFirstLaunch(false);
    // The switch does not happen synchronously, so this polls until the main screen appears or the
    // timeout runs out.
    QTRY_VERIFY(ui.item("contentView"));
    QVERIFY(!ui.item("introductionHost"));
    QCOMPARE(ui.platform.analytics.events, QStringList{"app_open"});
    // The main screen is expected to have a state once the switch is done.
    QVERIFY(ui.state());
    // On failure, the joined QML warnings are printed.
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join('\n')));
}

void TestWindow::laterLaunchesOpenTheMainScreen()
{
    UiHarness ui;
    // The constructor's false flag sends an empty-screen load straight to the main screen.
    QVERIFY(ui.load(QString()));
    QVERIFY(ui.item("contentView"));
    QVERIFY(!ui.item("introductionHost"));
    QCOMPARE(ui.platform.analytics.events, QStringList{"app_open"});
}

// Rows that fail expect a 0×0 size, because QImage of a file that was never written is null.
void TestWindow::screenshot_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QSize>("size");
    // With no options, the image is 390×844.
    QTest::newRow("default size") << QStringList{} << 0 << QSize(390, 844);
    QTest::newRow("given size") << QStringList{"--size", "500x700"} << 0 << QSize(500, 700);
    QTest::newRow("settings") << QStringList{"--screen", "settings"} << 0 << QSize(390, 844);
    QTest::newRow("onboarding") << QStringList{"--screen", "onboarding"} << 0 << QSize(390, 844);
    // Sizes that do not parse or are too small, unknown screens and unknown options all end with
    // usageExitCode.
    QTest::newRow("bad size") << QStringList{"--size", "big"} << usageExitCode << QSize(0, 0);
    QTest::newRow("tiny size") << QStringList{"--size", "10x10"} << usageExitCode << QSize(0, 0);
    QTest::newRow("unknown screen")
        << QStringList{"--screen", "nope"} << usageExitCode << QSize(0, 0);
    QTest::newRow("unknown option")
        << QStringList{"--colour", "red"} << usageExitCode << QSize(0, 0);
}

void TestWindow::screenshot()
{
    // A fresh temporary home for each row, so no row sees settings or files left by another.
    QTemporaryDir home;
    DesktopPlatform platform(DataRoot::underHome(home.path()));
    const QString out = home.filePath("shot.png");
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    // The output path comes first, followed by the row's options.
    const int code = runScreenshotCommand(QStringList{out} + DATA(QStringList, options), platform,
                                          outStream, errStream);
    QCOMPARE(code, DATA(int, exitCode));
    QCOMPARE(QImage(out).size(), DATA(QSize, size));
    // A rejected command must leave no file behind and must explain itself on the error stream.
    if (code != 0) {
        QVERIFY(!QFile::exists(out));
        QVERIFY(!errText.isEmpty());
    }
}

void TestWindow::screenshotShowsTheNotes()
{
    QTemporaryDir home;
    DesktopPlatform platform(DataRoot::underHome(home.path()));
    // Clears the flag as UiHarness does, so the screenshot is expected to show the main screen
    // with the note.
    platform.context().settings->setBool(settingskeys::isFirstLaunch, false);
    platform.context().settings->setBytes(
        settingskeys::messages,
        encodeMessages({makeNote("A note in the list", "2026-12-01 10:00")}));
    const QString out = home.filePath("shot.png");
    QString sink;
    // Both streams feed one string, since only the exit code is checked here.
    QTextStream s1(&sink), s2(&sink);
    QCOMPARE(runScreenshotCommand({out}, platform, s1, s2), 0);
    const QImage image(out);
    // The bubble's background and the record button's colour are both on the picture.
    int bubble = 0, button = 0;
    // Samples every second pixel in each direction, so each count covers about a quarter of the
    // image.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            // A bool adds 1 only when the colour matches exactly.
            bubble += c == AppPalette::named("bgGray", true);
            button += c == AppPalette::named("bgTF", true);
        }
    }
    // The counts are of sampled pixels; on failure the actual count is printed.
    QVERIFY2(bubble > 1000, qPrintable(QString::number(bubble)));
    QVERIFY2(button > 100, qPrintable(QString::number(button)));
}

QTEST_MAIN(TestWindow)
#include "test_ui_window.moc"

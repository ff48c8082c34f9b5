/*
 * Checks the desktop app's command-line surface and a few window behaviours. runTalvio() runs the
 * binary once on a fresh temporary home and collects its exit status and output. The help and
 * unknown-command checks are driven by commandTable(), with one data row per command, so a new
 * table row is checked with no change here. The window checks load the "main" QML through
 * UiHarness and drive it with clicks and key presses.
 */
#include "app/commandtable.h"
#include "app/window.h"
#include "uiharness.h"

#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run runTalvio(const QStringList &arguments)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TALVIO_HOME", home.path());
    process.setProcessEnvironment(env);
    process.start(TALVIO_BINARY, arguments);
    Run run;
    // A run longer than 20 seconds keeps status -1 and empty output.
    if (!process.waitForFinished(20000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void pressEscape(QQuickWindow *window)
{
    QTest::keyClick(window, Qt::Key_Escape);
}

} // namespace

class TestDesktopBasics : public QObject {
    Q_OBJECT
private slots:
    void helpListsEveryCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        // --help must still work after an option that takes an argument, even one naming a folder
        // that does not exist.
        QTest::newRow("after --home") << QStringList{"--home", "/nonexistent", "--help"};
    }
    void helpListsEveryCommand()
    {
        QFETCH(QStringList, arguments);
        const Run run = runTalvio(arguments);
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        QVERIFY(run.out.startsWith("Usage: talvio"));
        // Each name must appear in the help text; if one is missing, the failure message names it.
        for (const char *command : {"notes list", "notes export", "notes pending", "notes retry",
                                    "notes discard", "settings list", "transcribe", "screenshot",
                                    "status", "toggle", "--relay", "--home", "--version"})
            QVERIFY2(run.out.contains(QLatin1String(command)), command);
        // transcribe takes any audio or video file.
        QVERIFY(!run.out.contains("FILE.wav"));
    }

    // --help and the error for an unknown command both come from the command table: every row
    // is listed with each of its forms, and named among the accepted commands.
    void helpAndUnknownCommandFollowTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("synopses");
        for (const Command &command : commandTable()) {
            QStringList synopses;
            for (const Command::Usage &usage : command.usage)
                synopses << QString::fromUtf8(usage.synopsis);
            // Each row is named after its command, so a failure shows which command's help or
            // error line is wrong.
            QTest::newRow(command.name) << QString::fromUtf8(command.name) << synopses;
        }
    }
    void helpAndUnknownCommandFollowTheTable()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, synopses);
        QVERIFY(!synopses.isEmpty());
        const Run help = runTalvio({"--help"});
        QCOMPARE(help.status, 0);
        for (const QString &synopsis : synopses) {
            QVERIFY2(synopsis.startsWith(name), qPrintable(synopsis));
            // Each synopsis must start a help line indented by two spaces, not merely appear
            // inside other text.
            QVERIFY2(help.out.contains("\n  " + synopsis), qPrintable(synopsis));
        }

        // A --json after the unknown name must not turn the error into stdout output.
        const Run unknown = runTalvio({"frobnicate", "--json"});
        QCOMPARE(unknown.status, 2);
        QVERIFY(unknown.out.isEmpty());
        QVERIFY2(unknown.err.startsWith("Unknown command \"frobnicate\""), qPrintable(unknown.err));
        const qsizetype from = unknown.err.indexOf("accepted: ");
        const qsizetype to = unknown.err.indexOf(" (talvio --help)");
        QVERIFY2(from > 0 && to > from, qPrintable(unknown.err));
        const QStringList accepted =
            unknown.err.mid(from + 10, to - from - 10).split(QStringLiteral(", "));
        QVERIFY2(accepted.contains(name), qPrintable(unknown.err));
        // Every table row is named exactly once in the accepted list.
        QCOMPARE(accepted.size(), commandTable().size());
    }

    void versionAndUnknownOptions()
    {
        const Run version = runTalvio({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("talvio " TALVIO_VERSION "\n"));
        const Run unknown = runTalvio({"--frobnicate"});
        QCOMPARE(unknown.status, 2);
        QVERIFY(unknown.out.isEmpty());
        QVERIFY(unknown.err.contains("--frobnicate"));
    }

    // A 1366x768 laptop keeps about 700 pixels under its panels.
    void defaultWindowFitsASmallLaptop()
    {
        UiHarness ui;
        QVERIFY(ui.load("main"));
        // Both checks together: the width must fit a 1366-pixel screen and the height the roughly
        // 700 pixels left under panels.
        QVERIFY(ui.quickWindow()->width() <= 1366);
        QVERIFY2(ui.quickWindow()->height() <= 700,
                 qPrintable(QString::number(ui.quickWindow()->height())));
        // The default height must also be at least the window's own minimum.
        QVERIFY(ui.quickWindow()->height() >= ui.quickWindow()->minimumHeight());
    }

    void escapeLeavesSettings()
    {
        UiHarness ui;
        QVERIFY(ui.load("main"));
        QQuickWindow *window = ui.quickWindow();
        // The window must be active for Escape, sent by QTest::keyClick, to reach its items.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QObject *stack = ui.object("navigationStack");
        QVERIFY(stack);
        ui.click(ui.item("configButton"));
        // Depth 2 means Settings were pushed over the main page.
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        // Settings take Escape once the push transition has ended (StackView.status Active);
        // a key pressed before that is not a "leave Settings".
        QTRY_VERIFY(!stack->property("busy").toBool());
        // An open list takes the first Escape; Settings stay.
        QQuickItem *languages = ui.item("nativeLanguagePickerBox");
        QVERIFY(languages);
        ui.click(languages);
        auto *list = languages->property("popup").value<QObject *>();
        QVERIFY(list);
        QTRY_VERIFY(list->property("opened").toBool());
        pressEscape(window);
        QTRY_VERIFY(!list->property("visible").toBool());
        // A short wait gives a wrongly handled Escape time to pop the stack before the depth is
        // checked.
        QTest::qWait(50);
        QCOMPARE(stack->property("depth").toInt(), 2);
        // With nothing open Escape goes back.
        pressEscape(window);
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // On the main screen Escape changes nothing.
        pressEscape(window);
        QTest::qWait(50);
        QCOMPARE(stack->property("depth").toInt(), 1);
    }

    void startupProblemIsShownInTheWindow()
    {
        UiHarness ui;
        QVERIFY(ui.load("main"));
        // The message is given directly and must appear in the banner named startupProblem with
        // the same text.
        showStartupProblem(*ui.quickWindow(), ui.window().engine(),
                           "The relay address was not used: plain http only on loopback");
        QQuickItem *banner = ui.find(ui.quickWindow()->contentItem(), "startupProblem");
        QVERIFY(banner);
        QVERIFY(UiHarness::isShown(banner));
        QCOMPARE(banner->property("text").toString(),
                 QStringLiteral("The relay address was not used: plain http only on loopback"));
        // The banner lies inside the window and has a height, so it is actually visible.
        QVERIFY(banner->y() >= 0 && banner->height() > 0);
        ui.click(ui.find(banner, "startupProblemClose"));
        QTRY_VERIFY(!banner->isVisible());
        // Showing and closing the banner must produce no QML warning.
        QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join('\n')));
    }
};

QTEST_MAIN(TestDesktopBasics)
#include "test_desktopbasics.moc"

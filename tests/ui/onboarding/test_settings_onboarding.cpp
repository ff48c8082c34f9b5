// The introduction of the first launch, in the real window: the microphone request refused and
// then granted, the page order, and "Get Started" handing over to the main screen for good.
#include "core/settingskeys.h"
#include "support/consolecapture.h"
#include "ui/common/palette.h"
#include "ui/common/symbols.h"
#include "ui/onboarding/onboarding.h"
#include "ui/uiharness.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

QString textOf(const UiHarness &ui, const QString &objectName)
{
    QQuickItem *item = ui.item(objectName);
    // Returns an empty string when the item is not there, so a failing comparison shows both
    // values instead of crashing.
    return item ? item->property("text").toString() : QString();
}

Onboarding *flowOf(const UiHarness &ui)
{
    // The onboarding view has to be loaded; the flow is reached through its `flow` property.
    return ui.item(QStringLiteral("onboardingView"))->property("flow").value<Onboarding *>();
}

} // namespace

class TestOnboarding : public QObject {
    Q_OBJECT
private slots:
    void everyPageReadsInBothAppearances_data();
    void everyPageReadsInBothAppearances();
    void firstLaunchShowsTheFirstPage();
    void refusedThenGrantedMicrophone();
    void pagesInOrderThenMainScreenForGood();
    void advanceStopsAtTheLastPage();
};

void TestOnboarding::firstLaunchShowsTheFirstPage()
{
    UiHarness ui;
    // With the key removed, the first launch is still assumed, so the absence of a value means the
    // introduction is shown.
    ui.platform.settings().remove(settingskeys::isFirstLaunch);
    QVERIFY(ui.load(QString()));
    QVERIFY(UiHarness::isShown(ui.item(QStringLiteral("onboardingView"))));
    QCOMPARE(textOf(ui, QStringLiteral("onboardingTitle")), QStringLiteral("Voice to Text"));
    QCOMPARE(textOf(ui, QStringLiteral("onboardingButton")), QStringLiteral("Enable Microphone"));
    QVERIFY(ui.item(QStringLiteral("voiceToTextAnimation")));
    QVERIFY(!ui.item(QStringLiteral("contentView")));
    // Showing the introduction records no analytics; app_open only appears once it is finished
    // (see pagesInOrderThenMainScreenForGood).
    QVERIFY(ui.platform.analytics.events.isEmpty());
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));
}

void TestOnboarding::refusedThenGrantedMicrophone()
{
    UiHarness ui;
    ui.platform.settings().setBool(settingskeys::isFirstLaunch, true);
    ui.platform.microphone.grant = false;
    QVERIFY(ui.load(QString()));
    Onboarding *flow = flowOf(ui);
    // Capture starts after load, so only messages caused by the clicks below are counted.
    ConsoleCapture console;

    ui.click(ui.item(QStringLiteral("onboardingButton")));
    // The request is answered asynchronously, so the count and the message are polled for rather
    // than checked right after the click.
    QTRY_COMPARE(ui.platform.microphone.requests, 1);
    QTRY_VERIFY(console.contains(QStringLiteral("Microphone permission denied")));
    // A refusal keeps the flow on the first page and leaves the permission flag false.
    QCOMPARE(flow->currentPage(), 0);
    QVERIFY(!flow->microphonePermissionGranted());
    QCOMPARE(textOf(ui, QStringLiteral("onboardingTitle")), QStringLiteral("Voice to Text"));

    ui.platform.microphone.grant = true;
    console.clear();
    ui.click(ui.item(QStringLiteral("onboardingButton")));
    QTRY_COMPARE(flow->currentPage(), 1);
    // The second click makes a fresh request instead of reusing the earlier refusal, so there are
    // two requests in total.
    QCOMPARE(ui.platform.microphone.requests, 2);
    QVERIFY(flow->microphonePermissionGranted());
    // Granting the permission writes nothing to the console.
    QVERIFY(console.lines().isEmpty());
    QTRY_COMPARE(textOf(ui, QStringLiteral("onboardingTitle")),
                 QStringLiteral("Expression Polish"));
    // Once past the microphone page, the button only reads "Next".
    QCOMPARE(textOf(ui, QStringLiteral("onboardingButton")), QStringLiteral("Next"));
}

void TestOnboarding::everyPageReadsInBothAppearances_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// The rendered page: each text's colour against the pixels behind it, beside the text at the
// same height (the page's gradient over the window, the button's fill over that).
void TestOnboarding::everyPageReadsInBothAppearances()
{
    QFETCH(bool, dark);
    const QPalette saved = QGuiApplication::palette();
    QPalette system = saved;
    system.setColor(QPalette::Window, dark ? QColor(0x202020) : QColor(0xF0F0F0));
    system.setColor(QPalette::WindowText, dark ? QColor(Qt::white) : QColor(Qt::black));
    // The palette is replaced before the harness is built, so the window starts with the light or
    // dark desktop colours. It is put back at the end of the function.
    QGuiApplication::setPalette(system);
    UiHarness ui;
    ui.platform.settings().setBool(settingskeys::isFirstLaunch, true);
    QVERIFY(ui.load(QString()));
    // Beside the text at a height within it (0 its top, 1 its bottom): a text of several lines
    // spans a stretch of the gradient, and every line of it must read.
    const auto sample = [&](const QImage &image, QQuickItem *item, qreal x, qreal height = 0.5) {
        // Samples stay 2 px inside the item's top and bottom edges. For an item 40 high, height 0
        // maps to y = 2 and height 1 to y = 38. x is taken as a scene coordinate unchanged.
        const QPointF at = item->mapToScene(QPointF(0, 2 + (item->height() - 4) * height));
        // Converts scene coordinates to image pixels. For a 400-wide window grabbed at 800 pixels,
        // the ratio is 2 and the scene point (4, 30) reads the pixel at (8, 60).
        const qreal ratio = image.width() / ui.quickWindow()->width();
        return image.pixelColor(int(x * ratio), int(at.y() * ratio));
    };
    // The three pages in order. Each pass clicks the button to reach the next page, except the
    // last.
    for (const char *title : {"Voice to Text", "Expression Polish", "Auto Translate"}) {
        QTRY_COMPARE(textOf(ui, QStringLiteral("onboardingTitle")), QLatin1String(title));
        QTest::qWait(50);
        // One grab per page; every ground colour on that page is sampled from this same image.
        const QImage image = ui.quickWindow()->grabWindow();
        QQuickItem *button = ui.item(QStringLiteral("onboardingButton"));
        const struct {
            const char *name;
            QColor ground;
        } texts[] = {
            {"onboardingTitle", sample(image, ui.item("onboardingTitle"), 4, 0)},
            {"onboardingTitle", sample(image, ui.item("onboardingTitle"), 4, 1)},
            {"onboardingSubtitle", sample(image, ui.item("onboardingSubtitle"), 4, 0)},
            {"onboardingSubtitle", sample(image, ui.item("onboardingSubtitle"), 4, 0.5)},
            {"onboardingSubtitle", sample(image, ui.item("onboardingSubtitle"), 4, 1)},
            {"onboardingButtonText", sample(image, button, button->mapToScene({}).x() + 6)},
        };
        // The button has the keyboard from the start, and its ring stands out from the page
        // around it.
        QVERIFY(button->hasActiveFocus());
        QQuickItem *ring = UiHarness::find(button, QStringLiteral("focusRing"));
        QVERIFY(ring && UiHarness::isShown(ring));
        const QColor ringColour =
            ring->property("border").value<QObject *>()->property("color").value<QColor>();
        // Sampled 3 px to the left of the ring's left edge, on the page just outside it.
        const QColor around = sample(image, button, ring->mapToScene({}).x() - 3);
        // The ring has to reach 3:1 against its surroundings.
        QVERIFY2(AppPalette::contrast(ringColour, around) >= 3.0,
                 qPrintable(QStringLiteral("focus ring on page \"%1\": %2 on %3")
                                .arg(title, ringColour.name(), around.name())));
        for (const auto &text : texts) {
            const QColor colour = ui.item(text.name)->property("color").value<QColor>();
            const double ratio = AppPalette::contrast(colour, text.ground);
            // Each text has to reach 4.5:1 against the ground sampled beside it.
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 on page \"%2\": %3 on %4 is %5:1")
                                    .arg(text.name, title, colour.name(), text.ground.name())
                                    .arg(ratio, 0, 'f', 2)));
        }
        // The demonstration's texts read on the gradient behind them too (those still to fade
        // in included: they show where they are).
        QList<QQuickItem *> shown;
        // Written as std::function so the lambda can call itself. isVisible ignores opacity, so
        // texts that have not yet faded in are still collected. Invisible subtrees are skipped
        // whole.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            // Leaves out empty texts and texts drawn in the symbol font.
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() &&
                item->property("font").value<QFont>().family() != Symbols::fontFamily())
                shown << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(ui.item("demonstration"));
        // Fails with the page's title if a demonstration has no text to check.
        QVERIFY2(!shown.isEmpty(), title);
        for (QQuickItem *text : std::as_const(shown)) {
            const QColor colour = text->property("color").value<QColor>();
            for (qreal height : {0.0, 0.5, 1.0}) {
                const QColor ground = sample(image, text, 4, height);
                const double ratio = AppPalette::contrast(colour, ground);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("\"%1\" on page \"%2\": %3 on "
                                                                 "%4 is %5:1")
                                                      .arg(text->property("text").toString(), title,
                                                           colour.name(), ground.name())
                                                      .arg(ratio, 0, 'f', 2)));
            }
        }
        // Not clicked on the last page, because "Get Started" would leave the introduction.
        if (QLatin1String(title) != QLatin1String("Auto Translate"))
            ui.click(button);
    }
    QGuiApplication::setPalette(saved);
}

void TestOnboarding::pagesInOrderThenMainScreenForGood()
{
    // A light desktop: the introduction is light, the main screen after it dark throughout.
    const QPalette saved = QGuiApplication::palette();
    QPalette system = saved;
    system.setColor(QPalette::Window, QColor(0xF0F0F0));
    system.setColor(QPalette::WindowText, QColor(Qt::black));
    QGuiApplication::setPalette(system);
    // Restores the palette on every way out, including a failed QVERIFY.
    const auto restore = qScopeGuard([&saved] { QGuiApplication::setPalette(saved); });
    UiHarness ui;
    ui.platform.settings().setBool(settingskeys::isFirstLaunch, true);
    QVERIFY(ui.load(QString()));

    ui.click(ui.item(QStringLiteral("onboardingButton")));
    QTRY_COMPARE(textOf(ui, QStringLiteral("onboardingTitle")),
                 QStringLiteral("Expression Polish"));
    QVERIFY(ui.item(QStringLiteral("expressionPolishAnimation")));
    QVERIFY(!ui.item(QStringLiteral("voiceToTextAnimation")));

    ui.click(ui.item(QStringLiteral("onboardingButton")));
    QTRY_COMPARE(textOf(ui, QStringLiteral("onboardingTitle")), QStringLiteral("Auto Translate"));
    QCOMPARE(textOf(ui, QStringLiteral("onboardingButton")), QStringLiteral("Get Started"));
    QVERIFY(ui.item(QStringLiteral("autoTranslateAnimation")));

    ui.click(ui.item(QStringLiteral("onboardingButton")));
    // The main screen replaces the introduction, which is why the test polls until it appears.
    QTRY_VERIFY(ui.item(QStringLiteral("contentView")));
    QVERIFY(!ui.item(QStringLiteral("onboardingView")));
    // Colours looked up by name follow the switch to the dark scheme as the others do: the undo
    // bar is never light text on a light surface.
    QQuickItem *undoBar = ui.item(QStringLiteral("undoBar"));
    QVERIFY(undoBar);
    // Colours looked up by name have to match the dark variant of the palette, as the main screen
    // is dark even on a light desktop.
    QCOMPARE(undoBar->property("color").value<QColor>(),
             AppPalette::named(QStringLiteral("bgSurface"), true));
    QCOMPARE(ui.item(QStringLiteral("undoText"))->property("color").value<QColor>(),
             AppPalette::named(QStringLiteral("textWhite"), true));
    QCOMPARE(ui.platform.settings().boolValue(settingskeys::isFirstLaunch), false);
    // Finishing records exactly one analytics event.
    QCOMPARE(ui.platform.analytics.events, QStringList{QStringLiteral("app_open")});
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));

    // The flag is on disk, and a new window starts on the main screen.
    FileSettingsStore onDisk(ui.platform.settingsFolder());
    QCOMPARE(onDisk.boolValue(settingskeys::isFirstLaunch), false);
    // Reloading the same harness now goes straight to the main screen.
    QVERIFY(ui.load(QString()));
    QVERIFY(ui.item(QStringLiteral("contentView")));
    QVERIFY(!ui.item(QStringLiteral("onboardingView")));
}

void TestOnboarding::advanceStopsAtTheLastPage()
{
    FakeMicrophonePermission microphone;
    // Tests the flow alone, with no window, using a fake microphone permission.
    Onboarding flow(&microphone);
    QSignalSpy pages(&flow, &Onboarding::currentPageChanged);
    for (int i = 0; i < 5; ++i)
        flow.advance();
    QCOMPARE(flow.currentPage(), 2);
    // Pages run from 0 to 2, so five advances change the page only twice. Advances past the last
    // page emit nothing.
    QCOMPARE(pages.count(), 2);
    // Finishing without the app's entry changes nothing and does not crash.
    flow.finish();
    QCOMPARE(flow.currentPage(), 2);
}

QTEST_MAIN(TestOnboarding)
#include "test_settings_onboarding.moc"

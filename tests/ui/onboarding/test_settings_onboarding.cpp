// The introduction of the first launch, in the real window: the microphone request refused and
// then granted, the page order, and "Get Started" handing over to the main screen for good.
#include "core/settingskeys.h"
#include "support/consolecapture.h"
#include "ui/onboarding/onboarding.h"
#include "ui/uiharness.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

QString textOf(const UiHarness &ui, const QString &objectName)
{
    QQuickItem *item = ui.item(objectName);
    return item ? item->property("text").toString() : QString();
}

Onboarding *flowOf(const UiHarness &ui)
{
    return ui.item(QStringLiteral("onboardingView"))->property("flow").value<Onboarding *>();
}

} // namespace

class TestOnboarding : public QObject {
    Q_OBJECT
private slots:
    void firstLaunchShowsTheFirstPage();
    void refusedThenGrantedMicrophone();
    void pagesInOrderThenMainScreenForGood();
    void advanceStopsAtTheLastPage();
};

void TestOnboarding::firstLaunchShowsTheFirstPage()
{
    UiHarness ui;
    ui.platform.settings().remove(settingskeys::isFirstLaunch);
    QVERIFY(ui.load(QString()));
    QVERIFY(UiHarness::isShown(ui.item(QStringLiteral("onboardingView"))));
    QCOMPARE(textOf(ui, QStringLiteral("onboardingTitle")), QStringLiteral("Voice to Text"));
    QCOMPARE(textOf(ui, QStringLiteral("onboardingButton")), QStringLiteral("Enable Microphone"));
    QVERIFY(ui.item(QStringLiteral("voiceToTextAnimation")));
    QVERIFY(!ui.item(QStringLiteral("contentView")));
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
    ConsoleCapture console;

    ui.click(ui.item(QStringLiteral("onboardingButton")));
    QTRY_COMPARE(ui.platform.microphone.requests, 1);
    QTRY_VERIFY(console.contains(QStringLiteral("Microphone permission denied")));
    QCOMPARE(flow->currentPage(), 0);
    QVERIFY(!flow->microphonePermissionGranted());
    QCOMPARE(textOf(ui, QStringLiteral("onboardingTitle")), QStringLiteral("Voice to Text"));

    ui.platform.microphone.grant = true;
    console.clear();
    ui.click(ui.item(QStringLiteral("onboardingButton")));
    QTRY_COMPARE(flow->currentPage(), 1);
    QCOMPARE(ui.platform.microphone.requests, 2);
    QVERIFY(flow->microphonePermissionGranted());
    QVERIFY(console.lines().isEmpty());
    QTRY_COMPARE(textOf(ui, QStringLiteral("onboardingTitle")),
                 QStringLiteral("Expression Polish"));
    QCOMPARE(textOf(ui, QStringLiteral("onboardingButton")), QStringLiteral("Next"));
}

void TestOnboarding::pagesInOrderThenMainScreenForGood()
{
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
    QTRY_VERIFY(ui.item(QStringLiteral("contentView")));
    QVERIFY(!ui.item(QStringLiteral("onboardingView")));
    QCOMPARE(ui.platform.settings().boolValue(settingskeys::isFirstLaunch), false);
    QCOMPARE(ui.platform.analytics.events, QStringList{QStringLiteral("app_open")});
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));

    // The flag is on disk, and a new window starts on the main screen.
    FileSettingsStore onDisk(ui.platform.settingsFolder());
    QCOMPARE(onDisk.boolValue(settingskeys::isFirstLaunch), false);
    QVERIFY(ui.load(QString()));
    QVERIFY(ui.item(QStringLiteral("contentView")));
    QVERIFY(!ui.item(QStringLiteral("onboardingView")));
}

void TestOnboarding::advanceStopsAtTheLastPage()
{
    FakeMicrophonePermission microphone;
    Onboarding flow(&microphone);
    QSignalSpy pages(&flow, &Onboarding::currentPageChanged);
    for (int i = 0; i < 5; ++i)
        flow.advance();
    QCOMPARE(flow.currentPage(), 2);
    QCOMPARE(pages.count(), 2);
    // Finishing without the app's entry changes nothing and does not crash.
    flow.finish();
    QCOMPARE(flow.currentPage(), 2);
}

QTEST_MAIN(TestOnboarding)
#include "test_settings_onboarding.moc"

// The settings screen as a user meets it: the real QML on a real WhisperState (temporary home),
// pushed by the main screen, driven by clicks and keys through the window.
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "ui/settings/settingsscreen.h"
#include "ui/uiharness.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

SettingsScreen *screenOf(const UiHarness &ui)
{
    // Reaches the C++ screen object behind the QML page through the page's "screen" property, so a
    // test can check what the screen holds rather than only what the QML shows.
    return ui.item(QStringLiteral("settingsPage"))->property("screen").value<SettingsScreen *>();
}

// Loads the window with the settings pushed, and waits for the push to settle.
bool loadSettings(UiHarness &ui)
{
    // The "settings" start pushes the settings page onto the navigation stack; false here means
    // the window did not load.
    if (!ui.load(QStringLiteral("settings")))
        return false;
    QQuickItem *stack = ui.item(QStringLiteral("navigationStack"));
    // The stack reports busy while the push transition runs, and items still moving would make a
    // click land on the wrong spot; false comes back when the stack is missing or qWaitFor gives
    // up before the transition ends.
    return stack && QTest::qWaitFor([&] { return !stack->property("busy").toBool(); });
}

bool shown(const UiHarness &ui, const QString &objectName)
{
    return UiHarness::isShown(ui.item(objectName));
}

// Brings an item of the form into view, so that a click lands on it.
void scrollTo(const UiHarness &ui, QQuickItem *item)
{
    QQuickItem *form = ui.item(QStringLiteral("settingsForm"));
    QQuickItem *content = form->property("contentItem").value<QQuickItem *>();
    const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
    // The furthest the form can scroll; for content shorter than the view this is 0, so the form
    // never scrolls past its ends.
    const qreal maxY = qMax(0.0, form->property("contentHeight").toReal() - form->height());
    // Puts the item a third of the way down the view, clamped to the scroll range. Example: view
    // height 600, content height 2000, item at y 1000 gives maxY 1400 and contentY 1000 - 200 =
    // 800; an item at y 100 gives -100, clamped to 0.
    form->setProperty("contentY", qBound(0.0, y - form->height() / 3, maxY));
    // Lets the form lay out at its new offset before the caller maps the item's position for a
    // click.
    QCoreApplication::processEvents();
}

void clickSwitch(const UiHarness &ui, const QString &toggleName)
{
    // The click goes to the row's inner "control" item, the switch itself, so that the switch
    // toggles.
    QQuickItem *control = ui.item(toggleName)->property("control").value<QQuickItem *>();
    QVERIFY(control);
    scrollTo(ui, control);
    ui.click(control);
}

QString iconOf(const UiHarness &ui, const QString &objectName)
{
    // The icon items name their symbol through a "name" property, which is what the tests compare.
    return ui.item(objectName)->property("name").toString();
}

} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT
private slots:
    void configOpensTheScreenWithoutWarnings();
    void rowsFollowTheModes();
    void answerRowsInChineseLocales_data();
    void answerRowsInChineseLocales();
    void voiceToggles_data();
    void voiceToggles();
    void switchesApplyTheirRules();
    void toggleIconsFollowTheValue();
    void clearAllCancelThenConfirm();
    void targetLanguageIsSharedByBothPickers();
    void nativeLanguagePicker();
    void languageListByMouse_data();
    void languageListByMouse();
    void speakerLookAfterTwoTaps();
    void answerExampleExpandsAndCollapses();
    void reviewThisApp();
};

void TestSettingsScreen::configOpensTheScreenWithoutWarnings()
{
    UiHarness ui;
    QVERIFY(ui.load(QStringLiteral("main")));
    // Before the tap on the config button no settings page exists; the main screen creates it when
    // it pushes it.
    QVERIFY(!ui.item(QStringLiteral("settingsPage")));
    ui.click(ui.item(QStringLiteral("configButton")));
    QTRY_VERIFY(shown(ui, QStringLiteral("settingsPage")));
    QCOMPARE(iconOf(ui, QStringLiteral("clearAllIcon")), QStringLiteral("trash.fill"));
    // The harness collects QML warnings from loading and pushing; the whole list is printed if any
    // appear.
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));
}

void TestSettingsScreen::rowsFollowTheModes()
{
    UiHarness ui;
    QVERIFY(loadSettings(ui));
    WhisperState *state = ui.state();
    // With a fresh store, the examples and blocks of every optional mode start hidden, while the
    // sample row and the answer mode toggle are shown.
    const QStringList examples{"hashtagExample", "expressionPolishExample", "autoTranslateBlock",
                               "interpretationBlock"};
    for (const QString &name : examples)
        QVERIFY2(!shown(ui, name), qPrintable(name));
    QVERIFY(shown(ui, QStringLiteral("sampleRow")));
    QVERIFY(shown(ui, QStringLiteral("answerModeToggle")));

    // The state setters are called directly, and each visibility check follows at once with no
    // wait, so the rows must follow the state through bindings in the same turn.
    state->setNoteHashTag(true);
    QVERIFY(shown(ui, QStringLiteral("hashtagExample")));
    state->setImproveExpression(true);
    QVERIFY(shown(ui, QStringLiteral("expressionPolishExample")));
    state->setAutoTranslate(true);
    QVERIFY(shown(ui, QStringLiteral("autoTranslateBlock")));
    QVERIFY(shown(ui, QStringLiteral("autoTranslateExample")));
    state->setVoiceInterpretation(true);
    QVERIFY(shown(ui, QStringLiteral("interpretationBlock")));
    state->setNoteHashTag(false);
    QVERIFY(!shown(ui, QStringLiteral("hashtagExample")));
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join(u'\n')));
}

void TestSettingsScreen::answerRowsInChineseLocales_data()
{
    QTest::addColumn<QLocale>("device");
    QTest::addColumn<bool>("answerRows");
    // Both Chinese scripts hide the answer rows, while Japanese and English show them.
    QTest::newRow("simplified Chinese") << QLocale(QStringLiteral("zh-Hans-CN")) << false;
    QTest::newRow("traditional Chinese") << QLocale(QStringLiteral("zh-Hant-TW")) << false;
    QTest::newRow("Japanese") << QLocale(QStringLiteral("ja_JP")) << true;
    QTest::newRow("English") << QLocale(QStringLiteral("en_US")) << true;
}

void TestSettingsScreen::answerRowsInChineseLocales()
{
    QFETCH(QLocale, device);
    QFETCH(bool, answerRows);
    UiHarness ui;
    ui.platform.locale.device = device;
    // Answer mode is stored as on before the load, so any hidden row here comes from the device
    // locale and not from the mode being off.
    ui.platform.settings().setBool(settingskeys::answerMode, true);
    QVERIFY(loadSettings(ui));
    QCOMPARE(shown(ui, QStringLiteral("answerModeToggle")), answerRows);
    QCOMPARE(shown(ui, QStringLiteral("answerExample")), answerRows);
    // The interpretation toggle stays visible in every locale of the table.
    QVERIFY(shown(ui, QStringLiteral("interpretationToggle")));
    // Hiding the row leaves the stored mode as it was.
    QVERIFY(ui.state()->answerMode());
}

void TestSettingsScreen::voiceToggles_data()
{
    QTest::addColumn<bool>("archiveSound");
    QTest::newRow("archiving") << true;
    QTest::newRow("not archiving") << false;
}

void TestSettingsScreen::voiceToggles()
{
    QFETCH(bool, archiveSound);
    UiHarness ui;
    // Both blocks open at once, as a store written elsewhere may have them.
    ui.platform.settings().setBool(settingskeys::autoTranslate, true);
    // Turning both keys on in the store skips the switch rules, which might not let both be on at
    // once.
    ui.platform.settings().setBool(settingskeys::voiceInterpretation, true);
    ui.platform.settings().setBool(settingskeys::archiveSound, archiveSound);
    QVERIFY(loadSettings(ui));
    QVERIFY(shown(ui, QStringLiteral("autoTranslateLanguagePicker")));
    QVERIFY(shown(ui, QStringLiteral("autoTranslateExample")));
    // The voice toggle of the Auto Translate block appears only when sound archiving is on; the
    // one of the interpretation block is shown either way.
    QCOMPARE(shown(ui, QStringLiteral("autoTranslateVoiceToggle")), archiveSound);
    QVERIFY(shown(ui, QStringLiteral("interpretationVoiceToggle")));

    // Row V: the label follows the voice.
    QQuickItem *label = ui.item(QStringLiteral("interpretationVoiceToggle"))
                            ->property("label")
                            .value<QQuickItem *>();
    // A fresh store speaks with the female voice; one click on the switch moves both the state and
    // the label to the male voice.
    QCOMPARE(label->property("text").toString(), QStringLiteral("Female Voice"));
    clickSwitch(ui, QStringLiteral("interpretationVoiceToggle"));
    QVERIFY(!ui.state()->voiceFromFemale());
    QCOMPARE(label->property("text").toString(), QStringLiteral("Male Voice"));
}

void TestSettingsScreen::switchesApplyTheirRules()
{
    UiHarness ui;
    QVERIFY(loadSettings(ui));
    WhisperState *state = ui.state();

    // The clicks build on one another: each step starts from the state the previous clicks left,
    // so reordering them changes what each check sees.
    clickSwitch(ui, QStringLiteral("expressionPolishToggle"));
    QVERIFY(state->improveExpression());
    clickSwitch(ui, QStringLiteral("hashtagToggle"));
    QVERIFY(state->noteHashTag());
    // Turning the hashtag switch on turned expression polish off, the rule marked R3.
    QVERIFY(!state->improveExpression()); // R3
    QVERIFY(shown(ui, QStringLiteral("hashtagExample")));
    QVERIFY(!shown(ui, QStringLiteral("expressionPolishExample")));

    clickSwitch(ui, QStringLiteral("interpretationToggle"));
    QVERIFY(state->voiceInterpretation());
    QVERIFY(!state->noteHashTag()); // R7
    // Turning interpretation on also switched sound playing and archiving on, which the archive
    // step below relies on.
    QVERIFY(state->playSound());
    QVERIFY(state->archiveSound());

    clickSwitch(ui, QStringLiteral("archiveSoundToggle"));
    QVERIFY(!state->archiveSound());
    QVERIFY(!state->playSound()); // R2
    // The play switch shows off as well, so the control follows the state that rule R2 changed and
    // not only its own click.
    QCOMPARE(ui.item(QStringLiteral("playSoundToggle"))
                 ->property("control")
                 .value<QQuickItem *>()
                 ->property("checked")
                 .toBool(),
             false);

    clickSwitch(ui, QStringLiteral("answerModeToggle"));
    QVERIFY(state->answerMode());
    // Answer mode turned interpretation off (R6), and its block hides with it.
    QVERIFY(!state->voiceInterpretation()); // R6
    QVERIFY(!shown(ui, QStringLiteral("interpretationBlock")));
}

void TestSettingsScreen::toggleIconsFollowTheValue()
{
    UiHarness ui;
    QVERIFY(loadSettings(ui));
    QQuickItem *play = ui.item(QStringLiteral("playSoundToggle"));
    // The symbol follows the value whether the value changes by a click or by a state setter, as
    // the archive and flag checks below show.
    QCOMPARE(play->property("symbol").toString(), QStringLiteral("speaker.slash.fill"));
    clickSwitch(ui, QStringLiteral("playSoundToggle"));
    QCOMPARE(play->property("symbol").toString(), QStringLiteral("speaker.fill"));
    QQuickItem *archive = ui.item(QStringLiteral("archiveSoundToggle"));
    QCOMPARE(archive->property("symbol").toString(), QStringLiteral("archivebox.fill"));
    ui.state()->setArchiveSound(false);
    QCOMPARE(archive->property("symbol").toString(), QStringLiteral("archivebox"));
    QQuickItem *flag = ui.item(QStringLiteral("interpretationToggle"));
    QCOMPARE(flag->property("symbol").toString(), QStringLiteral("flag"));
    ui.state()->setVoiceInterpretation(true);
    QCOMPARE(flag->property("symbol").toString(), QStringLiteral("flag.checkered"));
}

void TestSettingsScreen::clearAllCancelThenConfirm()
{
    UiHarness ui;
    // The recording sits in the documents folder, where the notes expect their audio to be.
    QTemporaryFile audio(ui.platform.documentsFolder() + QStringLiteral("/XXXXXX.wav"));
    // The folder is created first, because in the temporary home it may not exist yet and the file
    // would fail to open.
    QVERIFY(QDir().mkpath(ui.platform.documentsFolder()));
    QVERIFY(audio.open());
    // Without this the QTemporaryFile would delete the file when it goes out of scope; here only
    // the app could remove it, so the existence check below tests the app.
    audio.setAutoRemove(false);
    const QString audioName = QFileInfo(audio.fileName()).fileName();
    // The second note carries the recording's file name, so clearing the notes has a recording
    // that it could delete.
    ui.storeNotes({makeNote("first", "2026-12-01 10:00"),
                   makeNote("second", "2026-12-02 10:00", std::nullopt, audioName)});
    QVERIFY(loadSettings(ui));
    // The notes reach the state after some event processing, so the count is polled until it
    // reaches 2.
    QTRY_COMPARE(ui.state()->messageCount(), 2);

    QQuickItem *dialog = ui.item(QStringLiteral("clearAllDialog"));
    // The dialog may not exist yet, or may exist hidden, until the first click on the row.
    QVERIFY(dialog == nullptr || !dialog->isVisible());
    ui.click(ui.item(QStringLiteral("clearAllRow")));
    // A click on the row switches the icon from the filled trash to the outline, which stays
    // through both cancel and confirm.
    QCOMPARE(iconOf(ui, QStringLiteral("clearAllIcon")), QStringLiteral("trash"));
    // The dialog is found as a plain object among the window's children and read only through its
    // properties.
    QObject *popup = ui.quickWindow()->findChild<QObject *>(QStringLiteral("clearAllDialog"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    QCOMPARE(popup->property("title").toString(), QStringLiteral("Clear All Messages?"));

    ui.click(ui.item(QStringLiteral("clearAllCancelButton")));
    // Polled, since the popup closes over several frames.
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(ui.state()->messageCount(), 2);
    QCOMPARE(iconOf(ui, QStringLiteral("clearAllIcon")), QStringLiteral("trash"));

    ui.click(ui.item(QStringLiteral("clearAllRow")));
    QTRY_VERIFY(popup->property("opened").toBool());
    ui.click(ui.item(QStringLiteral("clearAllConfirmButton")));
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(ui.state()->messageCount(), 0);
    QCOMPARE(iconOf(ui, QStringLiteral("clearAllIcon")), QStringLiteral("trash"));
    // The recording stays on disk; the empty list is what the next launch reads.
    QVERIFY(QFileInfo::exists(audio.fileName()));
    // Reopening the store and building a second state from the same context reads what was written
    // to disk, as a new launch would.
    ui.platform.reopenSettings();
    WhisperState later(ui.platform.context());
    // Gives the new state's loading time to finish before its count is read.
    QTest::qWait(20);
    QCOMPARE(later.messageCount(), 0);
}

void TestSettingsScreen::targetLanguageIsSharedByBothPickers()
{
    UiHarness ui;
    // Both blocks on, so both language pickers exist at once.
    ui.platform.settings().setBool(settingskeys::autoTranslate, true);
    ui.platform.settings().setBool(settingskeys::voiceInterpretation, true);
    QVERIFY(loadSettings(ui));
    auto box = [&](const QString &picker) {
        return ui.item(picker)->property("control").value<QQuickItem *>();
    };
    QQuickItem *translateBox = box(QStringLiteral("autoTranslateLanguagePicker"));
    QQuickItem *interpretBox = box(QStringLiteral("interpretationLanguagePicker"));
    QCOMPARE(translateBox->property("currentText").toString(), QStringLiteral("English"));

    // Down in the Auto Translate picker: the next language of the catalogue.
    scrollTo(ui, translateBox);
    translateBox->forceActiveFocus();
    // Down moves one step through the catalogue: from English to Chinese here, and from Chinese to
    // Spanish below.
    QTest::keyClick(ui.quickWindow(), Qt::Key_Down);
    QCOMPARE(ui.state()->foreignLanguage(), Language::Chinese);
    // The other picker shows the new choice at once, because both read the same foreign language
    // from the state.
    QCOMPARE(interpretBox->property("currentText").toString(), QStringLiteral("Chinese"));

    scrollTo(ui, interpretBox);
    interpretBox->forceActiveFocus();
    QTest::keyClick(ui.quickWindow(), Qt::Key_Down);
    QCOMPARE(ui.state()->foreignLanguage(), Language::Spanish);
    QCOMPARE(translateBox->property("currentText").toString(), QStringLiteral("Spanish"));
    // The screen hands its choice to the QML as a display name, not as a Language value.
    QCOMPARE(screenOf(ui)->foreignLanguage(), QStringLiteral("Spanish"));

    // A write from elsewhere shows in both.
    ui.state()->setForeignLanguage(Language::Finnish);
    QCOMPARE(translateBox->property("currentText").toString(), QStringLiteral("Finnish"));
    QCOMPARE(interpretBox->property("currentText").toString(), QStringLiteral("Finnish"));
}

void TestSettingsScreen::nativeLanguagePicker()
{
    UiHarness ui;
    ui.platform.settings().setString(settingskeys::nativeLanguage, QStringLiteral("Japanese"));
    QVERIFY(loadSettings(ui));
    QQuickItem *box =
        ui.item(QStringLiteral("nativeLanguagePicker"))->property("control").value<QQuickItem *>();
    // The list holds 22 languages, the same count the mouse test checks in the popup.
    QCOMPARE(box->property("count").toInt(), 22);
    QCOMPARE(box->property("currentText").toString(), QStringLiteral("Japanese"));
    box->forceActiveFocus();
    // Up from Japanese lands on German, so German is the entry just before Japanese.
    QTest::keyClick(ui.quickWindow(), Qt::Key_Up);
    QCOMPARE(ui.state()->nativeLanguage(), Language::German);
}

void TestSettingsScreen::languageListByMouse_data()
{
    QTest::addColumn<QString>("picker");
    // The auto translate and interpretation rows both land in the foreign language key, the native
    // row in its own.
    QTest::addColumn<QString>("stored"); // the setting the choice lands in
    QTest::newRow("native") << "nativeLanguagePicker" << QString(settingskeys::nativeLanguage);
    QTest::newRow("auto translate")
        << "autoTranslateLanguagePicker" << QString(settingskeys::foreignLanguage);
    QTest::newRow("interpretation")
        << "interpretationLanguagePicker" << QString(settingskeys::foreignLanguage);
}

// A click on the row (on its title, away from the value) opens the list of names; a typed
// letter moves to a name; a click on a name stores it.
void TestSettingsScreen::languageListByMouse()
{
    QFETCH(QString, picker);
    QFETCH(QString, stored);
    UiHarness ui;
    ui.platform.settings().setBool(settingskeys::autoTranslate, true);
    ui.platform.settings().setBool(settingskeys::voiceInterpretation, true);
    ui.platform.settings().setString(settingskeys::nativeLanguage, QStringLiteral("Japanese"));
    QVERIFY(loadSettings(ui));
    QQuickItem *row = ui.item(picker);
    scrollTo(ui, row);
    // 40 pixels in from the left at mid height lands on the row's title, away from the value shown
    // on the right.
    const QPointF title = row->mapToScene(QPointF(40, row->height() / 2));
    QTest::mouseClick(ui.quickWindow(), Qt::LeftButton, {}, title.toPoint());

    // The row exposes its popup through a "list" property.
    QObject *popup = row->property("list").value<QObject *>();
    QTRY_VERIFY(popup->property("opened").toBool());
    QQuickItem *list = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(list);
    QCOMPARE(list->objectName(), QStringLiteral("languageList"));
    QCOMPARE(list->property("count").toInt(), 22);
    // Wide enough for the widest name, and inside the window.
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &name : SettingsScreen::languageNames())
        widest = qMax(widest, metrics.horizontalAdvance(name));
    const qreal listWidth = list->width();
    QVERIFY2(listWidth >= widest + 18,
             qPrintable(QStringLiteral("%1 < %2").arg(listWidth).arg(widest)));
    const QPointF left = list->mapToScene(QPointF(0, 0));
    // Both edges of the list must lie within the window.
    QVERIFY(left.x() >= 0 && left.x() + listWidth <= ui.quickWindow()->width());
    // Scrollable: 22 rows do not fit at once.
    QVERIFY(list->property("contentHeight").toReal() > list->height());

    // The current language is marked, and only it.
    const QString current =
        row->property("control").value<QQuickItem *>()->property("currentText").toString();
    // The delegates are created after the popup opens, so the test waits until some marks exist.
    QTRY_VERIFY(!ui.items(QStringLiteral("currentMark")).isEmpty());
    int marked = 0;
    for (QQuickItem *mark : ui.items(QStringLiteral("currentMark"))) {
        if (!mark->isVisible())
            continue;
        ++marked;
        // A mark's grandparent is the delegate that holds the language name as modelData.
        QCOMPARE(mark->parentItem()->parentItem()->property("modelData").toString(), current);
    }
    QCOMPARE(marked, 1);

    // Type-ahead: "P" moves to Portuguese (after Polish, if that comes first).
    QQuickItem *box = row->property("control").value<QQuickItem *>();
    // The key goes to the window, and the open popup receives it.
    QTest::keyClick(ui.quickWindow(), Qt::Key_P);
    QTRY_VERIFY(box->property("highlightedIndex").toInt() >= 0);
    const int highlighted = box->property("highlightedIndex").toInt();
    // highlightedIndex indexes languageNames(), and the same index is used with languages()
    // further down, so the two lists share one order.
    const QString chosen = SettingsScreen::languageNames().at(highlighted);
    QVERIFY2(chosen.startsWith(u'P'), qPrintable(chosen));

    // A click on that name stores it.
    QQuickItem *entry = nullptr;
    // QTRY retries the scan until the chosen entry is created and shown; if several match, the
    // last match found is kept.
    QTRY_VERIFY([&] {
        for (QQuickItem *e : ui.items(QStringLiteral("languageEntry")))
            if (e->property("modelData").toString() == chosen && UiHarness::isShown(e))
                entry = e;
        return entry != nullptr;
    }());
    // A short wait lets the list finish moving to the entry before the click.
    QTest::qWait(50);
    ui.click(entry);
    QTRY_VERIFY(!popup->property("visible").toBool());
    // The store holds the entry of languages() while the box shows the name from languageNames(),
    // both at the same index.
    QCOMPARE(ui.platform.settings().stringValue(stored),
             SettingsScreen::languages().at(highlighted));
    QCOMPARE(box->property("currentText").toString(), chosen);
}

void TestSettingsScreen::speakerLookAfterTwoTaps()
{
    UiHarness ui;
    QTemporaryDir sounds;
    // Each fake sound file holds only an ID3 header and is registered as a resource, so a tap can
    // resolve it; the fake players record the paths they are given.
    for (const char *name : {"en2es.mp3", "en2esman.mp3"}) {
        QFile file(sounds.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID3");
        ui.platform.resources.files.insert(QLatin1String(name), file.fileName());
    }
    QVERIFY(loadSettings(ui));
    // The real one-second look, with the taps half a second apart.
    SettingsScreen *screen = screenOf(ui);
    // The reset interval is read from the screen so the timing checks below rest on the real
    // one-second value.
    QCOMPARE(screen->property("speakerResetInterval").toInt(), 1000);
    QQuickItem *speaker = ui.item(QStringLiteral("sampleSpeaker"));
    scrollTo(ui, speaker);
    QCOMPARE(iconOf(ui, QStringLiteral("sampleSpeakerIcon")), QStringLiteral("speaker.wave.2"));

    // Started before the tap, so the screen's one-second timer never starts ahead of it.
    QElapsedTimer sinceFirstTap;
    // Starting the clock before the click means the elapsed time is never shorter than the
    // screen's timer, so the lower bound of 1000 ms holds.
    sinceFirstTap.start();
    ui.click(speaker);
    QCOMPARE(iconOf(ui, QStringLiteral("sampleSpeakerIcon")),
             QStringLiteral("speaker.wave.2.fill"));
    // Switching to the male voice between the taps makes the second tap play the second file.
    ui.state()->setVoiceFromFemale(false);
    QTest::qWait(500);
    const qint64 secondTapAt = sinceFirstTap.elapsed();
    ui.click(speaker);
    QCOMPARE(iconOf(ui, QStringLiteral("sampleSpeakerIcon")),
             QStringLiteral("speaker.wave.2.fill"));

    // Each tap played its own voice.
    QCOMPARE(ui.platform.players.files,
             (QStringList{ui.platform.resources.files.value("en2es.mp3"),
                          ui.platform.resources.files.value("en2esman.mp3")}));

    // Back to the outline once the first tap's time is up, not postponed by the second tap.
    QSignalSpy reset(screen, &SettingsScreen::tapToPlaySoundChanged);
    // The first change after the taps is the reset back to the outline icon; two seconds leave
    // room above the one-second interval.
    QVERIFY(reset.wait(2000));
    const qint64 resetAt = sinceFirstTap.elapsed();
    QCOMPARE(iconOf(ui, QStringLiteral("sampleSpeakerIcon")), QStringLiteral("speaker.wave.2"));
    // Example: a second tap at 505 ms requires the reset between 1000 ms and 1505 ms; a reset
    // restarted by the second tap would come at 1505 ms or later and fail.
    QVERIFY2(
        resetAt >= 1000 && resetAt < secondTapAt + 1000,
        qPrintable(
            QStringLiteral("reset at %1 ms, second tap at %2 ms").arg(resetAt).arg(secondTapAt)));
    // The second tap's own reset changes nothing visible.
    QVERIFY(!reset.wait(700));
    // The second tap's own reset emits nothing within 700 ms, and the icon stays on the outline.
    QCOMPARE(iconOf(ui, QStringLiteral("sampleSpeakerIcon")), QStringLiteral("speaker.wave.2"));
}

void TestSettingsScreen::answerExampleExpandsAndCollapses()
{
    UiHarness ui;
    QVERIFY(loadSettings(ui));
    QQuickItem *example = ui.item(QStringLiteral("answerExample"));
    // The example exposes its answer text item through a "resultItem" property.
    QQuickItem *answer = example->property("resultItem").value<QQuickItem *>();
    QVERIFY(answer->property("text").toString().startsWith(QLatin1String("Woodstock")));
    // Collapsed, the answer shows four lines and is cut off.
    QCOMPARE(answer->property("lineCount").toInt(), 4);
    QVERIFY(answer->property("truncated").toBool());

    scrollTo(ui, answer);
    ui.click(answer);
    // The expanded flag on the screen changes at once with the click; only the layout waits for
    // the next frame.
    QVERIFY(screenOf(ui)->isQAMessageExpanded());
    // The layout gives the text its new height on the next frame.
    QTRY_VERIFY(answer->property("lineCount").toInt() > 4);
    QTRY_VERIFY(!answer->property("truncated").toBool());

    // Scrolled again, since the longer text moved the answer within the form.
    scrollTo(ui, answer);
    ui.click(answer);
    QVERIFY(!screenOf(ui)->isQAMessageExpanded());
    // Collapsing restores the four lines and the cut-off text.
    QTRY_COMPARE(answer->property("lineCount").toInt(), 4);
    QVERIFY(answer->property("truncated").toBool());
}

void TestSettingsScreen::reviewThisApp()
{
    UiHarness ui;
    QVERIFY(loadSettings(ui));
    QQuickItem *row = ui.item(QStringLiteral("reviewRow"));
    scrollTo(ui, row);
    ui.click(row);
    // One click on the row makes exactly one review request to the harness.
    QCOMPARE(ui.review.requests, 1);
}

QTEST_MAIN(TestSettingsScreen)
#include "test_settings_screen.moc"

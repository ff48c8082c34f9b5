// The main screen as a user meets it: the real QML on a real WhisperState (temporary home),
// driven by clicks through the window and read back from item properties and the state.
#include "audio/wavwriter.h"
#include "core/failurenotices.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "support/consolecapture.h"
#include "ui/common/palette.h"
#include "ui/common/symbols.h"
#include "ui/datacolumn.h"
#include "ui/main/notebubble.h"
#include "ui/main/notescreen.h"
#include "ui/main/typingdots.h"
#include "ui/uiharness.h"

#include <QFontInfo>
#include <QQuickWindow>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

// Symbol icons carry their glyph as their text property, so tests compare it against
// Symbols::glyph for a symbol name.
QString glyphOf(const QQuickItem *symbolIcon)
{
    return symbolIcon->property("text").toString();
}

// Reads the item's current color property. An animated colour changes over time, so callers that
// follow a change wait with QTRY.
QColor colourOf(const QQuickItem *item)
{
    return item->property("color").value<QColor>();
}

// A visible text item showing exactly this text anywhere in the window, popups included.
QQuickItem *shownText(QQuickItem *root, const QString &text)
{
    // Depth-first over childItems: the first item whose text matches and that isShown reports as
    // visible is returned, and a hidden match does not stop the search.
    if (root->property("text").toString() == text && UiHarness::isShown(root))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = shownText(child, text))
            return found;
    return nullptr;
}

// Formats the item's scene rectangle for failure messages; for example, a box at 10,20 of size 30
// by 40 gives "10,20 30x40".
QString rectText(const QQuickItem *item)
{
    const QRectF box = item->mapRectToScene(item->boundingRect());
    return QStringLiteral("%1,%2 %3x%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// Half-scale sine, long enough for any recording of a test.
QString loudSource(const QString &folder)
{
    // The buffer holds 128,000 16-bit samples. At the 16,000 samples per second the sine is
    // computed for, that is eight seconds; the amplitude of 16000 is about half of the 16-bit
    // range.
    QByteArray pcm(16000 * 2 * 8, Qt::Uninitialized);
    // Each pass writes one little-endian sample at byte 2*i, so the loop runs over half the byte
    // count.
    for (int i = 0; i < pcm.size() / 2; ++i)
        qToLittleEndian<qint16>(qint16(16000 * std::sin(2 * M_PI * 300 * i / 16000.0)),
                                pcm.data() + 2 * i);
    // The file always gets the same name in the given folder, so a second call in the same folder
    // replaces the first.
    const QString path = QDir(folder).filePath(QStringLiteral("loud.wav"));
    WavWriter::writeFile(path, WavFormat{}, pcm);
    return path;
}

// The NoteScreen is reached through the "screen" property of memosView. A missing or wrongly typed
// value gives a null pointer, which the callers do not check.
NoteScreen *screenOf(const UiHarness &ui)
{
    return ui.item(QStringLiteral("memosView"))->property("screen").value<NoteScreen *>();
}

// Texts run from "note 0" to "note 4", and each is dated a day after the one before it. In a
// newest-first list, "note 4" is on top and "note 0" at the bottom.
QList<Message> fiveNotes()
{
    QList<Message> notes;
    for (int i = 0; i < 5; ++i)
        notes << makeNote(QStringLiteral("note %1").arg(i),
                          QStringLiteral("2026-12-0%1 10:00").arg(i + 1));
    return notes;
}

} // namespace

class TestMainScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadsWithoutWarningsAndLogsAppOpen();
    void emptyListShowsOnlyThePicture();
    void recordControlLooks_data();
    void recordControlLooks();
    void timeLimitTip_data();
    void timeLimitTip();
    void hiddenTipStaysHidden();
    void navigationBarHiddenWhileNotesAreSelected();
    void recordControlHiddenWhileSearchFieldHasFocus();
    void recordTapClosesTheSearch();
    void closedSearchSaysItStillFilters();
    void listIsNewestFirstAndFiltersAsTyped();
    void tagTapFiltersTheList();
    void batchCopyThroughTheSelectionBar();
    void batchDeleteRemovesExactlyTheSelection();
    void reviewPromptRequestedOnceForTwoNotifications();
    void typingIndicatorWhileProcessing();
    void processingStaysVisibleWhileNotesAreSelected();
    void titleClearOfTrailingItemsAtMinimumWidth_data();
    void titleClearOfTrailingItemsAtMinimumWidth();
    void recordingShowsTimeLevelAndToolTip();
    void failureMessagesTakeTheirOwnPlace();
    void newNoteIsCopiedThenTagged();
    void playControlLooks();
    void configPushesTheSettingsPage();
    void keyboardOpensAndClosesSearch();
    void keyboardCopiesAndAsksBeforeDeleting();
    void contextMenuDeletesOneNote();
    void swipe_data();
    void swipe();
};

// Runs before every test function. It sets the copied-state duration that
// newNoteIsCopiedThenTagged waits on to a short value, so the button's return to "Copy" comes well
// within QTRY's wait.
void TestMainScreen::init()
{
    NoteBubble::setDefaultCopiedDuration(150);
}

void TestMainScreen::loadsWithoutWarningsAndLogsAppOpen()
{
    UiHarness ui;
    // Notes are stored before load, so the state reads them at startup; the second note's text
    // holds the separator and a tag.
    ui.storeNotes(
        {makeNote("first note", "2026-12-01 10:00"),
         makeNote("transcript-------result", "2026-12-02 10:00", QStringList{"work"}, "a.wav")});
    QVERIFY(ui.load());
    // The message count is right as soon as load returns, while the rows appear later, which is
    // why only the row count is awaited.
    QCOMPARE(ui.state()->messageCount(), 2);
    QTRY_COMPARE(ui.noteRows().size(), 2);
    QVERIFY2(ui.warnings().isEmpty(), qPrintable(ui.warnings().join('\n')));
    // Comparing whole lists means loading logs exactly one analytics event.
    QCOMPARE(ui.platform.analytics.events, QStringList{"app_open"});
    // The main screen is always dark.
    QCOMPARE(ui.quickWindow()->color(), AppPalette::named("bgBlack", true));
}

void TestMainScreen::emptyListShowsOnlyThePicture()
{
    UiHarness ui;
    QVERIFY(ui.load());
    // Setting a search text and a tag filter on an empty list checks that the picture still wins
    // and that no tag bar appears for a filter with no notes.
    screenOf(ui)->setSearchText(QStringLiteral("x"));
    screenOf(ui)->setSelectedHashtag(QStringLiteral("y"));
    QVERIFY(UiHarness::isShown(ui.item("emptyState")));
    QVERIFY(!UiHarness::isShown(ui.item("noteList")));
    QVERIFY(!UiHarness::isShown(ui.item("tagFilterBar")));
}

void TestMainScreen::recordControlLooks_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("colour");
    // The colours are palette names, looked up in their dark variant (the true argument) when
    // compared.
    QTest::newRow("idle") << false << "plus.circle.fill"
                          << "bgTF";
    QTest::newRow("recording") << true << "pause.circle.fill"
                               << "bgYellow";
}

void TestMainScreen::recordControlLooks()
{
    UiHarness ui;
    QVERIFY(ui.load());
    ui.state()->setIsRecording(DATA(bool, recording));
    QQuickItem *symbol = ui.item("recordSymbol");
    // The glyph is compared at once, so it switches in the same call that changes the state; only
    // the colour animates.
    QCOMPARE(glyphOf(symbol), Symbols::glyph(DATA(QString, symbol)));
    // The colour follows the spring of the change of look.
    QTRY_COMPARE(colourOf(symbol), AppPalette::named(DATA(QString, colour), true));
}

void TestMainScreen::timeLimitTip_data()
{
    QTest::addColumn<QVariant>("showTips"); // stored value, or invalid for never written
    QTest::addColumn<QVariant>("hasTapped");
    QTest::addColumn<bool>("shown");
    // The tip shows only when showTimeLimitTips was stored as true and hasTappedHidTips was not
    // stored as true.
    QTest::newRow("not wanted") << QVariant() << QVariant() << false;
    QTest::newRow("wanted") << QVariant(true) << QVariant() << true;
    QTest::newRow("wanted, dismissed before") << QVariant(true) << QVariant(true) << false;
    QTest::newRow("stored false") << QVariant(false) << QVariant(false) << false;
}

void TestMainScreen::timeLimitTip()
{
    UiHarness ui;
    // An invalid value leaves the key unwritten, so the screen meets the default a fresh install
    // has.
    if (const QVariant v = DATA(QVariant, showTips); v.isValid())
        ui.platform.settings().setBool(settingskeys::showTimeLimitTips, v.toBool());
    if (const QVariant v = DATA(QVariant, hasTapped); v.isValid())
        ui.platform.settings().setBool(settingskeys::hasTappedHidTips, v.toBool());
    QVERIFY(ui.load());
    QCOMPARE(UiHarness::isShown(ui.item("timeLimitTip")), DATA(bool, shown));
}

void TestMainScreen::hiddenTipStaysHidden()
{
    UiHarness ui;
    ui.platform.settings().setBool(settingskeys::showTimeLimitTips, true);
    QVERIFY(ui.load());
    QVERIFY(UiHarness::isShown(ui.item("timeLimitTip")));
    // The tip's light weight is drawn with a light face, not a regular one.
    QCOMPARE(QFontInfo(ui.item("hideTipButton")->property("font").value<QFont>()).styleName(),
             QStringLiteral("Light"));
    ui.click(ui.item("hideTipButton"));
    // The tip hides in the same click, and both settings are written at once.
    QVERIFY(!UiHarness::isShown(ui.item("timeLimitTip")));
    QCOMPARE(ui.platform.settings().boolValue(settingskeys::showTimeLimitTips), false);
    QCOMPARE(ui.platform.settings().boolValue(settingskeys::hasTappedHidTips), true);
    // A long recording wants the tip again; it stays dismissed.
    ui.state()->setShowTimeLimitTips(true);
    QVERIFY(!UiHarness::isShown(ui.item("timeLimitTip")));
}

void TestMainScreen::navigationBarHiddenWhileNotesAreSelected()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    QTRY_VERIFY(ui.rowWithText("note 3"));
    QVERIFY(UiHarness::isShown(ui.item("navigationBar")));
    QVERIFY(!UiHarness::isShown(ui.item("selectionBar")));

    // A single click on a row starts a selection: the navigation bar gives way to the selection
    // bar, with exactly one light haptic.
    ui.click(ui.rowWithText("note 3"));
    QTRY_VERIFY(!UiHarness::isShown(ui.item("navigationBar")));
    QVERIFY(UiHarness::isShown(ui.item("selectionBar")));
    QCOMPARE(ui.platform.haptics.lightImpacts, 1);
    QVERIFY(UiHarness::isShown(UiHarness::inBubble(ui.rowWithText("note 3"), "selectedMark")));

    // Clicking the only selected row again ends the selection and brings the navigation bar back.
    ui.click(ui.rowWithText("note 3"));
    QTRY_VERIFY(UiHarness::isShown(ui.item("navigationBar")));
    QVERIFY(!UiHarness::isShown(ui.item("selectionBar")));
}

void TestMainScreen::recordControlHiddenWhileSearchFieldHasFocus()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    ui.click(ui.item("searchToggle"));
    QTRY_VERIFY(UiHarness::isShown(ui.item("searchField")));
    QVERIFY(UiHarness::isShown(ui.item("recordControl")));
    // The record control stays while the search bar is only open and goes once the field takes
    // keyboard focus.
    ui.click(ui.item("searchField"));
    QTRY_VERIFY(ui.item("searchField")->hasActiveFocus());
    QTRY_VERIFY(!UiHarness::isShown(ui.item("recordControl")));
    ui.click(ui.item("cancelSearchButton"));
    QTRY_VERIFY(UiHarness::isShown(ui.item("recordControl")));
    // The bar leaves with a 0.2 s ease-in-out: still fading at first, then gone.
    QVERIFY(ui.item("searchBar")->opacity() > 0);
    QTRY_VERIFY(!UiHarness::isShown(ui.item("searchBar")));
}

void TestMainScreen::recordTapClosesTheSearch()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    ui.click(ui.item("searchToggle"));
    QTRY_VERIFY(UiHarness::isShown(ui.item("searchBar")));
    // The state is put into searching, so the check below shows that a record tap clears it along
    // with closing the bar.
    ui.state()->setIsSearching(true);
    ui.click(ui.item("recordButton"));
    QTRY_VERIFY(!UiHarness::isShown(ui.item("searchBar")));
    QVERIFY(!ui.state()->isSearching());
}

// A search closed with "Cancel" or Escape keeps filtering, and says so above the notes with a
// way to show them all: the notes it hides must not look deleted.
void TestMainScreen::closedSearchSaysItStillFilters()
{
    UiHarness ui;
    ui.storeNotes({makeNote("Buy milk", "2026-12-01 10:00"),
                   makeNote("call mum", "2026-12-02 10:00"),
                   makeNote("<b>milk</b> and bread", "2026-12-03 10:00")});
    QVERIFY(ui.load());
    QTRY_COMPARE(ui.noteRows().size(), 3);
    QVERIFY(!UiHarness::isShown(ui.item("searchFilterBar")));
    QTest::keyClick(ui.quickWindow(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(ui.item("searchField")->hasActiveFocus());
    // Markup typed into the field, as the field hands it over.
    screenOf(ui)->editSearch(QStringLiteral("<b>milk"));
    QTRY_COMPARE(ui.noteRows().size(), 1);
    // While the bar is open, the field itself shows the filter.
    QVERIFY(!UiHarness::isShown(ui.item("searchFilterBar")));
    // Escape closes the bar but keeps the filter: one row stays, and the filter bar appears in the
    // field's place.
    QTest::keyClick(ui.quickWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!UiHarness::isShown(ui.item("searchBar")));
    QCOMPARE(ui.noteRows().size(), 1);
    QTRY_VERIFY(UiHarness::isShown(ui.item("searchFilterBar")));
    // The typed text is shown as typed, never as markup.
    QQuickItem *label = ui.item("searchFilterText");
    QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    QVERIFY(label->property("text").toString().contains(QStringLiteral("<b>milk")));
    ui.click(ui.item("clearSearchFilterButton"));
    QTRY_COMPARE(ui.noteRows().size(), 3);
    QVERIFY(!UiHarness::isShown(ui.item("searchFilterBar")));
    // Clearing through the filter bar empties the screen's search text as well, not only the
    // visible filter.
    QCOMPARE(screenOf(ui)->searchText(), QString());
}

void TestMainScreen::listIsNewestFirstAndFiltersAsTyped()
{
    UiHarness ui;
    ui.storeNotes({makeNote("Buy MILK", "2026-12-01 10:00"),
                   makeNote("call mum", "2026-12-02 10:00"),
                   makeNote("milk and bread", "2026-12-03 10:00")});
    QVERIFY(ui.load());
    QTRY_COMPARE(ui.noteRows().size(), 3);
    // Rows are ordered by date, newest first: the latest note is first and the earliest is last.
    QCOMPARE(ui.noteRows().constFirst(), ui.rowWithText("milk and bread"));
    QCOMPARE(ui.noteRows().constLast(), ui.rowWithText("Buy MILK"));

    ui.click(ui.item("searchToggle"));
    ui.click(ui.item("searchField"));
    // Iterating a QByteArray yields its four letters without the terminator, each sent to the
    // focused field as a key click.
    for (char c : QByteArray("Milk"))
        QTest::keyClick(ui.quickWindow(), c);
    // "Milk" matches "Buy MILK" and "milk and bread" but not "call mum", so the filter ignores
    // case.
    QTRY_COMPARE(ui.noteRows().size(), 2);
    QCOMPARE(screenOf(ui)->searchText(), QStringLiteral("Milk"));
    QVERIFY(UiHarness::isShown(ui.item("clearSearchButton")));
    // "Cancel" closes the bar, the filter stays.
    ui.click(ui.item("cancelSearchButton"));
    QTRY_VERIFY(!UiHarness::isShown(ui.item("searchBar")));
    QCOMPARE(ui.noteRows().size(), 2);
    // Clearing brings every note back.
    ui.click(ui.item("searchToggle"));
    ui.click(ui.item("clearSearchButton"));
    QTRY_COMPARE(ui.noteRows().size(), 3);
}

void TestMainScreen::tagTapFiltersTheList()
{
    UiHarness ui;
    ui.storeNotes({makeNote("untagged", "2026-12-01 10:00"),
                   makeNote("trip plan", "2026-12-02 10:00", QStringList{"travel"}),
                   makeNote("other", "2026-12-03 10:00", QStringList{"work"})});
    QVERIFY(ui.load());
    QTRY_COMPARE(ui.noteRows().size(), 3);
    QQuickItem *tag = UiHarness::inBubble(ui.rowWithText("trip plan"), "tag");
    QVERIFY(tag);
    QCOMPARE(tag->property("text").toString(), QStringLiteral("#travel"));
    // The tag's own click handler takes the tap: the list filters to that tag, and no selection
    // starts.
    ui.click(tag);
    QTRY_COMPARE(ui.noteRows().size(), 1);
    QVERIFY(ui.rowWithText("trip plan"));
    QVERIFY(UiHarness::isShown(ui.item("tagFilterBar")));
    QVERIFY(!screenOf(ui)->hasSelection()); // the tag took the tap, not the row
    ui.click(ui.item("clearTagButton"));
    QTRY_COMPARE(ui.noteRows().size(), 3);
}

void TestMainScreen::batchCopyThroughTheSelectionBar()
{
    UiHarness ui;
    ui.storeNotes({makeNote("older-------A", "2026-12-01 10:00"), makeNote("B", "2026-12-02 10:00"),
                   makeNote("C", "2026-12-03 10:00")});
    QVERIFY(ui.load());
    QTRY_COMPARE(ui.noteRows().size(), 3);
    // Rows are selected newer first, yet the copy lists "A" before "B", so notes are joined in
    // date order, oldest first, with a blank line between them.
    ui.click(ui.rowWithText("B"));
    ui.click(ui.rowWithText("older-------A"));
    QTRY_VERIFY(UiHarness::isShown(ui.item("batchCopyButton")));
    ui.click(ui.item("batchCopyButton"));
    // For "older-------A" only "A" is copied; the pasteboard is checked right after the click, so
    // the copy happens in the same call.
    QCOMPARE(ui.platform.pasteboard.content, QStringLiteral("A\n\nB"));
    QTRY_VERIFY(UiHarness::isShown(ui.item("navigationBar")));
    QCOMPARE(ui.platform.haptics.successes, 1);
}

void TestMainScreen::batchDeleteRemovesExactlyTheSelection()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    QTRY_COMPARE(ui.noteRows().size(), 5);
    // Three rows that are not next to each other are selected, so deleting a contiguous range by
    // mistake would fail the comparison below.
    for (const char *text : {"note 4", "note 0", "note 2"})
        ui.click(ui.rowWithText(text));
    QCOMPARE(screenOf(ui)->selectedIds().size(), 3);
    ui.click(ui.item("batchDeleteButton"));
    QTRY_COMPARE(noteTexts(ui.state()->messages()), (QStringList{"note 1", "note 3"}));
    QTRY_COMPARE(ui.noteRows().size(), 2);
    QVERIFY(UiHarness::isShown(ui.item("navigationBar")));
}

void TestMainScreen::reviewPromptRequestedOnceForTwoNotifications()
{
    UiHarness ui;
    QVERIFY(ui.load());
    ConsoleCapture console;
    QObject *requester = ui.object("reviewRequester");
    QVERIFY(requester);
    // Through the state's notification once it has one, else through the handler itself.
    const bool hasSignal = ui.state()->metaObject()->indexOfSignal("taskFinished()") >= 0;
    for (int i = 0; i < 2; ++i)
        QVERIFY(QMetaObject::invokeMethod(
            hasSignal ? static_cast<QObject *>(ui.state()) : requester, "taskFinished"));
    // Each of the two notifications prints its line, but only one review is requested, and the
    // setting that allows another is then false.
    QCOMPARE(console.lines(), (QStringList{">>>>> received", ">>>>> received"}));
    QCOMPARE(ui.review.requests, 1);
    QCOMPARE(ui.platform.settings().boolValue(settingskeys::canPopReviewRequest), false);
}

void TestMainScreen::typingIndicatorWhileProcessing()
{
    UiHarness ui;
    QVERIFY(ui.load());
    QVERIFY(UiHarness::isShown(ui.item("productName")));
    ui.state()->setIsProcessing(true);
    QTRY_VERIFY(ui.item("typingIndicator"));
    // The product name is removed from the scene, not just hidden, while the indicator is shown.
    QVERIFY(!ui.item("productName"));
    auto *dots = ui.item("typingIndicator")->property("dots").value<TypingDots *>();
    QVERIFY(dots && dots->running());
    // The first step of each chain has run: dot 0 shrinks, dots 1 and 2 grow.
    QCOMPARE(dots->scales(), (QList<qreal>{0.4, 1.0, 1.0}));
    // On screen the dots follow: dot 0 shrinks at once, dot 1 grows after 0.15 s and dot 2
    // after 0.3 s.
    QQuickItem *dot0 = ui.item("typingDot0");
    QQuickItem *dot1 = ui.item("typingDot1");
    QQuickItem *dot2 = ui.item("typingDot2");
    // Read right away, before the delayed animations start, so dots 1 and 2 still sit at their
    // starting scales.
    QCOMPARE(dot1->scale(), 0.7);
    QCOMPARE(dot2->scale(), 0.4);
    QTRY_VERIFY(dot0->scale() < 0.9);
    QTRY_VERIFY(dot1->scale() > 0.8);
    QTRY_VERIFY(dot2->scale() > 0.5);
    ui.state()->setIsProcessing(false);
    QTRY_VERIFY(ui.item("productName"));
    QVERIFY(!ui.item("typingIndicator"));
}

void TestMainScreen::processingStaysVisibleWhileNotesAreSelected()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    QTRY_VERIFY(ui.rowWithText("note 2"));
    // Processing starts before the selection, so the indicator has to move into the selection bar
    // while the navigation bar is hidden.
    ui.state()->setIsProcessing(true);
    ui.click(ui.rowWithText("note 2"));
    QTRY_VERIFY(UiHarness::isShown(ui.item("selectionBar")));
    QVERIFY(!UiHarness::isShown(ui.item("navigationBar")));
    QTRY_VERIFY(UiHarness::isShown(ui.item("selectionProcessing")));
    ui.state()->setIsProcessing(false);
    QTRY_VERIFY(!UiHarness::isShown(ui.item("selectionProcessing")));
}

void TestMainScreen::titleClearOfTrailingItemsAtMinimumWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("processing");
    // The narrow width is used with both the name and the dots; only the wide row checks centring.
    QTest::newRow("minimum, name") << 320 << false;
    QTest::newRow("minimum, dots") << 320 << true;
    QTest::newRow("wide, name") << 560 << false;
}

void TestMainScreen::titleClearOfTrailingItemsAtMinimumWidth()
{
    UiHarness ui;
    QVERIFY(ui.load());
    const int width = DATA(int, width);
    // The window's minimum width is dropped first, so the resize to the narrow width is not
    // clamped.
    ui.quickWindow()->setMinimumWidth(0);
    ui.quickWindow()->resize(width, 640);
    ui.state()->setIsProcessing(DATA(bool, processing));
    QQuickItem *title = ui.item("titleView");
    QQuickItem *trailing = ui.item("trailingItems");
    // Waiting for the navigation bar to take the new width ensures the layout has followed the
    // resize before anything is measured.
    QTRY_COMPARE(int(ui.item("navigationBar")->width()), width);
    QTRY_VERIFY(title->width() > 0);
    const QRectF titleBox = title->mapRectToScene(title->boundingRect());
    const QRectF trailingBox = trailing->mapRectToScene(trailing->boundingRect());
    // The title has to end at least 8 pixels before the trailing items start.
    QVERIFY2(titleBox.right() + 8 <= trailingBox.left(),
             qPrintable(QStringLiteral("title ends at %1, trailing items start at %2")
                            .arg(titleBox.right())
                            .arg(trailingBox.left())));
    QVERIFY(titleBox.left() >= 0);
    // Where there is room, the title stays centred.
    if (width >= 500)
        QVERIFY(qAbs(titleBox.center().x() - width / 2.0) <= 1);
}

void TestMainScreen::recordingShowsTimeLevelAndToolTip()
{
    UiHarness ui;
    ui.platform.captureBackends.setSource(loudSource(ui.platform.root()));
    QVERIFY(ui.load());
    QQuickItem *button = ui.item("recordButton");
    QVERIFY(!UiHarness::isShown(ui.item("recordingMeter")));

    // Hovering the control says what a click does.
    QTest::mouseMove(ui.quickWindow(), button->mapToScene({27, 27}).toPoint());
    QTRY_VERIFY(shownText(ui.quickWindow()->contentItem(), QStringLiteral("Record (Space)")));

    QVERIFY(UiHarness::isShown(ui.item("emptyHint")));
    ui.click(button);
    QTRY_VERIFY(UiHarness::isShown(ui.item("recordingMeter")));
    QQuickItem *tip = nullptr;
    // The tooltip text changes with the state, so the new text is searched for again after the
    // click.
    QTRY_VERIFY((tip = shownText(ui.quickWindow()->contentItem(),
                                 QStringLiteral("Stop and transcribe (Space)"))));
    // The tooltip stays clear of the time and the level, and the empty list's hint gives way.
    QQuickItem *meter = ui.item("recordingMeter");
    QTRY_VERIFY(!UiHarness::isShown(ui.item("emptyHint")));
    // Once laid out (the meter has just come in): apart.
    const auto apart = [tip, meter] {
        return !tip->mapRectToScene(tip->boundingRect())
                    .intersects(meter->mapRectToScene(meter->boundingRect()));
    };
    QTRY_VERIFY2(
        apart(),
        qPrintable(
            QStringLiteral("tooltip %1 over the meter %2").arg(rectText(tip), rectText(meter))));
    // A half-scale sine fills most of the level bar.
    QQuickItem *bar = ui.item("levelBar");
    // The level bar has to fill more than 70% of its track while the loud sine plays.
    QTRY_VERIFY(bar->width() > 0.7 * ui.item("levelTrack")->width());
    QCOMPARE(ui.item("elapsedTime")->property("text").toString(), QStringLiteral("0:00"));
    // The elapsed time starts at "0:00" and has to reach "0:01" within three seconds of recording.
    QTRY_COMPARE_WITH_TIMEOUT(ui.item("elapsedTime")->property("text").toString(),
                              QStringLiteral("0:01"), 3000);

    ui.click(button);
    QTRY_VERIFY(!ui.state()->isRecording());
    QVERIFY(!UiHarness::isShown(ui.item("recordingMeter")));
}

// Failure messages sit between the bar and the notes: the search field and the notes move down
// for them, nothing is covered, and they go when their cause has cleared.
void TestMainScreen::failureMessagesTakeTheirOwnPlace()
{
    UiHarness ui;
    QVERIFY(ui.load());
    ui.state()->createMessage("first note", "2026-12-05 10:00", {}, std::nullopt);
    QTRY_VERIFY(ui.rowWithText("first note"));
    screenOf(ui)->setIsSearching(true);
    QQuickItem *search = ui.item("searchBar");
    QTRY_VERIFY(UiHarness::isShown(search));
    QQuickItem *column = ui.item("noteColumn");
    const qreal columnTop = column->mapToScene({0, 0}).y();

    FailureNotices &notices = *ui.state()->failureNotices();
    // Three notices of two kinds show as two messages: the second notice of the unreachable kind
    // does not add a third.
    notices.add(FailureKind::unreachable, QStringLiteral("The relay could not be reached."));
    notices.add(FailureKind::chatFailed, QStringLiteral("The chat service did not answer."));
    notices.add(FailureKind::unreachable, QStringLiteral("The relay could not be reached again."));
    QTRY_COMPARE(ui.items("failureNotice").size(), 2);
    QQuickItem *banner = ui.item("failureBanner");
    QTRY_VERIFY(column->mapToScene({0, 0}).y() > columnTop);
    // Once laid out and the search bar has slid in: everything below the banner starts below it.
    const auto clearOfBanner = [&] {
        // Items may touch the banner's bottom edge within half a pixel, which allows for
        // fractional layout positions.
        const qreal bannerBottom = banner->mapRectToScene(banner->boundingRect()).bottom();
        for (QQuickItem *below : {column, search, ui.rowWithText("first note")}) {
            if (below->mapRectToScene(below->boundingRect()).top() < bannerBottom - 0.5)
                return false;
        }
        return true;
    };
    QTRY_VERIFY2(clearOfBanner(),
                 qPrintable(QStringLiteral("banner %1, search bar %2, notes %3")
                                .arg(rectText(banner), rectText(search), rectText(column))));

    // The relay answered a transcription: its message goes, the chat one stays, and the
    // notes move up again once nothing is left.
    ui.state()->failureNotices()->resolve({FailureKind::unreachable});
    QTRY_COMPARE(ui.items("failureNotice").size(), 1);
    ui.state()->failureNotices()->resolve({FailureKind::chatFailed});
    QTRY_COMPARE(ui.items("failureNotice").size(), 0);
    // The column returns exactly to where it was before any notice, so the banner leaves no space
    // behind.
    QTRY_COMPARE(column->mapToScene({0, 0}).y(), columnTop);
}

void TestMainScreen::newNoteIsCopiedThenTagged()
{
    UiHarness ui;
    // With noteHashTag on, a new note waits for its tags, which are set below through
    // setCreatedMessageHashtag.
    ui.platform.settings().setBool(settingskeys::noteHashTag, true);
    QVERIFY(ui.load());
    const Message created =
        ui.state()->createMessage("hola-------hello", "2026-12-05 10:00", {}, std::nullopt);
    QTRY_VERIFY(ui.rowWithText("hola-------hello"));
    QQuickItem *row = ui.rowWithText("hola-------hello");
    QQuickItem *copyButton = UiHarness::inBubble(row, "copyButton");
    // The new note's text after the separator is on the pasteboard straight after createMessage,
    // and its button shows the copied state until the duration set in init runs out.
    QCOMPARE(ui.platform.pasteboard.content, QStringLiteral("hello"));
    QCOMPARE(copyButton->property("text").toString(), QStringLiteral("✔️ Copied"));
    QTRY_COMPARE(copyButton->property("text").toString(), QStringLiteral("Copy"));
    // The created note's id stays held while its tags are pending, and it is cleared once they
    // arrive.
    QCOMPARE(ui.state()->createdMessageId(), std::optional<QUuid>(created.id));

    QVERIFY(!UiHarness::isShown(UiHarness::inBubble(row, "tagRow")));
    ui.state()->setCreatedMessageHashtag(QStringList{"greeting"});
    QTRY_VERIFY(UiHarness::inBubble(row, "tag"));
    QVERIFY(UiHarness::isShown(UiHarness::inBubble(row, "tagRow")));
    QCOMPARE(UiHarness::inBubble(row, "tag")->property("text").toString(),
             QStringLiteral("#greeting"));
    QVERIFY(!ui.state()->createdMessageId());
}

void TestMainScreen::playControlLooks()
{
    UiHarness ui;
    ui.storeNotes({makeNote("with audio", "2026-12-01 10:00", std::nullopt, "a.wav"),
                   makeNote("without", "2026-12-02 10:00")});
    QVERIFY(ui.load());
    QTRY_COMPARE(ui.noteRows().size(), 2);
    auto playOf = [&](const char *text) {
        return UiHarness::inBubble(ui.rowWithText(text), "playControl");
    };
    // A note with no audio file shows no play control.
    QVERIFY(!UiHarness::isShown(playOf("without")));
    QQuickItem *play = playOf("with audio");
    QCOMPARE(glyphOf(play), Symbols::glyph("speaker.wave.2"));
    QCOMPARE(colourOf(play), AppPalette::named("bgYellow", true));
    // The glyph cycles from speaker to pause on the first click and to play on the second,
    // changing within each click.
    ui.click(play);
    QCOMPARE(glyphOf(play), Symbols::glyph("pause"));
    QCOMPARE(colourOf(play), AppPalette::named("bgTF", true));
    ui.click(play);
    QCOMPARE(glyphOf(play), Symbols::glyph("play"));
    QVERIFY(!screenOf(ui)->hasSelection()); // the play control took the taps
    // A fresh random id matches no note, so this row is no longer playing and goes back to the
    // speaker glyph.
    ui.state()->setCurrentlyPlayingMessageID(QUuid::createUuid());
    QTRY_COMPARE(glyphOf(play), Symbols::glyph("speaker.wave.2"));
}

void TestMainScreen::configPushesTheSettingsPage()
{
    UiHarness ui;
    QVERIFY(ui.load());
    ui.click(ui.item("configButton"));
    QTRY_VERIFY(ui.item("settingsPage"));
    QQuickItem *page = ui.item("settingsPage");
    // The pushed settings page gets the same WhisperState object the main screen uses.
    QCOMPARE(page->property("whisperState").value<WhisperState *>(), ui.state());
}

void TestMainScreen::keyboardOpensAndClosesSearch()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    QTest::keyClick(ui.quickWindow(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(UiHarness::isShown(ui.item("searchBar")));
    QTRY_VERIFY(ui.item("searchField")->hasActiveFocus());
    // The record button is hidden once the field has focus, as it is after a click into the field.
    QTRY_VERIFY(!UiHarness::isShown(ui.item("recordButton")));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
        QTest::keyClick(ui.quickWindow(), key);
    QTest::keyClick(ui.quickWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!UiHarness::isShown(ui.item("searchBar")));
    // The record control is back once the search is closed.
    QTRY_VERIFY(UiHarness::isShown(ui.item("recordButton")));
    QVERIFY(!ui.item("searchField")->hasActiveFocus());
    // Escape also ends a selection (of notes the closed search still filters by "abc" no more).
    screenOf(ui)->setSearchText(QString());
    QTRY_VERIFY(ui.rowWithText("note 1"));
    ui.click(ui.rowWithText("note 1"));
    QVERIFY(screenOf(ui)->hasSelection());
    QTest::keyClick(ui.quickWindow(), Qt::Key_Escape);
    // Escape ends the selection synchronously; no wait is needed.
    QVERIFY(!screenOf(ui)->hasSelection());
}

void TestMainScreen::keyboardCopiesAndAsksBeforeDeleting()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    QTRY_VERIFY(ui.rowWithText("note 1"));
    // "note 3" is clicked before "note 1", yet the copy lists note 1 first, in date order, and the
    // copy ends the selection.
    ui.click(ui.rowWithText("note 3"));
    ui.click(ui.rowWithText("note 1"));
    QTest::keyClick(ui.quickWindow(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ui.platform.pasteboard.content, QStringLiteral("note 1\n\nnote 3"));
    QVERIFY(!screenOf(ui)->hasSelection());

    ui.click(ui.rowWithText("note 2"));
    QTest::keyClick(ui.quickWindow(), Qt::Key_Delete);
    QObject *dialog = ui.object("deleteConfirmDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The Delete key only opens the dialog; the count stays at five until the dialog is accepted.
    QCOMPARE(ui.state()->messageCount(), 5); // nothing goes before the answer
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QTRY_COMPARE(noteTexts(ui.state()->messages()),
                 (QStringList{"note 0", "note 1", "note 3", "note 4"}));
}

void TestMainScreen::contextMenuDeletesOneNote()
{
    UiHarness ui;
    ui.storeNotes(fiveNotes());
    QVERIFY(ui.load());
    QTRY_VERIFY(ui.rowWithText("note 2"));
    QQuickItem *row = ui.rowWithText("note 2");
    QTest::qWait(30);
    const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    // A right click at the row's centre opens the context menu instead of toggling a selection.
    QTest::mouseClick(ui.quickWindow(), Qt::RightButton, {}, centre.toPoint());
    QTRY_VERIFY(ui.item("contextDelete") && UiHarness::isShown(ui.item("contextDelete")));
    QVERIFY(!screenOf(ui)->hasSelection()); // a right click opens the menu, it does not select
    ui.click(ui.item("contextDelete"));
    QTRY_COMPARE(noteTexts(ui.state()->messages()),
                 (QStringList{"note 0", "note 1", "note 3", "note 4"}));
    QVERIFY(!screenOf(ui)->hasSelection());
}

// Pulls the row to the left by distance pixels with the mouse, in small steps, and lets go.
static void drag(QQuickWindow *window, QQuickItem *row, qreal distance)
{
    // The press starts at 85% of the row's width, so a pull to the left stays over the row.
    const QPoint start = row->mapToScene(QPointF(row->width() * 0.85, row->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(10);
        // With a distance of 90, the steps move 7, 15, 22 and so on up to 90 pixels, one every 10
        // ms, because int drops the fraction.
        QTest::mouseMove(window, start - QPoint(int(distance * i / steps), 0));
    }
    // The release happens at the full distance, so the last position matches the one reached by
    // the moves.
    QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(int(distance), 0));
}

void TestMainScreen::swipe_data()
{
    QTest::addColumn<qreal>("distance"); // in pixels, or a share of the row's width when <= 1
    QTest::addColumn<bool>("revealed");
    QTest::addColumn<bool>("tapDelete");
    QTest::addColumn<bool>("deleted");
    // A distance of 0.8 is 80% of the row's width; 25 and 90 are pixels.
    QTest::newRow("a nudge goes back") << qreal(25) << false << false << false;
    QTest::newRow("a short swipe only shows Delete") << qreal(90) << true << false << false;
    QTest::newRow("Delete shown, then tapped") << qreal(90) << true << true << true;
    QTest::newRow("a full swipe deletes") << qreal(0.8) << false << false << true;
}

void TestMainScreen::swipe()
{
    QFETCH(qreal, distance);
    QFETCH(bool, revealed);
    QFETCH(bool, tapDelete);
    QFETCH(bool, deleted);
    UiHarness ui;
    const QList<Message> before = fiveNotes();
    ui.storeNotes(before);
    QVERIFY(ui.load());
    QTRY_VERIFY(ui.rowWithText("note 2"));
    QQuickItem *row = ui.rowWithText("note 2");
    QTest::qWait(30);
    drag(ui.quickWindow(), row, distance <= 1 ? row->width() * distance : distance);

    QQuickItem *strip = UiHarness::find(row, "swipeDelete");
    QVERIFY(strip);
    if (revealed) {
        // A partial swipe leaves the row resting 88 pixels to the left, with the delete strip
        // showing.
        QTRY_COMPARE(row->property("offset").toReal(), -88.0);
        QVERIFY(UiHarness::isShown(strip));
        QCOMPARE(ui.state()->messageCount(), 5); // showing the button deletes nothing
        QVERIFY(!screenOf(ui)->hasSelection());
        if (tapDelete)
            ui.click(strip);
    }
    if (!deleted) {
        // An absence cannot be awaited with QTRY, so a fixed pause gives a delayed deletion or
        // undo bar time to appear before checking.
        QTest::qWait(300);
        QCOMPARE(ui.state()->messageCount(), 5);
        QVERIFY(!ui.item("undoBar")->isVisible());
        if (!revealed) {
            QCOMPARE(row->property("offset").toReal(), 0.0);
            QVERIFY(!UiHarness::isShown(strip)); // no red strip left behind
        }
        return;
    }

    QTRY_COMPARE(noteTexts(ui.state()->messages()),
                 (QStringList{"note 0", "note 1", "note 3", "note 4"}));
    QQuickItem *bar = ui.item("undoBar");
    QTRY_VERIFY(UiHarness::isShown(bar));
    ui.click(UiHarness::find(bar, "undoButton"));
    // Undo restores the full list as it was stored, compared as whole messages.
    QTRY_COMPARE(ui.state()->messages(), before);
    QTRY_VERIFY(!bar->isVisible());
    QTRY_VERIFY(ui.rowWithText("note 2"));
    QQuickItem *back = ui.rowWithText("note 2");
    // The restored row is created again at rest, with no offset and no delete strip showing.
    QCOMPARE(back->property("offset").toReal(), 0.0);
    QVERIFY(!UiHarness::isShown(UiHarness::find(back, "swipeDelete")));
}

// Creates the application, runs each private slot with init before it, and the moc include
// supplies the meta-object for a Q_OBJECT class defined in this file.
QTEST_MAIN(TestMainScreen)
#include "test_ui_mainscreen.moc"

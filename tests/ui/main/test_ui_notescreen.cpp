// The note screen's own state and actions: selection, batch copy and delete, the search field
// with its spoken part, and what the record and voice-search buttons set before recording.
#include "core/whisperstate.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"
#include "support/notes.h"
#include "ui/datacolumn.h"
#include "ui/main/notescreen.h"

#include <QSignalSpy>
#include <QTest>

// Each test function gets a fresh platform, a state and a screen wired to that state from init.
class TestNoteScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tapsToggleTheSelection();
    void batchCopyPutsTheSelectionInOrderOnThePasteboard();
    void batchDelete_data();
    void batchDelete();
    void deleteOfAnUnknownNoteDoesNothing();
    void deletingASelectedNoteTakesItOutOfTheSelection();
    void spokenSearchIsShownAfterTheTypedText();
    void processingStartDoesNotTouchTheSpokenText();
    void clearAndCancel();
    void recordAndVoiceSearchButtons();

private:
    void seed(const QList<Message> &messages);
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<WhisperState> m_state;
    std::unique_ptr<NoteScreen> m_screen;
};

// Attaches the state to the screen before any test uses it. Selection, deletion and search all act
// through that state.
void TestNoteScreen::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_state = std::make_unique<WhisperState>(m_platform->context());
    m_screen = std::make_unique<NoteScreen>();
    m_screen->setState(m_state.get());
}

// Tears down in reverse order of creation: the screen first, because it holds the state, then the
// state, then the platform whose context the state uses.
void TestNoteScreen::cleanup()
{
    m_screen.reset();
    m_state.reset();
    m_platform.reset();
}

// Saves right after setting the list so the stored copy matches. batchDelete depends on this when
// it reloads from settings.
void TestNoteScreen::seed(const QList<Message> &messages)
{
    m_state->setMessages(messages);
    m_state->saveMessages();
}

// Each toggle emits selectionChanged and plays one light haptic. selectedIds follows the order of
// the taps, so four toggles give four signals.
void TestNoteScreen::tapsToggleTheSelection()
{
    const Message a = makeNote("a", "1"), b = makeNote("b", "2");
    seed({a, b});
    QSignalSpy changes(m_screen.get(), &NoteScreen::selectionChanged);
    m_screen->toggleSelection(uuidText(a.id));
    m_screen->toggleSelection(uuidText(b.id));
    QVERIFY(m_screen->hasSelection());
    QCOMPARE(m_screen->selectedIds(), (QStringList{uuidText(a.id), uuidText(b.id)}));
    m_screen->toggleSelection(uuidText(a.id));
    QCOMPARE(m_screen->selectedIds(), QStringList{uuidText(b.id)});
    QVERIFY(!m_screen->isSelected(uuidText(a.id)));
    m_screen->toggleSelection(uuidText(b.id));
    QVERIFY(!m_screen->hasSelection());
    QCOMPARE(changes.size(), 4);
    QCOMPARE(m_platform->haptics.lightImpacts, 4); // one light tap per toggle
}

// Newer is tapped before older, yet older is copied first, so the output follows the note order
// and not the tap order. Each note contributes the part after its separator ("first-------one"
// gives "one"), and the parts are joined by a blank line. The selection then ends with one success
// haptic.
void TestNoteScreen::batchCopyPutsTheSelectionInOrderOnThePasteboard()
{
    const Message older = makeNote("first-------one", "2026-12-01 09:00");
    const Message newer = makeNote("two", "2026-12-02 09:00");
    const Message other = makeNote("not selected", "2026-12-03 09:00");
    seed({older, newer, other});
    m_screen->toggleSelection(uuidText(newer.id));
    m_screen->toggleSelection(uuidText(older.id));
    m_screen->batchCopy();
    QCOMPARE(m_platform->pasteboard.content, QStringLiteral("one\n\ntwo"));
    QVERIFY(!m_screen->hasSelection());
    QCOMPARE(m_platform->haptics.successes, 1);
}

// The indices point into five notes named n0 to n4. Rows select them in scattered orders such as
// 4, 0, 2, so the result must not depend on tap order.
void TestNoteScreen::batchDelete_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("three scattered notes") << QList<int>{4, 0, 2} << QStringList{"n1", "n3"};
    QTest::newRow("neighbours") << QList<int>{1, 2} << QStringList{"n0", "n3", "n4"};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << QStringList{};
    QTest::newRow("the last one") << QList<int>{4} << QStringList{"n0", "n1", "n2", "n3"};
}

void TestNoteScreen::batchDelete()
{
    // Each note's date is simply its index as text.
    QList<Message> messages;
    for (int i = 0; i < 5; ++i)
        messages << makeNote(QStringLiteral("n%1").arg(i), QString::number(i));
    seed(messages);
    for (int i : DATA(QList<int>, selected))
        m_screen->toggleSelection(uuidText(messages[i].id));
    ConsoleCapture console;
    m_screen->batchDelete();
    // The selection ends and the haptic plays before the deletions run.
    QVERIFY(!m_screen->hasSelection());
    QCOMPARE(m_platform->haptics.successes, 1);
    // The count is still 5 right after batchDelete because the deletions run later, so the next
    // check polls.
    QCOMPARE(m_state->messageCount(), 5);
    QTRY_COMPARE(noteTexts(m_state->messages()), DATA(QStringList, left));
    // The stored list lost exactly the same notes.
    m_platform->reopenSettings();
    WhisperState reloaded(m_platform->context());
    QTRY_COMPARE(noteTexts(reloaded.messages()), DATA(QStringList, left));
    // A clean run must log nothing. If it does, the captured lines are shown as the failure
    // message.
    QVERIFY2(console.lines().isEmpty(), qPrintable(console.lines().join('\n')));
}

// A well-formed but unknown id and text that is not an id at all must both be ignored without
// logging anything.
void TestNoteScreen::deleteOfAnUnknownNoteDoesNothing()
{
    seed({makeNote("a", "1")});
    ConsoleCapture console;
    m_screen->deleteNote(uuidText(QUuid::createUuid()));
    m_screen->deleteNote(QStringLiteral("not an id"));
    QTest::qWait(10);
    QCOMPARE(m_state->messageCount(), 1);
    QVERIFY(console.lines().isEmpty());
}

// Deleting removes the note from the selection at once, while the list itself updates later, hence
// the polling comparison.
void TestNoteScreen::deletingASelectedNoteTakesItOutOfTheSelection()
{
    const Message a = makeNote("a", "1"), b = makeNote("b", "2");
    seed({a, b});
    m_screen->toggleSelection(uuidText(a.id));
    m_screen->toggleSelection(uuidText(b.id));
    m_screen->deleteNote(uuidText(a.id));
    QCOMPARE(m_screen->selectedIds(), QStringList{uuidText(b.id)});
    QTRY_COMPARE(noteTexts(m_state->messages()), QStringList{"b"});
}

// The spoken text "V" is taken when processing ends and is shown after the typed "T ", while the
// filter keeps using the typed part alone. Editing the shown field to "T Vc" turns the whole field
// into typed text and clears the spoken part.
void TestNoteScreen::spokenSearchIsShownAfterTheTypedText()
{
    m_screen->editSearch(QStringLiteral("T "));
    m_state->setIsProcessing(true);
    m_state->setVoiceSearchText(QStringLiteral("V"));
    m_state->setIsProcessing(false);
    QCOMPARE(m_screen->voiceText(), QStringLiteral("V"));
    QCOMPARE(m_screen->shownSearchText(), QStringLiteral("T V"));
    QCOMPARE(m_screen->searchText(), QStringLiteral("T ")); // the filter still uses T alone
    m_screen->editSearch(QStringLiteral("T Vc"));
    QCOMPARE(m_screen->searchText(), QStringLiteral("T Vc"));
    QCOMPARE(m_screen->voiceText(), QString());
    QCOMPARE(m_screen->shownSearchText(), QStringLiteral("T Vc"));
}

// Unlike the end of processing in the test above, its start must not replace the screen's spoken
// text with the state's.
void TestNoteScreen::processingStartDoesNotTouchTheSpokenText()
{
    m_screen->setVoiceText(QStringLiteral("old"));
    m_state->setVoiceSearchText(QStringLiteral("new"));
    m_state->setIsProcessing(true);
    QCOMPARE(m_screen->voiceText(), QStringLiteral("old"));
}

// Cancel only closes searching on both the screen and the state. Clear empties both the typed and
// the spoken text.
void TestNoteScreen::clearAndCancel()
{
    m_screen->setIsSearching(true);
    m_state->setIsSearching(true);
    m_screen->setSearchText(QStringLiteral("typed"));
    m_screen->setVoiceText(QStringLiteral("spoken"));
    m_screen->cancelSearch();
    QVERIFY(!m_screen->isSearching());
    QVERIFY(!m_state->isSearching());
    // Cancel keeps the text, so the list stays filtered.
    QCOMPARE(m_screen->searchText(), QStringLiteral("typed"));
    QCOMPARE(m_screen->voiceText(), QStringLiteral("spoken"));
    m_screen->clearSearch();
    QCOMPARE(m_screen->searchText(), QString());
    QCOMPARE(m_screen->voiceText(), QString());
}

// Voice search switches the state into searching. The record control turns searching off on both
// the screen and the state.
void TestNoteScreen::recordAndVoiceSearchButtons()
{
    m_screen->prepareVoiceSearch();
    QVERIFY(m_state->isSearching());
    m_screen->setIsSearching(true);
    // The record control closes the search bar and makes the next transcript a note.
    m_screen->prepareRecordingNote();
    QVERIFY(!m_screen->isSearching());
    QVERIFY(!m_state->isSearching());
}

QTEST_MAIN(TestNoteScreen)
#include "test_ui_notescreen.moc"

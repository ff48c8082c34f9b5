// One bubble's behaviour: the copy button and its "Copied" label, the finishing of a new note
// (copied at once, tags taken when they arrive), the tags shown, and the play control's reset.
#include "core/whisperstate.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"
#include "support/notes.h"
#include "ui/datacolumn.h"
#include "ui/main/notebubble.h"

#include <QSignalSpy>
#include <QTest>

// Registers std::optional<QStringList> with Qt's meta-type system so the QTest data columns in
// shownTags_data can hold it.
Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {

// Gives every test note the same date and audio file name, so a test changes only the text and the
// tags. Tags default to none, which means the note has no tag list of its own.
Message note(const QString &text, std::optional<QStringList> tags = std::nullopt)
{
    return makeNote(text, QStringLiteral("2026-12-01 10:00"), std::move(tags),
                    QStringLiteral("a.wav"));
}

} // namespace

// Each test function gets a fresh fake platform and state from init, and cleanup tears them down.
// Bubbles are made per test through bubbleFor.
class TestNoteBubble : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyPutsTheCopyTextOnThePasteboard_data();
    void copyPutsTheCopyTextOnThePasteboard();
    void copiedLabelLastsItsDuration();
    void copiedLabelLastsThreeSecondsByDefault();
    void refusedPasteboardReportsAndShowsCopy();
    void keepsTheNoteItWasMadeWith();
    void newNoteIsCopiedWhenItAppears_data();
    void newNoteIsCopiedWhenItAppears();
    void otherNotesAreNotCopied();
    void newNoteCopiedOnlyWhenWanted_data();
    void newNoteCopiedOnlyWhenWanted();
    void tagsArriveAfterTheNote();
    void tagsForAnotherNoteAreIgnored();
    void shownTags_data();
    void shownTags();
    void playControlFollowsThePlayingNote();

private:
    std::unique_ptr<NoteBubble> bubbleFor(const Message &m);
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<WhisperState> m_state;
};

// Runs before every test function and every data row. Pasteboard contents, write counts and state
// settings from one row therefore never reach the next.
void TestNoteBubble::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_state = std::make_unique<WhisperState>(m_platform->context());
}

// Destroys the state before the platform, the reverse of creation, because the state was built
// from the platform's context.
void TestNoteBubble::cleanup()
{
    m_state.reset();
    m_platform.reset();
}

// Hands the bubble the state before the note, and sets the note exactly once.
// keepsTheNoteItWasMadeWith shows that any later setNote is ignored.
std::unique_ptr<NoteBubble> TestNoteBubble::bubbleFor(const Message &m)
{
    auto bubble = std::make_unique<NoteBubble>();
    bubble->setState(m_state.get());
    bubble->setNote(QVariant::fromValue(m));
    return bubble;
}

// The copied text is what follows the "-------" separator, or the whole text when there is none.
// For example, "hola-------hello" copies "hello". "hola-------" leaves an empty part, so nothing
// is written and isCopied stays false.
void TestNoteBubble::copyPutsTheCopyTextOnThePasteboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("claimsCopied");
    QTest::newRow("one part: all of it") << "hello"
                                         << "hello" << true;
    QTest::newRow("two parts: the second") << "hola-------hello"
                                           << "hello" << true;
    // An empty reply copies nothing: the pasteboard keeps what it had.
    QTest::newRow("ends with the separator: nothing copied") << "hola-------"
                                                             << "before" << false;
}

void TestNoteBubble::copyPutsTheCopyTextOnThePasteboard()
{
    // Seeds the pasteboard so a row that copies nothing can be recognised: its content must still
    // read "before".
    m_platform->pasteboard.content = QStringLiteral("before");
    auto bubble = bubbleFor(note(DATA(QString, text)));
    bubble->copy();
    QCOMPARE(m_platform->pasteboard.content, DATA(QString, copied));
    QCOMPARE(bubble->isCopied(), DATA(bool, claimsCopied));
}

// With a 60 ms duration, the label is on right after copy and still on at 20 ms. It must then go
// off while QTRY_VERIFY polls. The spy expects exactly two changes, on and then off.
void TestNoteBubble::copiedLabelLastsItsDuration()
{
    auto bubble = bubbleFor(note("x"));
    bubble->setCopiedDuration(60);
    QSignalSpy changes(bubble.get(), &NoteBubble::isCopiedChanged);
    bubble->copy();
    QVERIFY(bubble->isCopied());
    QTest::qWait(20);
    QVERIFY(bubble->isCopied());
    QTRY_VERIFY(!bubble->isCopied());
    QCOMPARE(changes.size(), 2);
    // The stored note is not marked.
    QVERIFY(m_state->messages().isEmpty() || !m_state->messages().constFirst().isCopied);
}

// No duration is set here. The label must still be on at 2800 ms and off within the following
// second, which bounds the default between 2.8 and 3.8 seconds.
void TestNoteBubble::copiedLabelLastsThreeSecondsByDefault()
{
    auto bubble = bubbleFor(note("x"));
    bubble->copy();
    QTest::qWait(2800);
    QVERIFY(bubble->isCopied());
    QTRY_VERIFY_WITH_TIMEOUT(!bubble->isCopied(), 1000);
}

// The console capture starts before copy, so it catches the failure line. A refused write must
// leave the copied label off.
void TestNoteBubble::refusedPasteboardReportsAndShowsCopy()
{
    m_platform->pasteboard.refuseWrites = true;
    auto bubble = bubbleFor(note("x"));
    ConsoleCapture console;
    bubble->copy();
    QVERIFY(!bubble->isCopied());
    QVERIFY(console.contains(QStringLiteral("Failed to copy the string to the pasteboard")));
}

// The second setNote must not replace the note, so the bubble still reports "first".
void TestNoteBubble::keepsTheNoteItWasMadeWith()
{
    auto bubble = bubbleFor(note("first"));
    bubble->setNote(QVariant::fromValue(note("second")));
    QCOMPARE(bubble->message().text, QStringLiteral("first"));
}

// Both rows expect the note to be copied when it appears. They differ only in whether the state
// keeps the created-note id: with tagging on, the id must survive so the tags can later be matched
// to this note.
void TestNoteBubble::newNoteIsCopiedWhenItAppears_data()
{
    QTest::addColumn<bool>("tagging");
    QTest::addColumn<bool>("idKept");
    QTest::newRow("tagging off: id cleared at once") << false << false;
    QTest::newRow("tagging on: id kept for the tags") << true << true;
}

void TestNoteBubble::newNoteIsCopiedWhenItAppears()
{
    m_state->setNoteHashTag(DATA(bool, tagging));
    const Message created = note("transcript-------result");
    // Marks this note as the newly created one. appeared() then copies "result", the part after
    // the separator.
    m_state->setCreatedMessageId(created.id);
    auto bubble = bubbleFor(created);
    bubble->appeared();
    QCOMPARE(m_platform->pasteboard.content, QStringLiteral("result"));
    QVERIFY(bubble->isCopied());
    QCOMPARE(m_state->createdMessageId().has_value(), DATA(bool, idKept));
}

// The created-note id here matches no bubble. Appearing must write nothing (the write count stays
// 0), and the id must stay set for the note it does belong to.
void TestNoteBubble::otherNotesAreNotCopied()
{
    m_state->setCreatedMessageId(QUuid::createUuid());
    auto bubble = bubbleFor(note("old"));
    bubble->appeared();
    QCOMPARE(m_platform->pasteboard.writes, 0);
    QVERIFY(!bubble->isCopied());
    QVERIFY(m_state->createdMessageId().has_value());
}

// A note is copied only when the copy setting is on and its file was not marked as imported.
// Copying off with an imported file is left out, since copying off alone already blocks it.
void TestNoteBubble::newNoteCopiedOnlyWhenWanted_data()
{
    QTest::addColumn<bool>("copySetting");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<bool>("copied");
    QTest::newRow("a recording, copying on") << true << false << true;
    QTest::newRow("a recording, copying off") << false << false << false;
    QTest::newRow("an imported file, copying on") << true << true << false;
}

// Notes made through the state: a recording's note goes to the clipboard when the setting
// allows, an imported file's never; the note after an import is a recording's again.
void TestNoteBubble::newNoteCopiedOnlyWhenWanted()
{
    m_state->setCopyNewNotes(DATA(bool, copySetting));
    const QString file = QStringLiteral("/nowhere/recording.wav");
    // Marks the file as an import before the note is created from it.
    if (DATA(bool, imported))
        m_state->keepOffClipboard(file);
    m_state->createMessage(QStringLiteral("spoken words"), QStringLiteral("2026-12-14 10:00"), file,
                           std::nullopt);
    // Polls, because the created note may not be in the list immediately after createMessage.
    QTRY_COMPARE(m_state->messages().size(), 1);
    auto bubble = bubbleFor(m_state->messages().constLast());
    bubble->appeared();
    QCOMPARE(m_platform->pasteboard.writes, DATA(bool, copied) ? 1 : 0);

    // The follow-up note runs only in rows with copying on. In the imported row it reuses the same
    // file path yet must be copied, so the import mark covers a single note only.
    if (!DATA(bool, copySetting))
        return;
    m_state->createMessage(QStringLiteral("said next"), QStringLiteral("2026-12-14 10:01"), file,
                           std::nullopt);
    QTRY_COMPARE(m_state->messages().size(), 2);
    auto next = bubbleFor(m_state->messages().constLast());
    next->appeared();
    QCOMPARE(m_platform->pasteboard.content, QStringLiteral("said next"));
}

// With tagging on, the bubble shows no tag row until tags arrive for its id. Once they arrive, it
// shows them, and the state clears both the created id and the pending tag list.
void TestNoteBubble::tagsArriveAfterTheNote()
{
    m_state->setNoteHashTag(true);
    const Message created = note("text");
    m_state->setCreatedMessageId(created.id);
    auto bubble = bubbleFor(created);
    bubble->appeared();
    QVERIFY(bubble->shownHashtags().isNull());
    m_state->setCreatedMessageHashtag(QStringList{"travel"});
    QCOMPARE(bubble->shownHashtags().toStringList(), QStringList{"travel"});
    QVERIFY(!m_state->createdMessageId());
    QVERIFY(!m_state->createdMessageHashtag());
}

// Tags addressed to a different id must leave this bubble's tag row null and the state's id
// untouched.
void TestNoteBubble::tagsForAnotherNoteAreIgnored()
{
    auto bubble = bubbleFor(note("mine"));
    m_state->setCreatedMessageId(QUuid::createUuid());
    m_state->setCreatedMessageHashtag(QStringList{"theirs"});
    QVERIFY(bubble->shownHashtags().isNull());
    QVERIFY(m_state->createdMessageId().has_value());
}

// A note's own tag list wins whenever present, even when empty. A null QVariant means no tag row
// at all, which is distinct from an empty list.
void TestNoteBubble::shownTags_data()
{
    QTest::addColumn<std::optional<QStringList>>("own");
    QTest::addColumn<std::optional<QStringList>>("received");
    QTest::addColumn<QVariant>("shown");
    const std::optional<QStringList> none;
    QTest::newRow("neither: no tag row") << none << none << QVariant();
    QTest::newRow("own tags") << std::optional<QStringList>(QStringList{"a", "b"}) << none
                              << QVariant(QStringList{"a", "b"});
    QTest::newRow("received tags")
        << none << std::optional<QStringList>(QStringList{"c"}) << QVariant(QStringList{"c"});
    QTest::newRow("own empty list wins over received")
        << std::optional<QStringList>(QStringList{}) << std::optional<QStringList>(QStringList{"c"})
        << QVariant(QStringList{});
}

void TestNoteBubble::shownTags()
{
    const Message m = note("x", DATA(std::optional<QStringList>, own));
    auto bubble = bubbleFor(m);
    // Tags are sent only in rows that have them, addressed to this note's id.
    if (const auto received = DATA(std::optional<QStringList>, received)) {
        m_state->setCreatedMessageId(m.id);
        m_state->setCreatedMessageHashtag(*received);
    }
    const QVariant shown = DATA(QVariant, shown);
    // Checks nullness separately, because a null QVariant and an empty list both give an empty
    // list from toStringList.
    QCOMPARE(bubble->shownHashtags().isNull(), shown.isNull());
    QCOMPARE(bubble->shownHashtags().toStringList(), shown.toStringList());
}

// The play symbol starts as the speaker, then each tap toggles it: pause, play, pause.
void TestNoteBubble::playControlFollowsThePlayingNote()
{
    const Message mine = note("mine");
    auto bubble = bubbleFor(mine);
    QCOMPARE(bubble->playSymbol(), QStringLiteral("speaker.wave.2"));
    bubble->tapPlay();
    QCOMPARE(bubble->playSymbol(), QStringLiteral("pause"));
    bubble->tapPlay();
    QCOMPARE(bubble->playSymbol(), QStringLiteral("play"));
    bubble->tapPlay();
    QCOMPARE(bubble->playSymbol(), QStringLiteral("pause"));

    // Switching notes passes through "none" on its way to this note: no reset.
    m_state->setCurrentlyPlayingMessageID(std::nullopt);
    m_state->setCurrentlyPlayingMessageID(mine.id);
    // Gives any queued reset time to run; the symbol must still read "pause".
    QTest::qWait(10);
    QCOMPARE(bubble->playSymbol(), QStringLiteral("pause"));

    // Another note starts: back to the speaker.
    m_state->setCurrentlyPlayingMessageID(QUuid::createUuid());
    // Polls, since the reset caused by another note playing may not be immediate. Afterwards
    // neither the playing nor the paused flag is set.
    QTRY_COMPARE(bubble->playSymbol(), QStringLiteral("speaker.wave.2"));
    QVERIFY(!bubble->isAudioPlaying());
    QVERIFY(!bubble->isAudioPaused());
}

QTEST_MAIN(TestNoteBubble)
#include "test_ui_notebubble.moc"

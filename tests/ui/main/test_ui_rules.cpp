// The rules behind the note screen: the pieces and copy text of a note, the shown search text,
// the batch-copy text, the play control and the typing indicator's steps.
#include "ui/main/batchcopy.h"
#include "ui/main/notepieces.h"
#include "ui/main/playcontrol.h"
#include "ui/main/searchtext.h"
#include "ui/main/typingdots.h"

#include "ui/datacolumn.h"

#include "support/notes.h"

#include <QSignalSpy>
#include <QTest>

using Look = PlayControl::Look;
using Request = PlayControl::Request;
// These declarations let the enums and note lists serve as QTest data columns and as QTEST values.
Q_DECLARE_METATYPE(PlayControl::Look)
Q_DECLARE_METATYPE(PlayControl::Request)
Q_DECLARE_METATYPE(QList<Message>)

namespace {} // namespace

// Tests the note screen's plain rules one function at a time, with no state or platform behind
// them.
class TestUiRules : public QObject {
    Q_OBJECT
private slots:
    void pieces_data();
    void pieces();
    void shownSearchText_data();
    void shownSearchText();
    void searchEdit_data();
    void searchEdit();
    void batchCopy_data();
    void batchCopy();
    void batchCopyTakesFirstNoteOfRepeatedId();
    void playControl_data();
    void playControl();
    void playControlResetsOnlyForOtherNotes_data();
    void playControlResetsOnlyForOtherNotes();
    void typingDotsFlip_data();
    void typingDotsFlip();
    void typingDotsFirstSteps();
    void typingDotsRestartFromInitialScales();
};

// The separator is exactly seven hyphens. When a text has one, the copy text is the second piece
// alone; otherwise it is the whole text.
void TestUiRules::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("twoParts");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("copy");

    QTest::newRow("one part") << "hello there" << false << "hello there"
                              << ""
                              << "hello there";
    QTest::newRow("two parts") << "hola-------hello" << true << "hola"
                               << "hello"
                               << "hello";
    QTest::newRow("ends with separator") << "hola-------" << true << "hola"
                                         << ""
                                         << "";
    QTest::newRow("starts with separator") << "-------hello" << true << ""
                                           << "hello"
                                           << "hello";
    // With two separators, the second piece runs only up to the next separator, so it is "b" and
    // not "b-------c".
    QTest::newRow("two separators: the middle piece") << "a-------b-------c" << true << "a"
                                                      << "b"
                                                      << "b";
    QTest::newRow("six hyphens are no separator") << "a------b" << false << "a------b"
                                                  << ""
                                                  << "a------b";
    // The first seven of the eight hyphens form the separator, and the eighth starts the second
    // piece.
    QTest::newRow("eight hyphens split after seven") << "a--------b" << true << "a"
                                                     << "-b"
                                                     << "-b";
    QTest::newRow("empty") << "" << false << ""
                           << ""
                           << "";
}

void TestUiRules::pieces()
{
    const QString text = DATA(QString, text);
    QCOMPARE(notepieces::hasTwoParts(text), DATA(bool, twoParts));
    QCOMPARE(notepieces::firstPart(text), DATA(QString, first));
    QCOMPARE(notepieces::secondPart(text), DATA(QString, second));
    QCOMPARE(notepieces::copyText(text), DATA(QString, copy));
}

// The shown text is the typed text with the spoken text appended, unless the typed text already
// ends with it. No space is added, so "cat " and "dog" give "cat dog".
void TestUiRules::shownSearchText_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("voiceText");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing") << ""
                             << ""
                             << "";
    QTest::newRow("typed only") << "cat"
                                << ""
                                << "cat";
    QTest::newRow("spoken only") << ""
                                 << "dog"
                                 << "dog";
    QTest::newRow("typed then spoken") << "cat "
                                       << "dog"
                                       << "cat dog";
    QTest::newRow("typed already ends with spoken") << "cat dog"
                                                    << "dog"
                                                    << "cat dog";
    // "dogs" does not end with "dog", so the spoken text is appended again, giving "dogsdog".
    QTest::newRow("spoken is not a suffix, only a part") << "dogs"
                                                         << "dog"
                                                         << "dogsdog";
}

void TestUiRules::shownSearchText()
{
    const QString searchText = DATA(QString, searchText);
    const QString voiceText = DATA(QString, voiceText);
    QCOMPARE(searchtext::shown(searchText, voiceText), DATA(QString, shown));
}

// In each row, the field's new value becomes the whole search text. The spoken text is kept only
// while that value still ends with it, and is cleared otherwise.
void TestUiRules::searchEdit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("voiceText");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("voiceAfter");

    // T typed, V spoken: the field shows "T V"; one more character makes all of it typed.
    QTest::newRow("typing after a spoken search") << "cat dogx"
                                                  << "dog"
                                                  << "cat dogx"
                                                  << "";
    QTest::newRow("edit keeping the spoken end") << "a dog"
                                                 << "dog"
                                                 << "a dog"
                                                 << "dog";
    QTest::newRow("deleting into the spoken part") << "cat do"
                                                   << "dog"
                                                   << "cat do"
                                                   << "";
    QTest::newRow("no spoken search") << "abc"
                                      << ""
                                      << "abc"
                                      << "";
    QTest::newRow("cleared by hand") << ""
                                     << "dog"
                                     << ""
                                     << "";
}

void TestUiRules::searchEdit()
{
    const auto edited = searchtext::edit(DATA(QString, value), DATA(QString, voiceText));
    QCOMPARE(edited.searchText, DATA(QString, searchText));
    QCOMPARE(edited.voiceText, DATA(QString, voiceAfter));
}

// The selected notes are joined with a blank line, "\n\n", in ascending timestamp text whatever
// the stored or selected order. So C at "2025-12-31 23:59" comes before A.
void TestUiRules::batchCopy_data()
{
    QTest::addColumn<QList<Message>>("messages");
    QTest::addColumn<QList<int>>("selected"); // indexes into messages; -1: an unknown id
    QTest::addColumn<QString>("expected");

    const Message a = makeNote("A", "2026-01-01 09:00");
    const Message b = makeNote("B", "2026-01-02 09:00");
    const Message c = makeNote("C", "2025-12-31 23:59");
    QTest::newRow("two notes, created order")
        << QList<Message>{a, b} << QList<int>{0, 1} << "A\n\nB";
    QTest::newRow("selected in any order: ascending timestamp text")
        << QList<Message>{a, b, c} << QList<int>{1, 2, 0} << "C\n\nA\n\nB";
    QTest::newRow("stored order does not matter")
        << QList<Message>{b, a} << QList<int>{0, 1} << "A\n\nB";
    QTest::newRow("two parts: the second alone")
        << QList<Message>{makeNote("hola-------hello", "1"), makeNote("x-------y-------z", "2")}
        << QList<int>{0, 1} << "hello\n\ny";
    // "B-------" has an empty copy text, and the blank lines on both sides of it give four line
    // breaks between A and C.
    QTest::newRow("ending with the separator gives an empty piece")
        << QList<Message>{makeNote("A", "1"), makeNote("B-------", "2"), makeNote("C", "3")}
        << QList<int>{0, 1, 2} << "A\n\n\n\nC";
    // Only line breaks at the two ends are trimmed, so the inner blank line and the spaces stay.
    // U+2028 is treated as a line break too.
    QTest::newRow("line breaks trimmed at both ends only")
        << QList<Message>{makeNote("\r\n first\n\nline \n", "1"), makeNote("second\n\u2028", "2")}
        << QList<int>{0, 1} << " first\n\nline \n\n\nsecond";
    QTest::newRow("unknown ids are skipped") << QList<Message>{a} << QList<int>{-1, 0} << "A";
    QTest::newRow("nothing matches: empty text") << QList<Message>{a} << QList<int>{-1} << "";
    QTest::newRow("only the selected notes") << QList<Message>{a, b, c} << QList<int>{1} << "B";
}

// Index -1 becomes a random QUuid that matches none of the messages.
void TestUiRules::batchCopy()
{
    const QList<Message> messages = DATA(QList<Message>, messages);
    QSet<QUuid> selected;
    for (int i : DATA(QList<int>, selected))
        selected.insert(i < 0 ? QUuid::createUuid() : messages[i].id);
    QCOMPARE(batchCopyText(messages, selected), DATA(QString, expected));
}

// Two notes share an id. Only the first one's text is copied, and the second is not added again.
void TestUiRules::batchCopyTakesFirstNoteOfRepeatedId()
{
    Message first = makeNote("first", "2026-01-01 09:00");
    Message again = first;
    again.text = QStringLiteral("second copy");
    QCOMPARE(batchCopyText({first, again}, {first.id}), QStringLiteral("first"));
}

// Taps run through Play, Pause, Resume, Pause. The row with no taps keeps the loop's starting
// value, Play, as lastRequest.
void TestUiRules::playControl_data()
{
    QTest::addColumn<int>("taps");
    QTest::addColumn<Request>("lastRequest");
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("colour");

    QTest::newRow("idle") << 0 << Request::Play << Look::Idle << "speaker.wave.2"
                          << "bgYellow";
    QTest::newRow("one tap plays") << 1 << Request::Play << Look::Playing << "pause"
                                   << "bgTF";
    QTest::newRow("two taps pause") << 2 << Request::Pause << Look::Paused << "play"
                                    << "bgTF";
    QTest::newRow("three taps resume") << 3 << Request::Resume << Look::Playing << "pause"
                                       << "bgTF";
    QTest::newRow("four taps pause again") << 4 << Request::Pause << Look::Paused << "play"
                                           << "bgTF";
}

// last starts as Play so that a row with zero taps has something to compare.
void TestUiRules::playControl()
{
    PlayControl control;
    Request last = Request::Play;
    for (int i = 0, n = DATA(int, taps); i < n; ++i)
        last = control.tap();
    QTEST(last, "lastRequest");
    QTEST(control.look(), "look");
    QCOMPARE(PlayControl::symbol(control.look()), DATA(QString, symbol));
    QCOMPARE(PlayControl::colourName(control.look()), DATA(QString, colour));
}

// playingNoteChanged is given the id now playing, then the control's own id "own". It returns
// whether the look changed, and an empty id counts as another note.
void TestUiRules::playControlResetsOnlyForOtherNotes_data()
{
    QTest::addColumn<int>("taps");
    QTest::addColumn<QString>("playing");
    QTest::addColumn<Look>("look");
    QTest::addColumn<bool>("changed");

    QTest::newRow("own note playing: stays") << 1 << "own" << Look::Playing << false;
    QTest::newRow("own note while paused: stays") << 2 << "own" << Look::Paused << false;
    QTest::newRow("another note: idle") << 1 << "other" << Look::Idle << true;
    QTest::newRow("paused, another note: idle") << 2 << "other" << Look::Idle << true;
    QTest::newRow("none: idle") << 1 << "" << Look::Idle << true;
    QTest::newRow("already idle: no change") << 0 << "other" << Look::Idle << false;
}

void TestUiRules::playControlResetsOnlyForOtherNotes()
{
    PlayControl control;
    for (int i = 0, n = DATA(int, taps); i < n; ++i)
        control.tap();
    QTEST(control.playingNoteChanged(DATA(QString, playing), QStringLiteral("own")), "changed");
    QTEST(control.look(), "look");
}

// Only exactly 1.0 shrinks, to 0.4. Every smaller scale grows to 1.0, even 0.9999.
void TestUiRules::typingDotsFlip_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("next");
    QTest::newRow("full size shrinks") << 1.0 << 0.4;
    QTest::newRow("0.7 grows") << 0.7 << 1.0;
    QTest::newRow("0.4 grows") << 0.4 << 1.0;
    QTest::newRow("nearly full still grows") << 0.9999 << 1.0;
}

void TestUiRules::typingDotsFlip()
{
    QCOMPARE(TypingDots::flipped(DATA(qreal, scale)), DATA(qreal, next));
}

// Three chains start from the scales 1.0, 0.7 and 0.4. Each flips its dot, with one scalesChanged
// per flip, then moves on to the next dot after each interval.
void TestUiRules::typingDotsFirstSteps()
{
    TypingDots dots;
    dots.setStepInterval(40);
    QCOMPARE(dots.scales(), (QList<qreal>{1.0, 0.7, 0.4}));
    QSignalSpy changes(&dots, &TypingDots::scalesChanged);
    dots.start();
    // Each dot's chain takes its first step at once: dot 0 shrinks, dots 1 and 2 grow.
    QCOMPARE(dots.scales(), (QList<qreal>{0.4, 1.0, 1.0}));
    QCOMPARE(changes.size(), 3);
    // One interval on, every chain has moved to the next dot: each dot flipped once more.
    QTRY_COMPARE(changes.size(), 6);
    // The second round flips 0.4 to 1.0 and both 1.0s to 0.4. The third round brings back the
    // first round's scales.
    QCOMPARE(dots.scales(), (QList<qreal>{1.0, 0.4, 0.4}));
    QTRY_COMPARE(changes.size(), 9);
    QCOMPARE(dots.scales(), (QList<qreal>{0.4, 1.0, 1.0}));
}

// After a stop, no chain may step, and a new start must begin from the initial scales with exactly
// three new chains.
void TestUiRules::typingDotsRestartFromInitialScales()
{
    TypingDots dots;
    dots.setStepInterval(30);
    dots.start();
    // At an interval of 30 ms, waiting 75 ms lets the chains take a few steps, so the scales are
    // no longer the initial ones.
    QTest::qWait(75);
    dots.stop();
    // Connected after stop, so only steps that come after the stop are counted.
    QSignalSpy changes(&dots, &TypingDots::scalesChanged);
    QTest::qWait(100);
    QCOMPARE(changes.size(), 0); // stopped chains take no more steps
    dots.start();
    // The scales are those of one flip from 1.0, 0.7 and 0.4, so start reset them before flipping.
    QCOMPARE(dots.scales(), (QList<qreal>{0.4, 1.0, 1.0}));
    QCOMPARE(changes.size(), 3); // three fresh chains, not six
}

QTEST_MAIN(TestUiRules)
#include "test_ui_rules.moc"

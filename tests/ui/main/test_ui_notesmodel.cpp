// The note list's model and its filter: rows follow the state's changes one by one, and the
// filter shows exactly the notes that carry the selected tag and contain the search text,
// newest first.
#include "core/whisperstate.h"
#include "support/fakeplatform.h"
#include "support/notes.h"
#include "ui/datacolumn.h"
#include "ui/main/notesfiltermodel.h"
#include "ui/main/notesmodel.h"
#include "ui/main/textsearch.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// One note to seed the state with: its text and its tags, where std::nullopt (no tags at all) and
// an empty QStringList are kept apart, because the filter cases check both.
struct Seed {
    QString text;
    std::optional<QStringList> tags;
};

// Builds a note whose timestamp carries the given minute padded to two digits, so minute 3 gives
// "2026-12-01 10:03". The fixed width keeps text order and time order the same for minutes 0 to
// 59.
Message note(const Seed &seed, int minute)
{
    return makeNote(seed.text,
                    QStringLiteral("2026-12-01 10:%1").arg(minute, 2, 10, QLatin1Char('0')),
                    seed.tags);
}

// Each seed takes its position in the list as its minute, so the first seed is the oldest and
// every later one is newer. With three seeds, the third gets "10:02".
QList<Message> notes(const QList<Seed> &seeds)
{
    QList<Message> result;
    for (const Seed &s : seeds)
        result << note(s, int(result.size()));
    return result;
}

// Reads TextRole of column 0 row by row, top to bottom, so the same helper gives the shown order
// of both the plain NotesModel and the filter on top of it.
QStringList shownTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data(NotesModel::TextRole).toString();
    return texts;
}

// The notes every filter case runs on, oldest first.
const QList<Seed> &library()
{
    // Seven notes that cover the filter's edges: the tags "work" and "Work" on different notes, a
    // note with no tags and one with an empty tag list, a ß, a word ending in a final sigma, and a
    // text split by the seven-hyphen separator.
    static const QList<Seed> seeds = {
        {"Buy milk", std::nullopt},
        {"Meeting with HELLO team", QStringList{"work"}},
        {"hello again", QStringList{"Work", "home"}},
        {"Die Straße ist lang", QStringList{"travel"}},
        {"ΟΔΟΣ", std::nullopt},
        {"plain-------Hello result", QStringList{}},
        {"work notes", QStringList{"home", "work"}},
    };
    return seeds;
}

} // namespace

// Checks NotesModel, NotesFilterModel and TextSearch against a WhisperState running on a
// FakePlatform, built fresh for each test function.
class TestNotesModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rolesOfANote();
    void rowsFollowTheState();
    void filter_data();
    void filter();
    void newNoteAppearsOnTopWhenItPasses();
    void filterChangesMoveRowsWithoutReset();
    void editedSearchShowsWhatAFreshSearchShows_data();
    void editedSearchShowsWhatAFreshSearchShows();
    void olderNotesReadLaterAreListedAndFound();
    void textSearchFindsTheFirstPlace_data();
    void textSearchFindsTheFirstPlace();

private:
    // Created in init() and dropped in cleanup(), so no test sees notes left over from another.
    std::unique_ptr<FakePlatform> m_platform;
    // Built from m_platform's context, so cleanup() resets it before the platform.
    std::unique_ptr<WhisperState> m_state;
};

void TestNotesModel::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_state = std::make_unique<WhisperState>(m_platform->context());
}

void TestNotesModel::cleanup()
{
    m_state.reset();
    m_platform.reset();
}

// NotesModel keeps the stored order, so the first note given to setMessages is row 0. The filter
// is what reverses it.
void TestNotesModel::rolesOfANote()
{
    Message tagged = note({"hola-------hello", QStringList{"a", "b"}}, 1);
    tagged.audioFilename = QStringLiteral("x.wav");
    const Message untagged = note({"plain", std::nullopt}, 2);
    m_state->setMessages({tagged, untagged});
    m_state->saveMessages();
    NotesModel model;
    // The tester watches the model for as long as it lives and fails the test on any inconsistent
    // index, count or signal, from setState onward.
    QAbstractItemModelTester tester(&model);
    model.setState(m_state.get());
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex first = model.index(0);
    QCOMPARE(first.data(NotesModel::IdRole).toString(), uuidText(tagged.id));
    QCOMPARE(first.data(NotesModel::TextRole).toString(), tagged.text);
    QCOMPARE(first.data(NotesModel::TimestampRole).toString(), tagged.timestamp);
    QCOMPARE(first.data(NotesModel::AudioFilenameRole).toString(), QStringLiteral("x.wav"));
    QCOMPARE(first.data(NotesModel::HashtagsRole).toStringList(), (QStringList{"a", "b"}));
    QCOMPARE(first.data(NotesModel::NoteRole).value<Message>(), tagged);
    // No tags is null, not an empty list: the bubble shows no tag row for it.
    QVERIFY(model.index(1).data(NotesModel::HashtagsRole).isNull());
}

// A delete or a create in the state must reach the model as one rowsRemoved or rowsInserted at the
// matching row, and only clearing all notes may reset it.
void TestNotesModel::rowsFollowTheState()
{
    m_state->setMessages(notes({{"a", {}}, {"b", {}}, {"c", {}}}));
    m_state->saveMessages();
    NotesModel model;
    QAbstractItemModelTester tester(&model);
    model.setState(m_state.get());
    // The spies are connected after setState, so the first load is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Index 1 is "b", the middle note. Argument 1 of rowsRemoved is the first removed row, so it
    // must also be 1.
    m_state->deleteMessage(1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 1);
    QCOMPARE(shownTexts(model), (QStringList{"a", "c"}));

    // The new note arrives later, hence QTRY_COMPARE. It is appended after "a" and "c", at row 2.
    m_state->createMessage("d", "2026-12-01 11:00", {}, std::nullopt);
    QTRY_COMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), 2);
    QCOMPARE(shownTexts(model), (QStringList{"a", "c", "d"}));
    QCOMPARE(resets.size(), 0);

    // Clearing gives one modelReset rather than a removal per row.
    m_state->clearMessages();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 0);
}

// Each row gives the selected tag, the search text and the texts the filter must show, newest
// first. An empty tag or search means no filter of that kind.
void TestNotesModel::filter_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shown");

    // With no filter, every note is shown in the reverse of the library's order.
    QTest::newRow("no filter: newest first")
        << ""
        << ""
        << QStringList{"work notes",  "plain-------Hello result", "ΟΔΟΣ",    "Die Straße ist lang",
                       "hello again", "Meeting with HELLO team",  "Buy milk"};
    QTest::newRow("tag is exact and case-sensitive")
        << "work"
        << "" << QStringList{"work notes", "Meeting with HELLO team"};
    QTest::newRow("other case of the tag") << "Work"
                                           << "" << QStringList{"hello again"};
    // "Buy milk" (no tags) and "plain-------Hello result" (empty list) both drop out once any tag
    // is selected.
    QTest::newRow("a tag hides notes without tags, and with an empty tag list")
        << "home"
        << "" << QStringList{"work notes", "hello again"};
    // "wor" is a prefix of "work" and still matches nothing, so tags are compared whole.
    QTest::newRow("tag nobody has") << "wor"
                                    << "" << QStringList{};
    QTest::newRow("search ignores case")
        << ""
        << "hello"
        << QStringList{"plain-------Hello result", "hello again", "Meeting with HELLO team"};
    QTest::newRow("search in upper case") << ""
                                          << "BUY MILK" << QStringList{"Buy milk"};
    // Case folding turns ß into "ss", so "STRASSE" finds "Straße".
    QTest::newRow("search folds ß as Unicode does")
        << ""
        << "STRASSE" << QStringList{"Die Straße ist lang"};
    QTest::newRow("search folds the final sigma") << ""
                                                  << "οδος" << QStringList{"ΟΔΟΣ"};
    QTest::newRow("search is a substring, not a word") << ""
                                                       << "ork" << QStringList{"work notes"};
    // The search runs over the whole text, separator included, so a needle that spans the hyphens
    // still matches.
    QTest::newRow("search covers both parts of a note")
        << ""
        << "plain-------h" << QStringList{"plain-------Hello result"};
    QTest::newRow("tag and search together") << "work"
                                             << "HELLO" << QStringList{"Meeting with HELLO team"};
    QTest::newRow("no match") << ""
                              << "zebra" << QStringList{};
}

// Applies one row's tag and search to the library, then checks that clearing both brings back
// every row.
void TestNotesModel::filter()
{
    m_state->setMessages(notes(library()));
    m_state->saveMessages();
    NotesModel model;
    model.setState(m_state.get());
    NotesFilterModel filter;
    // The tester is attached before setNotes, so hooking up the source model is checked as well.
    QAbstractItemModelTester tester(&filter);
    filter.setNotes(&model);
    filter.setSelectedHashtag(DATA(QString, tag));
    filter.setSearchText(DATA(QString, search));
    QCOMPARE(shownTexts(filter), DATA(QStringList, shown));
    // Clearing both filters brings every note back.
    filter.setSelectedHashtag({});
    filter.setSearchText({});
    QCOMPARE(filter.rowCount(), int(library().size()));
}

// A note created while a search is active must be placed by the filter at once: "new CAT" matches
// "cat" whatever its case and goes on top as the newest, and "new bird" stays hidden.
void TestNotesModel::newNoteAppearsOnTopWhenItPasses()
{
    m_state->setMessages(notes({{"old cat", {}}, {"old dog", {}}}));
    m_state->saveMessages();
    NotesModel model;
    model.setState(m_state.get());
    NotesFilterModel filter;
    filter.setNotes(&model);
    filter.setSearchText(QStringLiteral("cat"));
    m_state->createMessage("new CAT", "2026-12-02 10:00", {}, std::nullopt);
    m_state->createMessage("new bird", "2026-12-02 10:01", {}, std::nullopt);
    // Waits on the source model, because created notes arrive later. By then the filter has had
    // both inserts.
    QTRY_COMPARE(model.rowCount(), 4);
    QCOMPARE(shownTexts(filter), (QStringList{"new CAT", "old cat"}));
}

// Narrowing the search, narrowing it again and then selecting a tag must all end in the right
// single row without one modelReset.
void TestNotesModel::filterChangesMoveRowsWithoutReset()
{
    m_state->setMessages(notes(library()));
    m_state->saveMessages();
    NotesModel model;
    model.setState(m_state.get());
    NotesFilterModel filter;
    filter.setNotes(&model);
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    filter.setSearchText(QStringLiteral("hello"));
    filter.setSearchText(QStringLiteral("hello a"));
    filter.setSelectedHashtag(QStringLiteral("Work"));
    QCOMPARE(shownTexts(filter), QStringList{"hello again"});
    // Rows come and go one by one, so the list keeps the delegates of the notes that stay.
    QCOMPARE(resets.size(), 0);
}

// Each row is a sequence of search texts set one after another on the same filter.
void TestNotesModel::editedSearchShowsWhatAFreshSearchShows_data()
{
    QTest::addColumn<QStringList>("edits");
    // The filter narrows from what the previous text found; each step must still find exactly
    // what a search started from nothing finds.
    QTest::newRow("typing on: the longer text matches later than the shorter one")
        << QStringList{"d", "de", "dea", "dead", "deadl", "deadline"};
    QTest::newRow("typing on past a near miss") << QStringList{"ab", "abc", "abcd"};
    // Going from "dead" to "dea" widens the search, so notes hidden under the longer text have to
    // come back.
    QTest::newRow("backspace, then typing on")
        << QStringList{"dead", "dea", "deal", "dea", "dead", "deadline"};
    QTest::newRow("text put in front") << QStringList{"line", "dline", "adline", "eadline"};
    QTest::newRow("repeated letters") << QStringList{"a", "aa", "aaa", "aaaa"};
    // Setting "" in the middle must bring every note back before typing starts again.
    QTest::newRow("cleared and typed again") << QStringList{"dead", "", "d", "de", "dex"};
}

// The notes hold near misses for each sequence, such as "dex" and "deal" under "de", and "abx" and
// "abd" under "ab", as well as an upper-case "DEADLINE".
void TestNotesModel::editedSearchShowsWhatAFreshSearchShows()
{
    m_state->setMessages(notes({{"de dex deal deadline", {}},
                                {"dead end", {}},
                                {"ab abx abc abcd", {}},
                                {"abc abd", {}},
                                {"aaa aa", {}},
                                {"a aaaa", {}},
                                {"DEADLINE Friday", {}},
                                {"no match here", {}}}));
    m_state->saveMessages();
    NotesModel model;
    model.setState(m_state.get());
    NotesFilterModel edited;
    QAbstractItemModelTester tester(&edited);
    edited.setNotes(&model);
    // After each edit, a new filter given only the final text is the reference. It is rebuilt on
    // every step and destroyed at the end of the loop.
    for (const QString &text : DATA(QStringList, edits)) {
        edited.setSearchText(text);
        NotesFilterModel fresh;
        fresh.setNotes(&model);
        fresh.setSearchText(text);
        QCOMPARE(shownTexts(edited), shownTexts(fresh));
    }
}

// Notes read in several turns must all reach the model in stored order, and the filter must find
// the oldest one even though it arrives last.
void TestNotesModel::olderNotesReadLaterAreListedAndFound()
{
    // Three more notes than newestNotesFirst and olderNotesPerTurn together.
    const int count = WhisperState::newestNotesFirst + WhisperState::olderNotesPerTurn + 3;
    QList<Seed> seeds;
    for (int i = 0; i < count; ++i)
        seeds.append({QStringLiteral("note %1").arg(i), {}});
    // Seed 0 is the oldest note. Its "Café" must be found by the accentless search "cafe".
    seeds[0].text = QStringLiteral("the oldest Café");
    m_state->setMessages(notes(seeds));
    m_state->saveMessages();
    // A second state reads the notes that m_state saved, on the same platform context, with
    // NoteLoading::NewestFirst.
    WhisperState state(m_platform->context(), nullptr, WhisperState::NoteLoading::NewestFirst);
    NotesModel model;
    QAbstractItemModelTester tester(&model);
    model.setState(&state);
    NotesFilterModel filter;
    filter.setNotes(&model);
    filter.setSearchText(QStringLiteral("cafe"));
    // Waits until every turn has arrived. Row 0 is then still the oldest note and the last row the
    // newest.
    QTRY_COMPARE(model.rowCount(), count);
    QCOMPARE(shownTexts(model).constFirst(), QStringLiteral("the oldest Café"));
    QCOMPARE(shownTexts(model).constLast(), QStringLiteral("note %1").arg(count - 1));
    QCOMPARE(shownTexts(filter), QStringList{"the oldest Café"});
}

// Each row gives the text, the needle, the start index and the expected index in UTF-16 code
// units, or -1 when the needle is absent.
void TestNotesModel::textSearchFindsTheFirstPlace_data()
{
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    // The scan compares eight characters at a time, then the rest one by one: matches on
    // either side of those steps, and the character a match is anchored on at either end.
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    QTest::newRow("first character") << sixteen << "a" << 0 << 0;
    QTest::newRow("last of the first eight") << sixteen << "h" << 0 << 7;
    QTest::newRow("first of the second eight") << sixteen << "i" << 0 << 8;
    // The text is 19 characters long: two whole steps of eight, then "xyz". The "z" lies in the
    // tail at 18.
    QTest::newRow("in the tail after whole steps") << sixteen + "xyz"
                                                   << "z" << 0 << 18;
    QTest::newRow("text shorter than a step") << "abc"
                                              << "c" << 0 << 2;
    QTest::newRow("rare character last in the needle") << sixteen << "nop" << 0 << 13;
    QTest::newRow("needle ends the text") << "the end"
                                          << "end" << 0 << 4;
    QTest::newRow("needle longer than the text") << "ab"
                                                 << "abc" << 0 << -1;
    // "qui" matches at 0 but "t" differs from "z", so the scan must go on to the real match at 5.
    QTest::newRow("anchor found but the rest differs") << "quit quiz"
                                                       << "quiz" << 0 << 5;
    // Starting at 1 skips the match at 0, leaving the second "dead" at 5.
    QTest::newRow("search from past the first match") << "dead dead"
                                                      << "dead" << 1 << 5;
    // A start index equal to the text's length leaves nothing to scan, so the result is -1.
    QTest::newRow("from at the very end") << "dead"
                                          << "d" << 4 << -1;
    QTest::newRow("absent") << sixteen << "q" << 0 << -1;
    QTest::newRow("Chinese") << QStringLiteral("今天我们开会") << QStringLiteral("开会") << 0 << 4;
    // "note " is five code units, so the match starts at 5. The emoji take two units each.
    QTest::newRow("outside the basic plane")
        << QStringLiteral("note 🎤 mic 🎤") << QStringLiteral("🎤 m") << 0 << 5;
    // An empty needle is found at the start index itself, here 1.
    QTest::newRow("empty needle") << "abc"
                                  << "" << 1 << 1;
}

void TestNotesModel::textSearchFindsTheFirstPlace()
{
    const QString haystack = DATA(QString, haystack);
    const QString needle = DATA(QString, needle);
    // The result is checked twice: against the expected column, and against QString::indexOf on
    // the same text and start.
    const TextSearch search(needle);
    const qsizetype at = search.indexIn(haystack, DATA(int, from));
    QCOMPARE(at, qsizetype(DATA(int, expected)));
    // The character masks may only pass over texts that cannot hold the needle.
    if (at >= 0)
        QVERIFY(search.mayBeIn(TextSearch::characterMask(haystack)));
    QCOMPARE(at, haystack.indexOf(needle, DATA(int, from)));
}

QTEST_MAIN(TestNotesModel)
#include "test_ui_notesmodel.moc"

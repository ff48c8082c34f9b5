// The note list's model and its filter: rows follow the state's changes one by one, and the
// filter shows exactly the notes that carry the selected tag and contain the search text,
// newest first.
#include "core/whisperstate.h"
#include "support/fakeplatform.h"
#include "support/notes.h"
#include "ui/datacolumn.h"
#include "ui/main/notesfiltermodel.h"
#include "ui/main/notesmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Seed {
    QString text;
    std::optional<QStringList> tags;
};

Message note(const Seed &seed, int minute)
{
    return makeNote(seed.text,
                    QStringLiteral("2026-12-01 10:%1").arg(minute, 2, 10, QLatin1Char('0')),
                    seed.tags);
}

QList<Message> notes(const QList<Seed> &seeds)
{
    QList<Message> result;
    for (const Seed &s : seeds)
        result << note(s, int(result.size()));
    return result;
}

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

private:
    std::unique_ptr<FakePlatform> m_platform;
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

void TestNotesModel::rolesOfANote()
{
    Message tagged = note({"hola-------hello", QStringList{"a", "b"}}, 1);
    tagged.audioFilename = QStringLiteral("x.wav");
    const Message untagged = note({"plain", std::nullopt}, 2);
    m_state->setMessages({tagged, untagged});
    m_state->saveMessages();
    NotesModel model;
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

void TestNotesModel::rowsFollowTheState()
{
    m_state->setMessages(notes({{"a", {}}, {"b", {}}, {"c", {}}}));
    m_state->saveMessages();
    NotesModel model;
    QAbstractItemModelTester tester(&model);
    model.setState(m_state.get());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    m_state->deleteMessage(1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 1);
    QCOMPARE(shownTexts(model), (QStringList{"a", "c"}));

    m_state->createMessage("d", "2026-12-01 11:00", {}, std::nullopt);
    QTRY_COMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), 2);
    QCOMPARE(shownTexts(model), (QStringList{"a", "c", "d"}));
    QCOMPARE(resets.size(), 0);

    m_state->clearMessages();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 0);
}

void TestNotesModel::filter_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shown");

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
    QTest::newRow("a tag hides notes without tags, and with an empty tag list")
        << "home"
        << "" << QStringList{"work notes", "hello again"};
    QTest::newRow("tag nobody has") << "wor"
                                    << "" << QStringList{};
    QTest::newRow("search ignores case")
        << ""
        << "hello"
        << QStringList{"plain-------Hello result", "hello again", "Meeting with HELLO team"};
    QTest::newRow("search in upper case") << ""
                                          << "BUY MILK" << QStringList{"Buy milk"};
    QTest::newRow("search folds ß as Unicode does")
        << ""
        << "STRASSE" << QStringList{"Die Straße ist lang"};
    QTest::newRow("search folds the final sigma") << ""
                                                  << "οδος" << QStringList{"ΟΔΟΣ"};
    QTest::newRow("search is a substring, not a word") << ""
                                                       << "ork" << QStringList{"work notes"};
    QTest::newRow("search covers both parts of a note")
        << ""
        << "plain-------h" << QStringList{"plain-------Hello result"};
    QTest::newRow("tag and search together") << "work"
                                             << "HELLO" << QStringList{"Meeting with HELLO team"};
    QTest::newRow("no match") << ""
                              << "zebra" << QStringList{};
}

void TestNotesModel::filter()
{
    m_state->setMessages(notes(library()));
    m_state->saveMessages();
    NotesModel model;
    model.setState(m_state.get());
    NotesFilterModel filter;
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
    QTRY_COMPARE(model.rowCount(), 4);
    QCOMPARE(shownTexts(filter), (QStringList{"new CAT", "old cat"}));
}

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

QTEST_MAIN(TestNotesModel)
#include "test_ui_notesmodel.moc"

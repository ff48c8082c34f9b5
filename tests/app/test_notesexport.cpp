#include "core/message.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "support/fakeplatform.h"
#include "support/notes.h"
#include "ui/settings/desktopsettings.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

namespace {

// The stored list is oldest first; the window and the exports show the newest first. The notes'
// text carries markup of every kind the user might have dictated or pasted.
QList<Message> storedNotes()
{
    return {makeNote("Shopping: <b>milk</b> & *eggs* [link](http://x)", "2024-03-01 09:15",
                     QStringList{"home", "list"}),
            makeNote("# Not a heading\n<script>alert(1)</script>" + replySeparator +
                         "The **reply** &amp; more",
                     "2024-03-02 18:40")};
}

// Markdown shows the markup as text: it is escaped, so that a Markdown viewer renders none of it.
const QString expectedMarkdown =
    QStringLiteral("# Talvio notes\n"
                   "\n## 2024-03-02 18:40\n"
                   "\n\\# Not a heading\n\\<script\\>alert(1)\\</script\\>\n"
                   "\n---\n\n"
                   "The \\*\\*reply\\*\\* \\&amp; more\n"
                   "\n## 2024-03-01 09:15\n"
                   "\nShopping: \\<b\\>milk\\</b\\> \\& \\*eggs\\* \\[link\\](http://x)\n"
                   "\nTags: #home #list\n");

const QString expectedPlainText =
    QStringLiteral("2024-03-02 18:40\n"
                   "# Not a heading\n<script>alert(1)</script>\n-------\nThe **reply** &amp; more\n"
                   "\n2024-03-01 09:15\n"
                   "Shopping: <b>milk</b> & *eggs* [link](http://x)\n"
                   "#home #list\n");

// Settings open on a window whose state has published the stored notes.
struct ExportFixture {
    FakePlatform platform;
    std::unique_ptr<WhisperState> state;
    DesktopSettings settings;
    QList<Message> notes = storedNotes();

    ExportFixture()
    {
        platform.settings().setBytes(settingskeys::messages, encodeMessages(notes));
        state = std::make_unique<WhisperState>(platform.context());
        settings.setState(state.get());
    }
    bool published()
    {
        return QTest::qWaitFor([this] { return state->messages() == notes; });
    }
    QString path(const QString &name) const { return QDir(platform.root()).filePath(name); }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestNotesExport : public QObject {
    Q_OBJECT
private slots:
    // The file name the user picks in the dialog chooses the format. The notes' text goes out
    // as stored, never interpreted or stripped: exact in plain text, escaped in Markdown.
    void formatFollowsTheFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Markdown") << "notes.md" << expectedMarkdown;
        QTest::newRow("no suffix: Markdown") << "notes" << expectedMarkdown;
        QTest::newRow("plain text") << "notes.txt" << expectedPlainText;
        QTest::newRow("plain text, upper case") << "NOTES.TXT" << expectedPlainText;
    }
    void formatFollowsTheFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        ExportFixture f;
        QVERIFY(f.published());
        QCOMPARE(f.settings.exportNotes(QUrl::fromLocalFile(f.path(fileName))), QString());
        QCOMPARE(QString::fromUtf8(readAll(f.path(fileName))), expected);
    }

    // JSON is the stored form: read back, it is the same notes, markup and all.
    void jsonReadsBackAsTheSameNotes()
    {
        ExportFixture f;
        QVERIFY(f.published());
        QCOMPARE(f.settings.exportNotes(QUrl::fromLocalFile(f.path("notes.json"))), QString());
        const QByteArray bytes = readAll(f.path("notes.json"));
        QVERIFY(bytes.endsWith("]\n"));
        const auto back = decodeMessages(bytes);
        QVERIFY(back.has_value());
        QCOMPARE(*back, f.notes);
        QCOMPARE(back->last().text, "# Not a heading\n<script>alert(1)</script>" + replySeparator +
                                        "The **reply** &amp; more");
    }

    void noNotesExportsAnEmptyList()
    {
        FakePlatform platform;
        WhisperState state(platform.context());
        DesktopSettings settings;
        settings.setState(&state);
        const QString md = QDir(platform.root()).filePath("empty.md");
        const QString json = QDir(platform.root()).filePath("empty.json");
        QCOMPARE(settings.exportNotes(QUrl::fromLocalFile(md)), QString());
        QCOMPARE(readAll(md), QByteArray("# Talvio notes\n"));
        QCOMPARE(settings.exportNotes(QUrl::fromLocalFile(json)), QString());
        QCOMPARE(readAll(json), QByteArray("[]\n"));
    }

    // A place that cannot be written: the row says why, and nothing is left behind.
    void unwritablePlaceIsReported()
    {
        ExportFixture f;
        QVERIFY(f.published());
        const QString path = f.path("no such folder/notes.md");
        const QString problem = f.settings.exportNotes(QUrl::fromLocalFile(path));
        QVERIFY2(problem.startsWith("Could not write " + path + ": "), qPrintable(problem));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestNotesExport)
#include "test_notesexport.moc"

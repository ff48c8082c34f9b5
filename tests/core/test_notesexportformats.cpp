// The one notes writer behind `talvio notes export` and the window's "Export notes…": each
// format byte for byte, and the Markdown read back by a real Markdown parser shows each note's
// text as it was said, never as markup, a list, a rule or an image.
#include "core/message.h"
#include "core/notesexport.h"
#include "support/notes.h"

#include <QTest>
#include <QTextDocument>

using notesexport::Format;

namespace {

const QString imageAndMarkup = QStringLiteral(
    "# not a heading <img src=\"http://127.0.0.1:9/x.png\"> ![i](http://h/i.png) *b* "
    "[l](http://h/) &amp;\n1. not a list\n---");

// The text a reader sees once the Markdown is rendered: paragraphs run together with one space,
// as the lines of one note do in a Markdown viewer.
QString renderedText(const QString &markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    return document.toPlainText().simplified();
}

} // namespace

class TestNotesExportFormats : public QObject {
    Q_OBJECT
private slots:
    void writesEachFormat_data()
    {
        QTest::addColumn<QList<Message>>("notes"); // oldest first, as stored
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("expected");

        const QList<Message> markup{
            makeNote(imageAndMarkup, "2026-12-01 10:00", QStringList{"<script>", "a_b"})};
        QTest::newRow("Markdown: markup and <img> escaped")
            << markup << Format::Markdown
            << QStringLiteral("# Talvio notes\n"
                              "\n## 2026-12-01 10:00\n"
                              "\n\\# not a heading \\<img src=\"http://127.0.0.1:9/x.png\"\\> "
                              "\\!\\[i\\](http://h/i.png) \\*b\\* \\[l\\](http://h/) \\&amp;\n"
                              "1\\. not a list\n\\---\n"
                              "\nTags: #\\<script\\> #a\\_b\n");
        QTest::newRow("plain text: markup as it is")
            << markup << Format::PlainText
            << QStringLiteral("2026-12-01 10:00\n") + imageAndMarkup +
                   QStringLiteral("\n#<script> #a_b\n");

        // A processed note: the transcript, then every reply, newest note first.
        const QList<Message> pieces{
            makeNote("old note", "2026-12-01 10:00"),
            makeNote("hola" + replySeparator + "hello" + replySeparator + "*third*",
                     "2026-12-02 10:00", QStringList{"Travel", "Food"})};
        QTest::newRow("Markdown: every reply piece")
            << pieces << Format::Markdown
            << QStringLiteral("# Talvio notes\n"
                              "\n## 2026-12-02 10:00\n"
                              "\nhola\n\n---\n\nhello\n\n---\n\n\\*third\\*\n"
                              "\nTags: #Travel #Food\n"
                              "\n## 2026-12-01 10:00\n"
                              "\nold note\n");
        QTest::newRow("plain text: every reply piece")
            << pieces << Format::PlainText
            << QStringLiteral("2026-12-02 10:00\nhola\n-------\nhello\n-------\n*third*\n"
                              "#Travel #Food\n"
                              "\n2026-12-01 10:00\nold note\n");

        // A note with no text keeps its heading and nothing else; a reply to nothing keeps its
        // rule, so the reply is not taken for the transcript.
        const QList<Message> empty{makeNote("", "2026-12-01 10:00", QStringList{}),
                                   makeNote(replySeparator + "answer", "2026-12-02 10:00")};
        QTest::newRow("Markdown: empty pieces")
            << empty << Format::Markdown
            << QStringLiteral("# Talvio notes\n"
                              "\n## 2026-12-02 10:00\n\n---\n\nanswer\n"
                              "\n## 2026-12-01 10:00\n");

        QTest::newRow("Markdown: no notes")
            << QList<Message>{} << Format::Markdown << QStringLiteral("# Talvio notes\n");
        QTest::newRow("plain text: no notes") << QList<Message>{} << Format::PlainText << QString();
        QTest::newRow("JSON: no notes")
            << QList<Message>{} << Format::Json << QStringLiteral("[]\n");
    }
    void writesEachFormat()
    {
        QFETCH(QList<Message>, notes);
        QFETCH(Format, format);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromUtf8(notesexport::encode(notes, format)), expected);
    }

    // JSON is the stored form, exact: read back, it is the same notes, markup and all.
    void jsonReadsBackAsTheSameNotes()
    {
        const QList<Message> notes{
            makeNote(imageAndMarkup + replySeparator + "reply", "1", QStringList{"<t>"}),
            makeNote("\x1b[2J \u202e", "2")};
        const QByteArray bytes = notesexport::encode(notes, Format::Json);
        QVERIFY(bytes.endsWith("]\n"));
        QCOMPARE(decodeMessages(bytes), std::optional<QList<Message>>(notes));
    }

    // What a Markdown viewer shows: each text exactly, no image, no link, no list, no rule.
    void markdownRendersAsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("image, link, emphasis, heading, list, rule") << imageAndMarkup;
        QTest::newRow("HTML") << "<b>bold</b> <script>alert(1)</script> &lt; &#65;";
        QTest::newRow("line starts") << "> quote\n\n- item\n\n+ item\n\n2) item\n\n===\n\n  # h";
        QTest::newRow("code and tables") << "`code` ~~gone~~ | a | b |\n\n```\nfenced";
        QTest::newRow("backslashes") << "C:\\path\\*not emphasis\\* \\";
        QTest::newRow("accents and CJK") << "café 你好 _ünder_";
    }
    void markdownRendersAsTheText()
    {
        QFETCH(QString, text);
        const QString md = QString::fromUtf8(
            notesexport::encode({makeNote(text, "2026-12-01 10:00")}, Format::Markdown));
        QCOMPARE(renderedText(md),
                 QStringLiteral("Talvio notes 2026-12-01 10:00 ") + text.simplified());
        QTextDocument document;
        document.setMarkdown(md, QTextDocument::MarkdownDialectGitHub);
        const QString html = document.toHtml();
        QVERIFY2(!html.contains("<img") && !html.contains("<a ") && !html.contains("<li") &&
                     !html.contains("<hr") && !html.contains("<pre"),
                 qPrintable(html));
    }

    void formatForFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<Format>("format");
        QTest::newRow("md") << "notes.md" << Format::Markdown;
        QTest::newRow("no suffix") << "/home/a.b/notes" << Format::Markdown;
        QTest::newRow("JSON, upper case") << "NOTES.JSON" << Format::Json;
        QTest::newRow("txt") << "notes.txt" << Format::PlainText;
        QTest::newRow("text") << "notes.text" << Format::PlainText;
    }
    void formatForFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(Format, format);
        QCOMPARE(notesexport::formatForFileName(fileName), format);
    }
};

QTEST_MAIN(TestNotesExportFormats)
#include "test_notesexportformats.moc"

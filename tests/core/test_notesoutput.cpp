// What the notes commands write when notes hold text from outside: on a terminal, control
// characters and direction overrides are shown escaped, never acted on; through a pipe and in
// --json the text stays exact; Markdown exports show markup as text.
#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/notescommand.h"
#include "core/message.h"
#include "core/settingskeys.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <pty.h>
#include <unistd.h>

namespace {

// The literal is split after \x9b because a hex escape takes every hex digit that follows; written
// as one piece, the 3 and 1 would become part of the escaped character.
const QString hostile = QStringLiteral("title\x1b]0;owned\x07 \x1b[2Jcleared \u202Eevil\x9b"
                                       "31m");

// Leaving tags out gives std::nullopt, a note with no tag list at all.
Message note(const QString &text, std::optional<QStringList> tags = {})
{
    Message m;
    m.id = QUuid::createUuid();
    m.text = text;
    m.timestamp = QStringLiteral("2026-12-01 10:00");
    m.hashtags = std::move(tags);
    return m;
}

// Runs a command with its standard output on the given stream.
int run(const QString &home, const QStringList &arguments, QTextStream &out)
{
    // Each run builds its own platform on the same home folder, so the command reads the notes
    // that init or a test stored there.
    DesktopPlatform platform(DataRoot::underHome(home));
    // Error output is captured and dropped; only the status and standard output matter here.
    QString err;
    QTextStream errStream(&err);
    const int status = runHeadlessCommand(parseCommandLine(QStringList{"talvio"} + arguments),
                                          platform, out, errStream);
    // Flushed so the text reaches the string or terminal before the caller reads it or closes the
    // descriptor.
    out.flush();
    return status;
}

// The output of a command written to the slave side of a fresh pseudo-terminal.
QByteArray onTerminal(const QString &home, const QStringList &arguments)
{
    // A pseudo-terminal pair makes the command's output device a real terminal rather than a
    // string or pipe; what is written to the slave side is read back from the master side.
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return "openpty failed";
    QByteArray shown;
    {
        QFile terminal;
        // QFile opened on a descriptor does not close it by default, so the slave is closed
        // explicitly after the stream and file leave scope.
        terminal.open(slave, QIODevice::WriteOnly);
        QTextStream out(&terminal);
        if (run(home, arguments, out) != 0)
            return "command failed";
    }
    close(slave);
    char buffer[4096];
    // The master is read only after the command has finished and the slave is closed; reading
    // stops once read returns zero or an error after the buffered output is drained.
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    close(master);
    return shown;
}

QString piped(const QString &home, const QStringList &arguments)
{
    QString text;
    QTextStream out(&text);
    run(home, arguments, out);
    return text;
}

} // namespace

class TestNotesOutput : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: m_home is shared by the whole object, so the stored notes are
    // rewritten with the hostile note and its tag every time.
    void init()
    {
        QVERIFY(m_home.isValid());
        DesktopPlatform platform(DataRoot::underHome(m_home.path()));
        platform.context().settings->setBytes(
            settingskeys::messages, encodeMessages({note(hostile, QStringList{"tag\x1b[5m"})}));
    }

    void terminalSeesEscapes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("list") << QStringList{"notes", "list"};
        QTest::newRow("search") << QStringList{"notes", "search", "cleared"};
    }

    void terminalSeesEscapes()
    {
        QFETCH(QStringList, arguments);
        const QString shown = QString::fromUtf8(onTerminal(m_home.path(), arguments));
        QVERIFY2(shown.contains("title\\x1b]0;owned\\x07 \\x1b[2Jcleared \\u202eevil\\x9b31m"),
                 qPrintable(shown));
        QVERIFY2(shown.contains("#tag\\x1b[5m"), qPrintable(shown));
        // Every character must be printable: newline and carriage return are allowed, since the
        // terminal may turn a newline into both, while anything below a space, DEL, the 0x80 to
        // 0x9f range and the U+202E override are rejected.
        for (const QChar c : shown)
            QVERIFY2(c == u'\n' || c == u'\r' ||
                         (c >= u' ' && c != QChar(0x7f) && (c < QChar(0x80) || c > QChar(0x9f)) &&
                          c != QChar(0x202e)),
                     qPrintable(QString::number(c.unicode(), 16)));
    }

    void pipeAndJsonStayExact()
    {
        // Through a string the text is written raw, so the hostile characters appear unchanged.
        QVERIFY(piped(m_home.path(), {"notes", "list"}).contains(hostile));
        const QJsonArray stored =
            QJsonDocument::fromJson(piped(m_home.path(), {"notes", "list", "--json"}).toUtf8())
                .array();
        QCOMPARE(stored.first()["text"].toString(), hostile);
        // --json on a terminal is the same exact JSON: its escapes are JSON's own.
        const QJsonArray onTty =
            QJsonDocument::fromJson(onTerminal(m_home.path(), {"notes", "list", "--json"})).array();
        // The JSON read from the terminal must equal the piped JSON, so terminal escaping never
        // touches --json output.
        QCOMPARE(onTty, stored);
    }

    void markdownShowsMarkupAsText()
    {
        {
            // The scoped platform replaces init's note with a markup note and is released before
            // the export reads the store.
            DesktopPlatform platform(DataRoot::underHome(m_home.path()));
            platform.context().settings->setBytes(
                settingskeys::messages,
                encodeMessages({note("# not a heading <img src=\"http://127.0.0.1:9/x.png\"> "
                                     "![i](http://h/i.png) *b* [l](http://h/) &amp;\n1. not a "
                                     "list\n---",
                                     QStringList{"<script>"})}));
        }
        const QString md = piped(m_home.path(), {"notes", "export", "--format", "md"});
        QVERIFY2(md.contains("\\# not a heading \\<img src=\"http://127.0.0.1:9/x.png\"\\> "
                             "\\!\\[i\\](http://h/i.png) \\*b\\* \\[l\\](http://h/) \\&amp;\n"
                             "1\\. not a list\n\\---"),
                 qPrintable(md));
        // The tag is escaped like the text, so it cannot be taken as an HTML tag.
        QVERIFY(md.contains("Tags: #\\<script\\>"));
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestNotesOutput)
#include "test_notesoutput.moc"

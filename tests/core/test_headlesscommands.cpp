/*
 * Runs the headless command-line path in-process against a temporary home directory and checks the
 * exit status, standard output and standard error. run builds a DesktopPlatform rooted under that
 * home, parses the arguments with a program name first, and captures both streams into strings.
 * store writes an encoded note list straight into the settings store, so the notes commands have
 * data to read. Each run opens a fresh platform on the same home, so a set followed by a get also
 * checks that values persist on disk. The last test starts the built binary with the display
 * variables removed.
 */
#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/notescommand.h"
#include "core/message.h"
#include "core/settingskeys.h"
#include "platform/settingsstore.h"

#include "support/notes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one in-process command: the exit status plus everything written to each stream. The
// tests below expect status 0 for success, 1 for a note that is not found and 2 for refused
// arguments.
struct Run {
    int status;
    QString out;
    QString err;
};

// Each call makes its own DesktopPlatform, so no memory is shared between runs and only what
// reached disk under home carries over. parseCommandLine expects the program name at index 0, so
// one is prepended.
Run run(const QString &home, const QStringList &arguments)
{
    DesktopPlatform platform(DataRoot::underHome(home));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const CommandLine commandLine = parseCommandLine(QStringList{"talvio"} + arguments);
    const int status = runHeadlessCommand(commandLine, platform, outStream, errStream);
    // QTextStream buffers its output, so both streams are flushed before the strings are returned,
    // or the captured text could be incomplete.
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// Writes through the settings store rather than through a notes command, so the notes tests start
// from a known list. The platform is destroyed when the function returns.
void store(const QString &home, const QList<Message> &messages)
{
    DesktopPlatform platform(DataRoot::underHome(home));
    platform.context().settings->setBytes(settingskeys::messages, encodeMessages(messages));
}

} // namespace

class TestHeadlessCommands : public QObject {
    Q_OBJECT
private slots:
    void parsesGlobalOptionsBeforeTheSubcommand()
    {
        // Options before the subcommand belong to the command line, in either the --name value or
        // the --name=value form. Everything from the subcommand on is kept verbatim in arguments,
        // including --json.
        const CommandLine cl = parseCommandLine(
            {"talvio", "--home", "/h", "--relay=https://r/", "notes", "list", "--json"});
        QCOMPARE(cl.home, QStringLiteral("/h"));
        QCOMPARE(cl.relay, QStringLiteral("https://r/"));
        QCOMPARE(cl.subcommand, QStringLiteral("notes"));
        QCOMPARE(cl.arguments, QStringList({"list", "--json"}));
        // A global option with no value is a parse error. No arguments at all parses to an empty
        // subcommand rather than to an error.
        QVERIFY(!parseCommandLine({"talvio", "--home"}).error.isEmpty());
        QVERIFY(parseCommandLine({"talvio"}).subcommand.isEmpty());
    }

    // One row per setting key, with a value that key accepts. The appLanguage rows include an
    // empty value, which set and get must also round-trip.
    void settingsSetThenGet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("bool") << "autoTranslate"
                              << "true";
        QTest::newRow("voice gender") << "voiceGender"
                                      << "false";
        QTest::newRow("language") << "foreignLanguage"
                                  << "Japanese";
        QTest::newRow("model") << "model"
                               << "gpt-4";
        QTest::newRow("counter") << "useCountThisMonth"
                                 << "999";
        QTest::newRow("month text") << "LastUsedMonth"
                                    << "2026/12";
        QTest::newRow("first launch") << "isFirstLaunch"
                                      << "false";
        QTest::newRow("desktop: keep in tray") << "keepInTray"
                                               << "true";
        QTest::newRow("desktop: typing") << "typeIntoActiveWindow"
                                         << "true";
        QTest::newRow("desktop: microphone") << "microphone"
                                             << "alsa_input.usb-headset";
        QTest::newRow("app language") << "appLanguage"
                                      << "fr";
        QTest::newRow("app language in traditional Chinese") << "appLanguage"
                                                             << "zh_TW";
        QTest::newRow("app language back to the system's") << "appLanguage"
                                                           << "";
    }

    void settingsSetThenGet()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir home;
        // set, get and list are three separate runs on the same home, so the value has to survive
        // a restart. get prints the bare value plus a newline; list prints key=value lines.
        QCOMPARE(run(home.path(), {"settings", "set", key, value}).status, 0);
        const Run got = run(home.path(), {"settings", "get", key});
        QCOMPARE(got.status, 0);
        QCOMPARE(got.out, value + "\n");
        QVERIFY(run(home.path(), {"settings", "list"}).out.contains(key + "=" + value + "\n"));
    }

    // Each row pairs refused arguments with text that the error message must contain. Several of
    // these messages list the accepted values.
    void settingsRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown key") << QStringList{"set", "colour", "red"}
                                     << "Unknown setting \"colour\"; accepted: playSound";
        // Notes live in the settings store, yet settings set refuses their key as unknown.
        QTest::newRow("note list is not a setting")
            << QStringList{"set", "messages", "[]"} << "Unknown setting \"messages\"";
        QTest::newRow("bool as word")
            << QStringList{"set", "playSound", "yes"} << "accepted: true, false";
        QTest::newRow("int as word")
            << QStringList{"set", "useCountThisMonth", "many"} << "accepted: a decimal integer";
        QTest::newRow("unknown language")
            << QStringList{"set", "nativeLanguage", "Klingon"} << "Unknown language \"Klingon\"";
        // Language names are matched case-sensitively: the lower-case spelling is refused like an
        // unknown language.
        QTest::newRow("lower-case language")
            << QStringList{"set", "nativeLanguage", "english"} << "Unknown language \"english\"";
        QTest::newRow("unknown model")
            << QStringList{"set", "model", "gpt-5"} << "accepted: gpt-3.5-turbo, gpt-4";
        QTest::newRow("unknown app language")
            << QStringList{"set", "appLanguage", "klingon"} << "Unknown app language \"klingon\"";
        // appLanguage takes only the listed locale codes. A language name is refused, and the
        // error lists the accepted codes.
        QTest::newRow("app language as a language name")
            << QStringList{"set", "appLanguage", "French"} << "accepted: en, zh_CN, zh_TW, es, fr";
        QTest::newRow("get unknown") << QStringList{"get", "nope"} << "Unknown setting \"nope\"";
        QTest::newRow("missing value") << QStringList{"set", "playSound"} << "Usage:";
    }

    void settingsRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir home;
        const Run result = run(home.path(), QStringList{"settings"} + arguments);
        // Every refusal exits with status 2, writes exactly one line to standard error and must
        // not create the settings file.
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY(!QFile::exists(QDir(home.path()).filePath("settings/settings.json")));
    }

    void getOfUnwrittenKeyPrintsDefault()
    {
        QTemporaryDir home;
        // A fresh home has no settings file, so get must print each key's default rather than
        // fail.
        QCOMPARE(run(home.path(), {"settings", "get", "archiveSound"}).out,
                 QStringLiteral("true\n"));
        QCOMPARE(run(home.path(), {"settings", "get", "canPopReviewRequest"}).out,
                 QStringLiteral("true\n"));
        QCOMPARE(run(home.path(), {"settings", "get", "useCountThisMonth"}).out,
                 QStringLiteral("0\n"));
        QCOMPARE(run(home.path(), {"settings", "get", "model"}).out,
                 QStringLiteral("gpt-3.5-turbo\n"));
        QCOMPARE(run(home.path(), {"settings", "get", "keepInTray"}).out,
                 QStringLiteral("false\n"));
        // No microphone chosen: the system default.
        QCOMPARE(run(home.path(), {"settings", "get", "microphone"}).out, QStringLiteral("\n"));
    }

    void notesListJsonPrintsTheStoredArray()
    {
        QTemporaryDir home;
        // An empty store lists as an empty JSON array, not as empty output.
        QCOMPARE(run(home.path(), {"notes", "list", "--json"}).out, QStringLiteral("[]\n"));
        const QList<Message> list{makeNote("first", "2026-12-01 10:00"),
                                  makeNote("second", "2026-12-02 10:00")};
        store(home.path(), list);
        // With --json the output is exactly the stored encoding plus a newline.
        QCOMPARE(run(home.path(), {"notes", "list", "--json"}).out,
                 QString::fromUtf8(encodeMessages(list)) + "\n");
        const Run plain = run(home.path(), {"notes", "list"});
        QVERIFY(plain.out.indexOf("first") < plain.out.indexOf("second")); // oldest first
    }

    void notesDeleteAndClear()
    {
        QTemporaryDir home;
        const QList<Message> list{makeNote("a", "1"), makeNote("b", "2"), makeNote("c", "3")};
        store(home.path(), list);
        // Notes are addressed by their id as uuidText prints it. Deleting the middle note leaves
        // the outer two in their original order.
        QCOMPARE(run(home.path(), {"notes", "delete", uuidText(list[1].id)}).status, 0);
        QCOMPARE(run(home.path(), {"notes", "list", "--json"}).out,
                 QString::fromUtf8(encodeMessages({list[0], list[2]})) + "\n");
        // A random id matches no note. The status is 1 rather than 2, because the arguments were
        // well formed but the lookup found nothing.
        const Run missing = run(home.path(), {"notes", "delete", uuidText(QUuid::createUuid())});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.startsWith("No note with id"));
        QCOMPARE(run(home.path(), {"notes", "clear"}).status, 0);
        QCOMPARE(run(home.path(), {"notes", "list", "--json"}).out, QStringLiteral("[]\n"));
    }

    void exportMarkdownNewestFirstWithPartsAndTags()
    {
        QTemporaryDir home;
        // The second note's text holds two runs of seven dashes, and the export splits the text
        // into parts at each run.
        store(home.path(), {makeNote("old note", "2026-12-01 10:00"),
                            makeNote("hola-------hello-------again", "2026-12-02 10:00",
                                     QStringList{"Travel", "Food"})});
        const Run exported = run(home.path(), {"notes", "export", "--format", "md"});
        QCOMPARE(exported.status, 0);
        const QString md = exported.out;
        // Markdown export puts the newer note first, the reverse of list order, and heads each
        // note with its timestamp.
        QVERIFY(md.indexOf("## 2026-12-02 10:00") < md.indexOf("## 2026-12-01 10:00"));
        // Each dash run becomes a horizontal rule with a blank line on either side, and no raw
        // dash run is left in the output.
        QVERIFY(md.contains("hola\n\n---\n\nhello\n\n---\n\nagain\n"));
        // Tags are printed as #-prefixed words after a Tags: label.
        QVERIFY(md.contains("Tags: #Travel #Food"));
        QVERIFY(!md.contains("-------"));
    }

    // Plain text: the note's text and its separators exactly, markup and all.
    void exportPlainText()
    {
        QTemporaryDir home;
        store(home.path(), {makeNote("*a*-------<b>", "2026-12-01 10:00", QStringList{"t"})});
        const Run exported = run(home.path(), {"notes", "export", "--format", "txt"});
        QCOMPARE(exported.status, 0);
        // For example, "*a*-------<b>" with tag t comes out as the timestamp line, then *a*, the
        // dashes, <b> and #t, each on its own line.
        QCOMPARE(exported.out, QStringLiteral("2026-12-01 10:00\n*a*\n-------\n<b>\n#t\n"));
    }

    void exportToFile()
    {
        QTemporaryDir home;
        const QList<Message> list{makeNote("a", "1")};
        store(home.path(), list);
        const QString out = QDir(home.path()).filePath("out.json");
        // --out writes to the given path instead of standard output. Decoding the trimmed file
        // gives back the stored list, so only surrounding whitespace is added.
        QCOMPARE(run(home.path(), {"notes", "export", "--format", "json", "--out", out}).status, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(decodeMessages(file.readAll().trimmed()), std::optional<QList<Message>>(list));
        // An unsupported format exits with status 2, and the error lists the accepted formats.
        const Run unknown = run(home.path(), {"notes", "export", "--format", "pdf"});
        QCOMPARE(unknown.status, 2);
        QVERIFY2(unknown.err.contains("accepted: md, json, txt"), qPrintable(unknown.err));
    }

    void corruptNoteListDoesNotCrashCommands()
    {
        QTemporaryDir home;
        {
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            // A deeply nested, unterminated array that cannot decode as a note list. The platform
            // is scoped so that it is destroyed before the commands run.
            platform.context().settings->setBytes(settingskeys::messages, QByteArray(100000, '['));
        }
        // A note list that cannot be decoded lists as empty output with status 0, rather than
        // crashing.
        const Run list = run(home.path(), {"notes", "list"});
        QCOMPARE(list.status, 0);
        QVERIFY(list.out.isEmpty());
    }

    void binaryRunsWithoutADisplay()
    {
        QTemporaryDir home;
        QProcess process;
        // The display variables are removed so the command has no display to connect to.
        // TALVIO_HOME points the binary at the temporary home without using --home.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("TALVIO_HOME", home.path());
        process.setProcessEnvironment(env);
        // TALVIO_BINARY is a compile-time path to the built program. set and get run as separate
        // processes, so the value must reach the settings file on disk.
        process.start(TALVIO_BINARY, {"settings", "set", "autoTranslate", "true"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        process.start(TALVIO_BINARY, {"settings", "get", "autoTranslate"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.readAllStandardOutput(), QByteArray("true\n"));
        QVERIFY(QFile::exists(QDir(home.path()).filePath("settings/settings.json")));
    }
};

QTEST_GUILESS_MAIN(TestHeadlessCommands)
#include "test_headlesscommands.moc"

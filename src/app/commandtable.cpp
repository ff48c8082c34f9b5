/*
 * Holds the one table of subcommands and derives everything else from it: lookup by name, the
 * --help text, the unknown-command error and the relay check. runHeadlessCommand finds the row and
 * calls its run function with a CommandRun carrying the platform. The table's order is both the
 * order --help prints and the order of names in the unknown-command error.
 */
#include "app/commandtable.h"

#include "app/commandline.h"
#include "app/controlcommand.h"
#include "app/desktopplatform.h"
#include "app/notescommand.h"
#include "app/screenshotcommand.h"
#include "app/settingscommand.h"
#include "app/transcribecommand.h"

namespace {

// Used as reachesRelay by a command every run of which talks to the relay, as transcribe's does.
bool always(const QStringList &)
{
    return true;
}

// Shared by every Control row: runControlCommand reads the subcommand from the command line
// itself, so one function serves status, toggle, start and stop, using only the data root and the
// streams.
int runControl(const CommandRun &run)
{
    return runControlCommand(run.commandLine, run.root, run.out, run.err);
}

// findCommand returns the first row with a matching name, so each name should appear once. Of the
// notes actions, only "retry", judged by the first argument after "notes", reaches the relay.
const QList<Command> table = {
    {"notes",
     {{"notes list [--json]", "list the notes"},
      {"notes search TEXT [--json]", "list the notes containing TEXT"},
      {"notes delete ID", "delete one note"},
      {"notes clear", "delete every note"},
      {"notes export --format md|json|txt [--out FILE]",
       "write every note: Markdown, JSON or text"},
      {"notes pending [--json]", "list the recordings that did not become notes yet"},
      {"notes retry ID|--all", "send kept recordings again; prints each note"},
      {"notes discard ID", "remove a kept recording and its audio"}},
     Command::Kind::Headless,
     [](const QStringList &arguments) { return arguments.value(0) == QLatin1String("retry"); },
     [](const CommandRun &run) {
         return runNotesCommand(run.commandLine.arguments, *run.platform, run.out, run.err);
     }},
    {"settings",
     {{"settings list | get KEY | set KEY VALUE", "read and change the settings"}},
     Command::Kind::Headless,
     nullptr,
     [](const CommandRun &run) {
         // Headless and Rendering rows dereference run.platform, so they must be run with a
         // platform; runHeadlessCommand always passes one.
         return runSettingsCommand(run.commandLine.arguments, *run.platform, run.out, run.err);
     }},
    {"transcribe",
     {{"transcribe [--search] FILE", "make a note from an audio or video file"}},
     Command::Kind::Headless,
     always,
     [](const CommandRun &run) {
         return runTranscribeCommand(run.commandLine.arguments, *run.platform, run.out, run.err);
     }},
    {"screenshot",
     {{"screenshot OUT.png [--size WxH] [--screen main|settings|onboarding]",
       "render a screen to a PNG file"}},
     Command::Kind::Rendering,
     nullptr,
     [](const CommandRun &run) {
         return runScreenshotCommand(run.commandLine.arguments, *run.platform, run.out, run.err);
     }},
    {"status",
     {{"status [--json]", "the running window's state"}},
     Command::Kind::Control,
     nullptr,
     runControl},
    {"toggle",
     {{"toggle", "start or stop recording in the running window"}},
     Command::Kind::Control,
     nullptr,
     runControl},
    {"start",
     {{"start", "start recording in the running window"}},
     Command::Kind::Control,
     nullptr,
     runControl},
    {"stop",
     {{"stop", "stop recording in the running window"}},
     Command::Kind::Control,
     nullptr,
     runControl},
};

// Where the summaries of the usage lines begin.
constexpr qsizetype summaryColumn = 44;

} // namespace

const QList<Command> &commandTable()
{
    return table;
}

const Command *findCommand(const QString &name)
{
    for (const Command &command : table) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

bool commandReachesRelay(const Command &command, const QStringList &arguments)
{
    // The pointer is tested before it is called, since rows may leave it null.
    return command.reachesRelay && command.reachesRelay(arguments);
}

QString usageText()
{
    QString text = QStringLiteral(
        "Usage: talvio [OPTIONS] [COMMAND ARGS...]\n"
        "\n"
        "Without a command, opens the Talvio window (or brings the running one forward).\n"
        "\n"
        "Options:\n"
        "  --home DIR     keep settings, notes and recordings under DIR (also TALVIO_HOME)\n"
        "  --relay URL    the relay to use (also TALVIO_RELAY_URL); https, or http on loopback\n"
        "  -h, --help     print this help and exit\n"
        "  --version      print the version and exit\n"
        "\n"
        "Commands:\n");
    for (const Command &command : table) {
        for (const Command::Usage &usage : command.usage) {
            const QString synopsis = QStringLiteral("  ") + QLatin1String(usage.synopsis);
            // A synopsis shorter than 44 columns is padded so its summary starts at column 44: "
            // settings list | get KEY | set KEY VALUE" is 41 characters and gets 3 spaces. A
            // longer one, such as the 48-character notes export line, gets its own line, and the
            // summary follows on the next line after 44 spaces.
            if (synopsis.size() < summaryColumn)
                text += synopsis.leftJustified(summaryColumn);
            else
                text += synopsis + QLatin1Char('\n') + QString(summaryColumn, QLatin1Char(' '));
            text += QLatin1String(usage.summary) + QLatin1Char('\n');
        }
    }
    text += QStringLiteral(
        "\n"
        "Exit status: 0 success, 1 failure, 2 wrong usage, 3 Talvio is not running.\n");
    return text;
}

QString unknownCommandError(const QString &name)
{
    QStringList names;
    for (const Command &command : table)
        names << QLatin1String(command.name);
    // Names follow table order, giving for instance "Unknown command "x"; accepted: notes,
    // settings, transcribe, ...".
    return QStringLiteral("Unknown command \"%1\"; accepted: %2 (talvio --help)")
        .arg(name, names.join(QStringLiteral(", ")));
}

// Declared in commandline.h, where the in-process callers (the tests) find it.
int runHeadlessCommand(const CommandLine &commandLine, DesktopPlatform &platform, QTextStream &out,
                       QTextStream &err)
{
    // Any miss, an empty subcommand included, is reported as unknown with the usage exit code.
    const Command *command = findCommand(commandLine.subcommand);
    if (!command) {
        err << unknownCommandError(commandLine.subcommand) << Qt::endl;
        return usageExitCode;
    }
    // Every row is run here with the platform's data root and the platform itself, Control rows
    // included, although runControl does not use the platform.
    return command->run({commandLine, platform.root(), &platform, out, err});
}

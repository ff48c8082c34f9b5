#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

class DesktopPlatform;
struct CommandLine;
struct DataRoot;

// What a command runs with: its command line, the data root, the desktop platform (none for the
// commands that only talk to the running window) and the two output streams (results on out,
// one-line errors on err).
struct CommandRun {
    const CommandLine &commandLine;
    const DataRoot &root;
    DesktopPlatform *platform;
    QTextStream &out;
    QTextStream &err;
};

// One command of `talvio COMMAND ARGS...`. main runs it, --help prints its usage lines, and an
// unknown command's error names it: everything about a command is in its row.
struct Command {
    // What the command needs around it.
    enum class Kind {
        Headless,  // the platform without a display
        Rendering, // the platform and the screens, drawn offscreen
        Control,   // no platform: it only talks to the window running on the data root
    };
    // One form of the command as --help shows it.
    struct Usage {
        const char *synopsis;
        const char *summary;
    };

    const char *name;
    QList<Usage> usage;
    Kind kind;
    // Whether a run with these arguments sends requests to the relay (the app then makes sure
    // its built-in relay answers first); null for never.
    bool (*reachesRelay)(const QStringList &arguments);
    int (*run)(const CommandRun &run);
};

// Every command, in the order --help lists them.
const QList<Command> &commandTable();
// The row named name, or null.
const Command *findCommand(const QString &name);
// True when this run of the command sends requests to the relay.
bool commandReachesRelay(const Command &command, const QStringList &arguments);

// The usage of the window and of every command, printed by --help.
QString usageText();
// The one line printed for an unknown command; it names every known one.
QString unknownCommandError(const QString &name);

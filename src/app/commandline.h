#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The command line: global options, then an optional subcommand with its arguments.
//   talvio [--home DIR] [--relay URL] [SUBCOMMAND ARGS...]
struct CommandLine {
    QString home;
    QString relay;
    QString subcommand; // empty: open the window
    QStringList arguments;
    QString error; // set when the options could not be read
};

CommandLine parseCommandLine(const QStringList &arguments);

// Exit status for a command used wrongly (unknown key, wrong value, missing argument).
inline constexpr int usageExitCode = 2;

class DesktopPlatform;

// Runs a headless subcommand; out receives results, err one-line errors.
int runHeadlessCommand(const CommandLine &commandLine, DesktopPlatform &platform, QTextStream &out,
                       QTextStream &err);

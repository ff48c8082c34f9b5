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
    QString error;        // set when the options could not be read
    bool help = false;    // --help or -h: print the usage (commandtable.h) and stop
    bool version = false; // --version: print the version and stop
};

CommandLine parseCommandLine(const QStringList &arguments);

// Exit status for a command used wrongly (unknown key, wrong value, missing argument).
inline constexpr int usageExitCode = 2;

class DesktopPlatform;

// Runs the subcommand through the command table (commandtable.cpp, where it is defined); out
// receives results, err one-line errors. An unknown command: its error, usageExitCode.
int runHeadlessCommand(const CommandLine &commandLine, DesktopPlatform &platform, QTextStream &out,
                       QTextStream &err);

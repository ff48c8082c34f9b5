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
    bool help = false;    // --help or -h: print usageText() and stop
    bool version = false; // --version: print the version and stop
};

// The usage of the window and of every command, printed by --help.
QString usageText();

CommandLine parseCommandLine(const QStringList &arguments);

// Exit status for a command used wrongly (unknown key, wrong value, missing argument).
inline constexpr int usageExitCode = 2;

// True for the commands that send requests to the relay (transcribe, notes retry).
bool commandReachesRelay(const CommandLine &commandLine);

class DesktopPlatform;

// Runs a headless subcommand; out receives results, err one-line errors.
int runHeadlessCommand(const CommandLine &commandLine, DesktopPlatform &platform, QTextStream &out,
                       QTextStream &err);

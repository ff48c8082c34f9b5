#pragma once

#include "app/desktopplatform.h"
#include "desktop/controlchannel.h"

#include <QString>
#include <QTextStream>

struct CommandLine;

// talvio status [--json] | toggle | start | stop: one command to the window running on a data
// root, over its control socket.

// The socket of the window on root.
inline QString controlSocketPath(const DataRoot &root)
{
    return controlSocketPath(root.settingsFolder);
}

// Exit status when no window runs on the data root.
inline constexpr int notRunningExitCode = 3;

// Runs status, toggle, start or stop against the window on root.
int runControlCommand(const CommandLine &commandLine, const DataRoot &root, QTextStream &out,
                      QTextStream &err);

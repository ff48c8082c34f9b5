#pragma once

#include <QStringList>
#include <QTextStream>

class DesktopPlatform;

// talvio notes pending [--json] | retry ID | retry --all | discard ID: the recordings that did not
// become notes. retry sends each through the current mode as a fresh recording would go and
// prints each resulting note's JSON on its own line: exit 0 when every one became a note, 1
// otherwise (the failures stay kept). An unknown id: one line on err, exit 1, nothing changed.
int runPendingCommand(const QString &action, const QStringList &arguments,
                      DesktopPlatform &platform, QTextStream &out, QTextStream &err);

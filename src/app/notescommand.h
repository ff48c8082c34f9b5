#pragma once

#include <QStringList>
#include <QTextStream>

class DesktopPlatform;

// talvio notes list [--json] | search TEXT | delete ID | clear |
//     export --format md|json|txt [--out FILE] | pending | retry | discard
int runNotesCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                    QTextStream &err);

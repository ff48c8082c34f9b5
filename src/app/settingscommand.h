#pragma once

#include <QStringList>
#include <QTextStream>

class DesktopPlatform;

// talvio settings list | get KEY | set KEY VALUE
int runSettingsCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                       QTextStream &err);

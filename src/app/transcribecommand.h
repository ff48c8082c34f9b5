#pragma once

#include <QStringList>
#include <QTextStream>

class DesktopPlatform;

// talvio transcribe [--search] FILE: runs FILE (any audio or video file FFmpeg decodes; longer
// than a recording, in pieces cut at quiet moments) through the whole road as if it had just been
// recorded in the current mode, waits for every request it started, and prints the stored note
// as one JSON object (with --search, the search text). Exit status 1 when no note can come.
int runTranscribeCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                         QTextStream &err);

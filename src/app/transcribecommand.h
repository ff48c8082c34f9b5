#pragma once

#include <QStringList>
#include <QTextStream>

class DesktopPlatform;

// talvio transcribe [--search] FILE.wav: runs FILE through the whole road as if it had just been
// recorded in the current mode, waits for every request it started, and prints the stored note
// as one JSON object (with --search, the search text). Exit status 1 when no note can come.
int runTranscribeCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                         QTextStream &err);

// The longest file accepted: far beyond any recording the app makes (three minutes), short
// enough that the upload stays within what the relay takes.
inline constexpr double longestTranscribedSeconds = 10 * 60;

#pragma once

#include <QString>

// A recording in the documents folder that has not had its transcript yet carries a mark: an
// empty hidden file beside it (".<name>.untranscribed"), made when the recording's file is
// chosen and removed as soon as a transcript, or a failure that keeps it, comes back. A mark
// whose process is gone shows a recording that no note can hold: the process ended (a crash, a
// kill) before it knew what was said.
namespace recordingmarks {

QString markOf(const QString &recording);
// The recording a mark stands for; empty when the name is not a mark's.
QString recordingOf(const QString &mark);
// The pattern of the marks' names, for listing a folder.
QString markPattern();

void mark(const QString &recording);
void clear(const QString &recording);

} // namespace recordingmarks

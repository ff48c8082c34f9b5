#pragma once

#include <QByteArray>
#include <QString>

// Durable file writes. A file is written beside its target, flushed to the disk, renamed over
// the target, and the folder itself is flushed, so that after a crash or a power cut the target
// holds the old or the new content, and the rename is not lost.
namespace atomicfile {

// Writes bytes to path as above. False (with *error) when any step fails; the target is then
// unchanged.
bool write(const QString &path, const QByteArray &bytes, QString *error);

// Renames from over to (same folder) and flushes the folder. False (with *error) on failure.
bool rename(const QString &from, const QString &to, QString *error);

// Flushes a folder's entries (names created, renamed or removed in it) to the disk.
bool syncFolder(const QString &folder, QString *error = nullptr);

// Whether path names something that is not a regular file (a FIFO, a device, a socket, a
// folder): reading it could block or never end. A missing path is not such a thing.
bool isNonRegular(const QString &path);

} // namespace atomicfile

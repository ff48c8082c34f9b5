/*
 * Makes durable writes with POSIX calls. write() puts the bytes in a sibling file ending in
 * .writing and forces them to disk with fdatasync. rename() then moves that file over the target,
 * and syncFolder() fsyncs the folder so the new name survives a crash. Any failing step stops the
 * chain, removes the temporary file and reports Qt's message or strerror.
 */
#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace atomicfile {

namespace {
QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

bool syncFolder(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        if (error)
            *error = lastSystemError();
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced && error)
        *error = lastSystemError();
    ::close(fd);
    return synced;
}

bool rename(const QString &from, const QString &to, QString *error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        if (error)
            *error = lastSystemError();
        return false;
    }
    return syncFolder(QFileInfo(to).absolutePath(), error);
}

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString temporary = path + QStringLiteral(".writing");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = file.errorString();
        return false;
    }
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && ::fdatasync(file.handle()) == 0;
    if (!written) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : lastSystemError();
        file.close();
        QFile::remove(temporary);
        return false;
    }
    file.close();
    if (!rename(temporary, path, error)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool isNonRegular(const QString &path)
{
    struct stat info;
    // Any stat failure, a missing file included, counts as regular, so callers go on to open the
    // path.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return !S_ISREG(info.st_mode);
}

} // namespace atomicfile

/*
 * Names per-process temporary folders and deletes the leftovers of processes that have ended.
 * folderTemplate puts this process's id into the folder name. removeStale reads the id back from
 * each matching folder under base and asks the kernel whether that process still exists before
 * removing anything.
 */
#include "platform/processtemporary.h"

#include "platform/folders.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace processtemporary {

namespace {
const QString prefix = QStringLiteral("talvio-");

// Signal 0 only probes. kill succeeds, or fails with EPERM, for an existing process, while ESRCH
// means no process has that number.
bool isRunning(qint64 pid)
{
    // EPERM: a process of another user has that number; it is running.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}
} // namespace

QString folderTemplate(const QString &base)
{
    // For pid 4242 and an empty base this gives "<system temp>/talvio-4242-XXXXXX", and
    // QTemporaryDir replaces the six X's.
    const QString name = prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX");
    return QDir(base.isEmpty() ? QDir::tempPath() : base).filePath(name);
}

QString folderTemplate(const Folders &folders)
{
    return folderTemplate(folders.temporary().value_or(QString()));
}

int removeStale(const QString &base)
{
    static const QRegularExpression pattern(QStringLiteral("^talvio-([0-9]{1,10})-[^/]{6}$"));
    int removed = 0;
    const QFileInfoList entries = QDir(base).entryInfoList({prefix + QStringLiteral("*")},
                                                           QDir::Dirs | QDir::NoSymLinks |
                                                               QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        // Zero is skipped because kill with pid 0 addresses the caller's process group, not one
        // process. Folders of this process are kept.
        if (pid <= 0 || pid == ::getpid() || isRunning(pid))
            continue;
        if (QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace processtemporary

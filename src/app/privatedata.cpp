/*
 * Gives the user's data owner-only permissions: restrictNewFiles sets the process umask for
 * everything made later, and tighten walks the existing data root, its folders and each folder's
 * direct files, changing only entries the effective user owns that are of the expected kind.
 */
#include "app/privatedata.h"

#include "app/desktopplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace privatedata {

namespace {

// Sets mode on path when the user owns it and it is of the kind wanted (never through a link).
void restrict(const QString &path, bool folder, mode_t mode)
{
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    // lstat, not stat: a symlink is examined itself and fails the kind check, so its target is
    // never changed; a missing path returns quietly.
    if (::lstat(name.constData(), &info) != 0 || info.st_uid != ::geteuid())
        return;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return;
    // Compares all permission bits, setuid, setgid and sticky included: 0755 becomes 0700, and one
    // already 0700 is left alone.
    if ((info.st_mode & 07777) != mode)
        ::chmod(name.constData(), mode);
}

void restrictFolder(const QString &folder)
{
    restrict(folder, true, 0700);
    // Only direct files, hidden ones included; subfolders and their contents are not visited.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files)
        restrict(file.filePath(), false, 0600);
}

} // namespace

void restrictNewFiles()
{
    ::umask(S_IRWXG | S_IRWXO);
}

void tighten(const DataRoot &root)
{
    // The parent of the settings folder is taken as the data root.
    const QString top = QFileInfo(root.settingsFolder).absolutePath();
    restrict(top, true, 0700);
    restrict(root.analyticsFile, false, 0600);
    const QString pending =
        QDir(QFileInfo(root.documentsFolder).absolutePath()).filePath(QStringLiteral("Pending"));
    for (const QString &folder : {root.settingsFolder, root.documentsFolder, root.supportFolder,
                                  pending, root.temporaryFolder})
        restrictFolder(folder);
}

} // namespace privatedata

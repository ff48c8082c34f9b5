/*
 * Resolves a bundled resource to a real file path. The first time a resource is asked for, it is
 * copied out of the Qt resource system into the cache folder, and later calls reuse that copy.
 */
#include "platform/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QtResources::QtResources(QString cacheFolder) : m_cacheFolder(std::move(cacheFolder)) {}

std::optional<QString> QtResources::file(const QString &name, const QString &extension) const
{
    // Rejecting slashes keeps a name such as "a/b" from reaching another resource subfolder or a
    // path outside the cache folder.
    if (name.isEmpty() || name.contains(u'/') || extension.contains(u'/'))
        return std::nullopt;
    const QString fileName = name + u'.' + extension;
    for (const char *sub : {"sounds", "images"}) {
        const QString resource = QStringLiteral(":/resources/%1/%2").arg(sub, fileName);
        if (!QFileInfo::exists(resource))
            continue;
        QDir().mkpath(m_cacheFolder);
        const QString target = QDir(m_cacheFolder).filePath(fileName);
        if (!QFileInfo::exists(target)) {
            QFile::copy(resource, target);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
        return target;
    }
    return std::nullopt;
}

/*
 * Returns each configured folder path after making sure it exists. An existing directory is
 * returned as it is; otherwise the whole path is created. On failure the result is nullopt and
 * *error, when given, names the folder.
 */
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>

namespace {
std::optional<QString> ensureFolder(const QString &path, QString *error)
{
    // The directory check comes first, so an existing folder never goes through mkpath.
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return path;
    if (error)
        *error = QStringLiteral("The folder \"%1\" couldn't be created.").arg(path);
    return std::nullopt;
}
} // namespace

DirectoryFolders::DirectoryFolders(QString documents, QString applicationSupport, QString temporary)
    : m_documents(std::move(documents)), m_support(std::move(applicationSupport)),
      m_temporary(std::move(temporary))
{}

std::optional<QString> DirectoryFolders::documents(QString *error) const
{
    return ensureFolder(m_documents, error);
}

std::optional<QString> DirectoryFolders::applicationSupport(QString *error) const
{
    return ensureFolder(m_support, error);
}

std::optional<QString> DirectoryFolders::temporary(QString *error) const
{
    return ensureFolder(m_temporary, error);
}

#include "core/recordingmarks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace recordingmarks {

namespace {
const QString suffix = QStringLiteral(".untranscribed");
} // namespace

QString markOf(const QString &recording)
{
    const QFileInfo info(recording);
    return info.dir().filePath(QStringLiteral(".") + info.fileName() + suffix);
}

QString recordingOf(const QString &mark)
{
    const QFileInfo info(mark);
    const QString name = info.fileName();
    if (!name.startsWith(u'.') || !name.endsWith(suffix) || name.size() <= suffix.size() + 1)
        return {};
    return info.dir().filePath(name.mid(1, name.size() - 1 - suffix.size()));
}

QString markPattern()
{
    return QStringLiteral(".*") + suffix;
}

void mark(const QString &recording)
{
    QFile file(markOf(recording));
    // Without a mark, a recording left by a crash stays where it is, as it always did.
    if (file.open(QIODevice::WriteOnly))
        file.close();
}

void clear(const QString &recording)
{
    QFile::remove(markOf(recording));
}

} // namespace recordingmarks

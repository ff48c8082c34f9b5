#include "platform/filesettingsstore.h"

#include "platform/console.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
constexpr auto scalarFileName = "settings.json";
constexpr auto binarySuffix = ".bin";

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    // Write a sibling file, flush it to the disk, then rename it over the old one: readers see
    // the old or the new file, never a mix, whatever happens to the process or the machine.
    const QString temporary = path + QStringLiteral(".writing");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = file.errorString();
        return false;
    }
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && ::fdatasync(file.handle()) == 0;
    if (!written) {
        *error = file.errorString();
        file.close();
        QFile::remove(temporary);
        return false;
    }
    file.close();
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) !=
        0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// Percent-encoding (dots included) keeps any key a plain file name inside the folder.
QString fileNameFor(const QString &key)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(key, QByteArray(), ".~"));
}

// "<stem>.unreadable-<UTC time>.<suffix>": says what the file is and when it was set aside.
QString unreadableName(const QString &stem, const QString &suffix)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    return stem + QStringLiteral(".unreadable-") + stamp + u'.' + suffix;
}

// Copies an unreadable file aside in its folder; returns the copy's path, or an empty text.
QString keepUnreadableFileAside(const QString &path)
{
    const QFileInfo info(path);
    const QString target =
        info.dir().filePath(unreadableName(info.completeBaseName(), info.suffix()));
    return QFile::copy(path, target) ? target : QString();
}

} // namespace

FileSettingsStore::FileSettingsStore(const QString &folder, QObject *parent)
    : SettingsStore(parent), m_folder(folder)
{
    QDir().mkpath(m_folder);
    loadScalars();
}

QString FileSettingsStore::scalarPath() const
{
    return QDir(m_folder).filePath(scalarFileName);
}

QString FileSettingsStore::binaryPath(const QString &key) const
{
    return QDir(m_folder).filePath(fileNameFor(key) + binarySuffix);
}

void FileSettingsStore::loadScalars()
{
    const QString path = scalarPath();
    QFile file(path);
    if (!file.exists())
        return;
    QString problem;
    QJsonObject object;
    if (file.size() > maxScalarFileSize) {
        problem = QStringLiteral("file too large (%1 bytes)").arg(file.size());
    } else if (!file.open(QIODevice::ReadOnly)) {
        console::print(QStringLiteral("Settings file unreadable: ") + file.errorString());
        return;
    } else {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            problem = parseError.errorString();
        else if (!document.isObject())
            problem = QStringLiteral("not a JSON object");
        else
            object = document.object();
    }
    if (!problem.isEmpty()) {
        const QString aside = keepUnreadableFileAside(path);
        console::print(
            QStringLiteral("Settings file unreadable (%1); defaults apply").arg(problem) +
            (aside.isEmpty() ? QString() : QStringLiteral("; kept as ") + aside));
        return;
    }
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue v = it.value();
        if (v.isBool())
            m_scalars.insert(it.key(), v.toBool());
        else if (v.isDouble())
            m_scalars.insert(it.key(), static_cast<qint64>(v.toInteger()));
        else if (v.isString())
            m_scalars.insert(it.key(), v.toString());
        // Other JSON types were never written by this store: they read as absent.
    }
}

bool FileSettingsStore::writeScalars()
{
    QJsonObject object;
    for (auto it = m_scalars.constBegin(); it != m_scalars.constEnd(); ++it) {
        switch (it.value().typeId()) {
        case QMetaType::Bool:
            object.insert(it.key(), it.value().toBool());
            break;
        case QMetaType::QString:
            object.insert(it.key(), it.value().toString());
            break;
        default:
            object.insert(it.key(), it.value().toLongLong());
            break;
        }
    }
    QString error;
    if (!writeFileAtomically(scalarPath(), QJsonDocument(object).toJson(QJsonDocument::Indented),
                             &error)) {
        console::print(QStringLiteral("Failed to write settings: ") + error);
        return false;
    }
    return true;
}

QVariant FileSettingsStore::value(const QString &key) const
{
    if (auto it = m_scalars.constFind(key); it != m_scalars.constEnd())
        return it.value();
    if (auto it = m_binaryCache.constFind(key); it != m_binaryCache.constEnd())
        return it.value();
    QFile file(binaryPath(key));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    m_binaryCache.insert(key, bytes);
    return bytes;
}

void FileSettingsStore::setValue(const QString &key, const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        QString error;
        if (!writeFileAtomically(binaryPath(key), bytes, &error)) {
            console::print(QStringLiteral("Failed to write settings: ") + error);
            return;
        }
        m_binaryCache.insert(key, bytes);
        if (m_scalars.remove(key))
            writeScalars();
    } else {
        QVariant stored = value;
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
            value.typeId() == QMetaType::LongLong)
            stored = QVariant(value.toLongLong());
        else if (value.typeId() != QMetaType::Bool && value.typeId() != QMetaType::QString)
            stored = QVariant(value.toString());
        const QVariant previous = m_scalars.value(key);
        m_scalars.insert(key, stored);
        if (!writeScalars()) {
            if (previous.isValid())
                m_scalars.insert(key, previous);
            else
                m_scalars.remove(key);
            return;
        }
        if (m_binaryCache.remove(key) || QFile::exists(binaryPath(key)))
            QFile::remove(binaryPath(key));
    }
    emit changed(key);
}

void FileSettingsStore::remove(const QString &key)
{
    bool removed = false;
    if (m_scalars.remove(key)) {
        writeScalars();
        removed = true;
    }
    m_binaryCache.remove(key);
    if (QFile::exists(binaryPath(key)))
        removed = QFile::remove(binaryPath(key)) || removed;
    if (removed)
        emit changed(key);
}

QStringList FileSettingsStore::keys() const
{
    QStringList result = m_scalars.keys();
    const QStringList files =
        QDir(m_folder).entryList({QStringLiteral("*") + binarySuffix}, QDir::Files);
    for (const QString &file : files) {
        const QString encoded = file.chopped(int(qstrlen(binarySuffix)));
        result << QUrl::fromPercentEncoding(encoded.toLatin1());
    }
    result.sort();
    return result;
}

QString FileSettingsStore::keepAside(const QString &key, const QByteArray &bytes)
{
    const QString path = QDir(m_folder).filePath(unreadableName(fileNameFor(key), "json"));
    QString error;
    if (!writeFileAtomically(path, bytes, &error))
        return {};
    return path;
}

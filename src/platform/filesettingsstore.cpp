/*
 * Implements the folder-backed settings store. The constructor creates the folder and loads
 * settings.json into a hash of booleans, integers and texts; values of other JSON kinds are kept
 * aside and written back unchanged. Every scalar write serialises the whole object and replaces
 * the file. Binary values live in per-key .bin files and are cached after their first read, and
 * storing a key in one place removes it from the other. A settings.json that cannot be read is set
 * aside; when that fails, m_scalarsRefused blocks every later write of it.
 */
#include "platform/filesettingsstore.h"

#include <cmath>

#include "platform/atomicfile.h"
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

// The booleans, integers and texts of a settings object; other JSON types were never written by
// the store and read as absent.
// The settings in a file's object; values of other kinds go to *foreign as they are.
QHash<QString, QVariant> decodeScalars(const QJsonObject &object, QJsonObject *foreign)
{
    QHash<QString, QVariant> scalars;
    *foreign = {};
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue v = it.value();
        // Used only after isDouble has confirmed a number.
        const double number = v.toDouble();
        if (v.isBool())
            scalars.insert(it.key(), v.toBool());
        else if (v.isDouble() && std::abs(number) < 9e15 && number == std::trunc(number))
            scalars.insert(it.key(), static_cast<qint64>(number));
        else if (v.isString())
            scalars.insert(it.key(), v.toString());
        else
            foreign->insert(it.key(), v);
    }
    return scalars;
}
constexpr auto scalarFileName = "settings.json";
constexpr auto binarySuffix = ".bin";

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    return atomicfile::write(path, bytes, error);
}

// Percent-encoding (dots included) keeps any key a plain file name inside the folder.
QString fileNameFor(const QString &key)
{
    // Including ".~" forces those otherwise-unreserved characters to be encoded too: "a.b" becomes
    // "a%2Eb" and "../x" becomes "%2E%2E%2Fx", never a path component.
    return QString::fromLatin1(QUrl::toPercentEncoding(key, QByteArray(), ".~"));
}

// "<stem>.unreadable-<UTC time>.<suffix>": says what the file is and when it was set aside.
QString unreadableName(const QString &stem, const QString &suffix)
{
    // A UTC stamp down to milliseconds, so two files set aside in the same second get different
    // names.
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    // For stem "settings" and suffix "json" this gives "settings.unreadable-<stamp>.json".
    return stem + QStringLiteral(".unreadable-") + stamp + u'.' + suffix;
}

// Moves an unreadable file aside in its folder; returns the new path, or an empty text. Moved,
// not copied: the next start finds nothing to read, so it never sets aside a second copy.
QString moveUnreadableFileAside(const QString &path)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix, so the stem keeps any inner dots.
    const QString target =
        info.dir().filePath(unreadableName(info.completeBaseName(), info.suffix()));
    QString error;
    return atomicfile::rename(path, target, &error) ? target : QString();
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
    // A non-regular file is refused at once and not moved, so every write is blocked.
    if (atomicfile::isNonRegular(path)) {
        // Reading a FIFO would block; whatever it is, it is not ours to replace.
        m_scalarsRefused = QStringLiteral("\"%1\" is not a regular file").arg(path);
        console::print(QStringLiteral("Settings file unreadable (%1); defaults apply and "
                                      "settings are not saved")
                           .arg(m_scalarsRefused));
        return;
    }
    QFile file(path);
    // No file yet: the store starts empty and writes are allowed; the first write creates the
    // file.
    if (!file.exists())
        return;
    QString problem;
    QJsonObject object;
    // An oversized file is not read and is handled like a parse error: it is moved aside.
    if (file.size() > maxScalarFileSize) {
        problem = QStringLiteral("file too large (%1 bytes)").arg(file.size());
    } else if (!file.open(QIODevice::ReadOnly)) {
        m_scalarsRefused = file.errorString();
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
        // Closed before the rename that moves it aside.
        file.close();
        const QString aside = moveUnreadableFileAside(path);
        // When the move fails, writes are refused so the unreadable file is never replaced; when
        // it succeeds, the path is free and the next write creates a new file.
        if (aside.isEmpty())
            m_scalarsRefused =
                QStringLiteral("the unreadable settings file could not be set aside");
        console::print(
            QStringLiteral("Settings file unreadable (%1); defaults apply").arg(problem) +
            (aside.isEmpty() ? QStringLiteral("; it could not be set aside, so settings are not "
                                              "saved")
                             : QStringLiteral("; kept as ") + aside));
        return;
    }
    m_scalars = decodeScalars(object, &m_foreign);
}

void FileSettingsStore::followOtherProcesses()
{
    if (m_watcher)
        return;
    m_watcher = new QFileSystemWatcher(this);
    // Writers replace the file by renaming a new one over it: the folder sees every write.
    m_watcher->addPath(m_folder);
    // directoryChanged fires on any change in the folder, this store's own writes and .bin files
    // included; rereadScalars then finds no difference and signals nothing.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &FileSettingsStore::rereadScalars);
}

void FileSettingsStore::rereadScalars()
{
    // A store whose settings.json was refused never takes in outside changes.
    if (!m_scalarsRefused.isEmpty())
        return;
    const QString path = scalarPath();
    if (atomicfile::isNonRegular(path))
        return;
    QFile file(path);
    // Absent (not yet written) or unreadable for now: what this store holds stays; a file that
    // cannot be read is set aside only when it is first opened.
    if (!file.exists() || file.size() > maxScalarFileSize || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return;
    QJsonObject foreign;
    const QHash<QString, QVariant> now = decodeScalars(document.object(), &foreign);
    // Replaced even when no scalar changed, so later writes carry the other process's non-scalar
    // values.
    m_foreign = foreign;
    QStringList changedKeys;
    // Held {a:1,b:true} and a file now {a:2,c:"x"}: a differs, c is new (missing reads as an
    // invalid QVariant), and b is gone, so a, c and b are signalled.
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        if (m_scalars.value(it.key()) != it.value())
            changedKeys << it.key();
    }
    for (auto it = m_scalars.constBegin(); it != m_scalars.constEnd(); ++it) {
        if (!now.contains(it.key()))
            changedKeys << it.key();
    }
    if (changedKeys.isEmpty())
        return;
    // Replaced before emitting, so handlers read the new values.
    m_scalars = now;
    for (const QString &key : std::as_const(changedKeys))
        emit changed(key);
}

bool FileSettingsStore::writeScalars()
{
    // Starts from the foreign values, so those keys survive each rewrite; a scalar of the same key
    // overrides its foreign entry.
    QJsonObject object = m_foreign;
    for (auto it = m_scalars.constBegin(); it != m_scalars.constEnd(); ++it) {
        switch (it.value().typeId()) {
        case QMetaType::Bool:
            object.insert(it.key(), it.value().toBool());
            break;
        case QMetaType::QString:
            object.insert(it.key(), it.value().toString());
            break;
        // The only other type m_scalars holds is a 64-bit integer.
        default:
            object.insert(it.key(), it.value().toLongLong());
            break;
        }
    }
    // While refused, every write fails with the refusal as its error and the file is left
    // untouched.
    QString error = m_scalarsRefused;
    if (!error.isEmpty() ||
        !writeFileAtomically(scalarPath(), QJsonDocument(object).toJson(QJsonDocument::Indented),
                             &error)) {
        // Kept for the writeFailed signal that callers emit after a failed write.
        m_lastError = error;
        console::print(QStringLiteral("Failed to write settings: ") + error);
        return false;
    }
    return true;
}

QVariant FileSettingsStore::value(const QString &key) const
{
    // A scalar wins over a binary file of the same key.
    if (auto it = m_scalars.constFind(key); it != m_scalars.constEnd())
        return it.value();
    if (const std::optional<QByteArray> bytes = bytesValue(key))
        return *bytes;
    return {};
}

std::optional<QByteArray> FileSettingsStore::bytesValue(const QString &key) const
{
    // Cached bytes stay until setValue, remove or moveAside; changes to a .bin file by another
    // process are not seen.
    if (auto it = m_binaryCache.constFind(key); it != m_binaryCache.constEnd())
        return it.value();
    const QString path = binaryPath(key);
    if (atomicfile::isNonRegular(path)) {
        // Reported once per path, however often it is read.
        if (!m_refusedFiles.contains(path)) {
            m_refusedFiles.insert(path);
            console::print(QStringLiteral("Settings value \"%1\" not read: \"%2\" is not a "
                                          "regular file")
                               .arg(key, path));
        }
        return std::nullopt;
    }
    QFile file(path);
    // A missing or unopenable file is not cached, so the next call tries again.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    m_binaryCache.insert(key, bytes);
    return bytes;
}

void FileSettingsStore::setValue(const QString &key, const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        QString error;
        if (atomicfile::isNonRegular(binaryPath(key)))
            error = QStringLiteral("\"%1\" is not a regular file").arg(binaryPath(key));
        if (!error.isEmpty() || !writeFileAtomically(binaryPath(key), bytes, &error)) {
            console::print(QStringLiteral("Failed to write settings: ") + error);
            emit writeFailed(key, error);
            return;
        }
        m_binaryCache.insert(key, bytes);
        // settings.json is rewritten only when the key was held as a scalar before.
        if (m_scalars.remove(key))
            writeScalars();
    } else {
        QVariant stored = value;
        // Int, UInt and LongLong are widened to 64 bits; any other non-boolean, non-text value is
        // stored as its text, for example 1.5 as "1.5".
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
            value.typeId() == QMetaType::LongLong)
            stored = QVariant(value.toLongLong());
        else if (value.typeId() != QMetaType::Bool && value.typeId() != QMetaType::QString)
            stored = QVariant(value.toString());
        // Kept so a failed write can restore the in-memory value, keeping memory in line with the
        // file.
        const QVariant previous = m_scalars.value(key);
        m_scalars.insert(key, stored);
        if (!writeScalars()) {
            if (previous.isValid())
                m_scalars.insert(key, previous);
            else
                m_scalars.remove(key);
            emit writeFailed(key, m_lastError);
            return;
        }
        // The old binary file is removed only after the scalar has been written.
        if (m_binaryCache.remove(key) || QFile::exists(binaryPath(key)))
            QFile::remove(binaryPath(key));
        m_foreign.remove(key); // written over
    }
    emit changed(key);
}

void FileSettingsStore::remove(const QString &key)
{
    bool removed = false;
    // A key held only among the foreign values needs its own rewrite; when it is also a scalar,
    // the write below covers it.
    if (m_foreign.contains(key)) {
        m_foreign.remove(key);
        removed = m_scalars.contains(key) || writeScalars();
    }
    // take removes the entry; it is put back when the write fails.
    if (const QVariant previous = m_scalars.take(key); previous.isValid()) {
        if (!writeScalars()) {
            m_scalars.insert(key, previous);
            emit writeFailed(key, m_lastError);
            return;
        }
        removed = true;
    }
    m_binaryCache.remove(key);
    if (QFile::exists(binaryPath(key)))
        removed = QFile::remove(binaryPath(key)) || removed;
    // Removing a key that is not there signals nothing.
    if (removed)
        emit changed(key);
}

QStringList FileSettingsStore::keys() const
{
    QStringList result = m_scalars.keys();
    const QStringList files =
        QDir(m_folder).entryList({QStringLiteral("*") + binarySuffix}, QDir::Files);
    for (const QString &file : files) {
        // Strips the four characters of ".bin" before decoding the key; files set aside end in
        // ".json" and are not listed.
        const QString encoded = file.chopped(int(qstrlen(binarySuffix)));
        result << QUrl::fromPercentEncoding(encoded.toLatin1());
    }
    result.sort();
    return result;
}

// Writes the given bytes under "<encoded key>.unreadable-<stamp>.json" and returns that path, or
// an empty text when the write fails.
QString FileSettingsStore::keepAside(const QString &key, const QByteArray &bytes)
{
    const QString path = QDir(m_folder).filePath(unreadableName(fileNameFor(key), "json"));
    QString error;
    if (!writeFileAtomically(path, bytes, &error))
        return {};
    return path;
}

// Renames the key's .bin file to "<encoded key>.<label>-<stamp>.json". It returns an empty text
// when no regular file is there or the rename fails. On success it clears the cache and signals
// changed.
QString FileSettingsStore::moveAside(const QString &key, const QString &label)
{
    const QString path = binaryPath(key);
    if (!QFileInfo(path).isFile())
        return {};
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    const QString target =
        QDir(m_folder).filePath(fileNameFor(key) + u'.' + label + u'-' + stamp + ".json");
    QString error;
    if (!atomicfile::rename(path, target, &error))
        return {};
    m_binaryCache.remove(key);
    emit changed(key);
    return target;
}

/*
 * Keeps recordings that did not become notes as audio files in one folder, listed in a JSON index,
 * and converts that index to and from PendingRecording lists. load trusts the files on disk over
 * the index: it keeps only entries whose audio exists and adopts unlisted .wav files. save writes
 * the whole index through atomicfile. change runs load, a caller's edit and save under the folder
 * lock, so that processes sharing the folder merge their changes. Claim files lock single items
 * without waiting, and indexStamp lets a caller notice when the index has been replaced.
 */
#include "core/pendingstore.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <sys/stat.h>

namespace {
const QString indexName = QStringLiteral("index.json");
// This lock file is separate from index.json, which atomicfile::write replaces on every save.
const QString lockName = QStringLiteral(".index.lock");

QString claimName(const QString &id)
{
    return id + QStringLiteral(".claim");
}

QString notRegular(const QString &path)
{
    return QStringLiteral("\"%1\" is not a regular file").arg(path);
}

// Rejects names containing either kind of slash, the two dot entries and the empty name, so a
// decoded audioFilename names a plain file in the folder.
bool isBareName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

void encodePieces(const PieceProgress &pieces, QJsonObject &object)
{
    QJsonArray samples;
    for (const qint64 count : pieces.pieceSamples)
        samples.append(double(count));
    object.insert(QStringLiteral("pieceSamples"), samples);
    object.insert(QStringLiteral("failedPiece"), pieces.failedPiece);
    object.insert(QStringLiteral("pieceTexts"), QJsonArray::fromStringList(pieces.texts));
}

// The progress of a cut file, or nullopt when the entry has none (a single recording, as every
// entry written before files were cut) or what it has makes no sense.
std::optional<PieceProgress> decodePieces(const QJsonObject &object)
{
    const QJsonValue samples = object.value(QLatin1String("pieceSamples"));
    if (!samples.isArray())
        return std::nullopt;
    PieceProgress pieces;
    for (const QJsonValue &value : samples.toArray()) {
        // A value that is not a number reads as -1. Any count that is zero, negative or fractional
        // discards the pieces of the whole entry, not just that count: [480000, 0.5] gives
        // nullopt.
        const double count = value.toDouble(-1);
        if (count < 1 || count != double(qint64(count)))
            return std::nullopt;
        pieces.pieceSamples.push_back(qint64(count));
    }
    const int count = int(pieces.pieceSamples.size());
    // A file with one piece or none is handled as a plain recording.
    if (count < 2)
        return std::nullopt;
    // The texts are read before failedPiece because its upper bound depends on their number: with
    // 3 pieces, one text and a stored failedPiece of 2, the bound is min(2, 1) = 1.
    for (const QJsonValue &text : object.value(QLatin1String("pieceTexts")).toArray())
        pieces.texts << text.toString();
    // Texts missing for pieces before the failed one are asked for again rather than dropped.
    pieces.failedPiece = std::clamp(object.value(QLatin1String("failedPiece")).toInt(0), 0,
                                    std::min(count - 1, int(pieces.texts.size())));
    // Keeps exactly failedPiece texts, the rule PieceProgress states: with 4 pieces, texts [a, b,
    // c] and failedPiece 2, only [a, b] is kept.
    pieces.texts = pieces.texts.mid(0, pieces.failedPiece);
    return pieces;
}
} // namespace

// An id that does not parse as a UUID, such as an orphan named after its file's base name in load,
// is hashed into a name-based v5 UUID under a fixed namespace. The same id therefore always gives
// the same note id, in any run and any process.
QUuid noteIdFor(const PendingRecording &item)
{
    const QUuid id(item.id);
    if (!id.isNull())
        return id;
    static const QUuid keptRecordings(QStringLiteral("6f0d4f3c-2a39-4b8e-9a51-3c7e25d0b0a4"));
    return QUuid::createUuidV5(keptRecordings, item.id);
}

PendingStore::PendingStore(QString folder) : m_folder(std::move(folder)) {}

QString PendingStore::audioPath(const QString &name) const
{
    return QDir(m_folder).filePath(name);
}

// source and the piece keys are written only when set, so a plain recording's entry has just the
// five base keys. The reason is stored as its code string.
QByteArray PendingStore::encode(const QList<PendingRecording> &items)
{
    QJsonArray array;
    for (const PendingRecording &item : items) {
        QJsonObject object{{QStringLiteral("id"), item.id},
                           {QStringLiteral("timestamp"), item.timestamp},
                           {QStringLiteral("reason"), failures::code(item.reason)},
                           {QStringLiteral("detail"), item.detail},
                           {QStringLiteral("audioFilename"), item.audioFilename}};
        if (!item.source.isEmpty())
            object.insert(QStringLiteral("source"), item.source);
        if (item.pieces)
            encodePieces(*item.pieces, object);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

// Only a top-level array is accepted. Malformed JSON gives nullopt, which load treats as an empty
// index. An unknown reason code becomes unreachable, and an entry with no id or an unsafe audio
// name is dropped without failing the others.
std::optional<QList<PendingRecording>> PendingStore::decode(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray())
        return std::nullopt;
    QList<PendingRecording> items;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        PendingRecording item;
        item.id = object.value(QLatin1String("id")).toString();
        item.timestamp = object.value(QLatin1String("timestamp")).toString();
        item.reason = failures::fromCode(object.value(QLatin1String("reason")).toString())
                          .value_or(FailureKind::unreachable);
        item.detail = object.value(QLatin1String("detail")).toString();
        item.audioFilename = object.value(QLatin1String("audioFilename")).toString();
        item.source = object.value(QLatin1String("source")).toString();
        item.pieces = decodePieces(object);
        if (!item.id.isEmpty() && isBareName(item.audioFilename))
            items << item;
    }
    return items;
}

// Reads the index (nothing if it is missing or unreadable) and keeps the entries whose audio
// exists. It then appends each .wav the kept entries do not name, oldest first, as an orphan whose
// id comes from the base name and whose timestamp comes from the modification time.
QList<PendingRecording> PendingStore::load(QString *problem) const
{
    QDir dir(m_folder);
    QList<PendingRecording> items;
    QFile index(dir.filePath(indexName));
    if (atomicfile::isNonRegular(index.fileName())) {
        if (problem)
            *problem = notRegular(index.fileName());
    } else if (index.open(QIODevice::ReadOnly)) {
        items = decode(index.readAll()).value_or(QList<PendingRecording>());
    }
    QSet<QString> named;
    QList<PendingRecording> present;
    for (const PendingRecording &item : std::as_const(items)) {
        if (QFileInfo::exists(dir.filePath(item.audioFilename))) {
            present << item;
            named.insert(item.audioFilename);
        }
    }
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.wav")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (named.contains(file.fileName()))
            continue;
        PendingRecording orphan;
        orphan.id = file.completeBaseName();
        orphan.timestamp = file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        orphan.audioFilename = file.fileName();
        present << orphan;
    }
    return present;
}

bool PendingStore::save(const QList<PendingRecording> &items, QString *error) const
{
    QString ignored;
    QString &why = error ? *error : ignored;
    if (!QDir().mkpath(m_folder)) {
        why = QStringLiteral("The folder %1 could not be created.").arg(m_folder);
        return false;
    }
    const QString path = QDir(m_folder).filePath(indexName);
    if (atomicfile::isNonRegular(path)) {
        why = notRegular(path);
        return false;
    }
    return atomicfile::write(path, encode(items), &why);
}

// Waits for the exclusive lock, then re-loads inside it so that edit sees what other processes
// added. Orphans that load adopted are written into the index by this save. Unlike save, change
// needs a non-null error. A failure before edit leaves edit uncalled and the index untouched.
std::optional<QList<PendingRecording>>
PendingStore::change(const std::function<void(QList<PendingRecording> &)> &edit, QString *error,
                     QByteArray *stamp) const
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("The folder %1 could not be created.").arg(m_folder);
        return std::nullopt;
    }
    const FileLock lock(QDir(m_folder).filePath(lockName), FileLock::Wait::untilFree);
    if (!lock.isHeld()) {
        *error = lock.error();
        return std::nullopt;
    }
    QString problem;
    QList<PendingRecording> items = load(&problem);
    // A load problem, such as a non-regular index, stops the change before anything is written.
    if (!problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    edit(items);
    if (!save(items, error))
        return std::nullopt;
    // The stamp is taken while the lock is still held, so it describes this write and not a later
    // one.
    if (stamp)
        *stamp = indexStamp();
    return items;
}

FileLock PendingStore::claim(const QString &id) const
{
    QDir().mkpath(m_folder);
    return FileLock(QDir(m_folder).filePath(claimName(id)), FileLock::Wait::never);
}

// Checks that the file exists before probing it with a non-waiting lock; a busy lock means another
// holder has the claim.
bool PendingStore::isClaimed(const QString &id) const
{
    const QString path = QDir(m_folder).filePath(claimName(id));
    return QFileInfo::exists(path) && FileLock(path, FileLock::Wait::never).isBusy();
}

// Formats the stamp as "inode:sec.nsec:size", so a change in any of these values changes it. It is
// empty when stat fails, for example before the first save.
QByteArray PendingStore::indexStamp() const
{
    struct stat info;
    if (::stat(QFile::encodeName(QDir(m_folder).filePath(indexName)).constData(), &info) != 0)
        return {};
    return QByteArray::number(qulonglong(info.st_ino)) + ':' +
           QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ':' +
           QByteArray::number(qlonglong(info.st_size));
}

// Identical paths succeed with nothing to do. Otherwise the target is removed first because
// QFile::rename does not overwrite an existing file; if the rename fails, the file is copied and
// the source deleted.
bool PendingStore::takeAudio(const QString &source, const QString &name, QString *error) const
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("The folder %1 could not be created.").arg(m_folder);
        return false;
    }
    const QString target = audioPath(name);
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return true;
    QFile::remove(target);
    if (QFile::rename(source, target))
        return true;
    QFile in(source);
    if (!QFile::copy(source, target)) {
        *error = in.errorString().isEmpty() ? QStringLiteral("The recording could not be moved.")
                                            : in.errorString();
        return false;
    }
    // The source is removed only after a successful copy; if the removal fails, true is still
    // returned.
    QFile::remove(source);
    return true;
}

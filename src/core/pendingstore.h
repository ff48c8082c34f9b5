#pragma once

#include "core/failure.h"
#include "platform/filelock.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>
#include <vector>

// How far a kept audio file that was cut into pieces got: where its pieces end, the first piece
// still without a text, and the texts of those before it. A retry sends from that piece on.
struct PieceProgress {
    std::vector<qint64> pieceSamples; // each piece's length in samples, in order
    int failedPiece = 0;              // 0-based
    QStringList texts;                // one per piece before failedPiece

    bool operator==(const PieceProgress &) const = default;
};

// One recording that did not become a note, kept with its reason until it does or the user
// discards it.
struct PendingRecording {
    QString id;        // UUID text
    QString timestamp; // when it was recorded, "yyyy-MM-dd HH:mm"
    FailureKind reason = FailureKind::unreachable;
    QString detail;        // the console's description of the last failure
    QString audioFilename; // a bare file name in the pending folder
    // Set for an imported file cut into pieces; a plain recording has none.
    std::optional<PieceProgress> pieces;
    // The name of the imported file this audio came from (empty for a recording).
    QString source;
};

// The id of the note a kept recording becomes: the item's own id when it is a UUID (as every
// item the app keeps), else one derived from it. A note carrying it shows that the recording
// has already become that note.
QUuid noteIdFor(const PendingRecording &item);

// The kept recordings on disk: their audio in a folder of their own (beside the documents
// folder, under the data root) and a small index, "index.json", replaced atomically on every
// change so that a crash never leaves half of it. The note list is never touched.
//
// Several processes may share the folder: every change re-reads the index and writes it back
// under an exclusive lock (".index.lock"), so that none drops what another added, and a
// process sending an item again holds that item's claim ("ID.claim") until it is done. Both
// are flock locks, which the kernel lets go of when their process ends, however it ends: a
// killed retry never leaves its item taken.
class PendingStore {
public:
    explicit PendingStore(QString folder);

    const QString &folder() const { return m_folder; }

    // The stored index. Audio files in the folder that the index does not name (a crash between
    // moving a recording in and writing the index) are adopted with the reason "unreachable";
    // entries whose audio has gone are dropped. An index that is not a regular file is not
    // read: *problem (when given) says so.
    QList<PendingRecording> load(QString *problem = nullptr) const;
    // Replaces the index; false (with *error) when it could not be written.
    bool save(const QList<PendingRecording> &items, QString *error = nullptr) const;
    // Changes the index under its lock: edit gets the items as stored now, others' changes
    // included, and what it leaves is written. The list written, or nullopt (with *error);
    // *stamp (when given) is the index's indexStamp() as this write left it.
    std::optional<QList<PendingRecording>>
    change(const std::function<void(QList<PendingRecording> &)> &edit, QString *error,
           QByteArray *stamp = nullptr) const;

    // Takes the claim on one item without waiting: isBusy() when another holder has it.
    FileLock claim(const QString &id) const;
    // Whether some process holds the item's claim.
    bool isClaimed(const QString &id) const;

    // Something that changes whenever the index is replaced (for noticing others' changes).
    QByteArray indexStamp() const;

    // Moves (or, across file systems, copies then removes) a recording into the folder under
    // name; false with *error when that fails.
    bool takeAudio(const QString &source, const QString &name, QString *error) const;
    QString audioPath(const QString &name) const;

    static QByteArray encode(const QList<PendingRecording> &items);
    static std::optional<QList<PendingRecording>> decode(const QByteArray &bytes);

private:
    QString m_folder;
};

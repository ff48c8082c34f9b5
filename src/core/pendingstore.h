#pragma once

#include "core/failure.h"

#include <QList>
#include <QString>
#include <optional>

// One recording that did not become a note, kept with its reason until it does or the user
// discards it.
struct PendingRecording {
    QString id;        // UUID text
    QString timestamp; // when it was recorded, "yyyy-MM-dd HH:mm"
    FailureKind reason = FailureKind::unreachable;
    QString detail;        // the console's description of the last failure
    QString audioFilename; // a bare file name in the pending folder
};

// The kept recordings on disk: their audio in a folder of their own (beside the documents
// folder, under the data root) and a small index, "index.json", replaced atomically on every
// change so that a crash never leaves half of it. The note list is never touched.
class PendingStore {
public:
    explicit PendingStore(QString folder);

    const QString &folder() const { return m_folder; }

    // The stored index. Audio files in the folder that the index does not name (a crash between
    // moving a recording in and writing the index) are adopted with the reason "unreachable";
    // entries whose audio has gone are dropped.
    QList<PendingRecording> load() const;
    // Replaces the index; false (with *error) when it could not be written.
    bool save(const QList<PendingRecording> &items, QString *error = nullptr) const;

    // Moves (or, across file systems, copies then removes) a recording into the folder under
    // name; false with *error when that fails.
    bool takeAudio(const QString &source, const QString &name, QString *error) const;
    QString audioPath(const QString &name) const;

    static QByteArray encode(const QList<PendingRecording> &items);
    static std::optional<QList<PendingRecording>> decode(const QByteArray &bytes);

private:
    QString m_folder;
};

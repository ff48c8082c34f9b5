#pragma once

#include "core/pendingstore.h"

#include <QAbstractListModel>
#include <QSet>
#include <QTimer>
#include <map>

// The kept recordings as the window lists them (oldest first) and as the headless commands
// read them. Every change is written to the store at once, over what the store holds then, and
// the list follows the store's changes by other processes within a second.
class PendingRecordings : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TimestampRole,
        ReasonRole,     // the reason in plain words
        ReasonCodeRole, // its stored code
        RetryingRole,   // a retry of it is in flight
        SourceRole,     // the imported file's name; empty for a recording
        ProgressRole,   // "2 of 5 pieces done" for a cut file; empty otherwise
        RetryPieceRole, // "piece 3 of 5" while a retry of a cut file sends it; empty otherwise
    };

    explicit PendingRecordings(QString folder, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    const QList<PendingRecording> &items() const { return m_items; }
    std::optional<PendingRecording> find(const QString &id) const;
    const PendingStore &store() const { return m_store; }
    // Why the stored index could not be read at the last read (empty when it could).
    const QString &unreadable() const { return m_unreadable; }

    // Moves the recording into the pending folder and lists it; the new item, or nullopt (with
    // *error) when the audio could not be moved or the index written (nothing is listed then).
    // An imported file names its source, and when it was cut, how far its pieces got.
    std::optional<PendingRecording> keep(const QString &recordingFile, const QString &timestamp,
                                         FailureKind reason, const QString &detail, QString *error,
                                         const QString &source = {},
                                         const std::optional<PieceProgress> &pieces = {});
    // A kept recording failed again; a cut file's progress (or a long recording's, cut on its
    // retry) moves to where this attempt stopped.
    void update(const QString &id, FailureKind reason, const QString &detail,
                const std::optional<PieceProgress> &pieces = {});
    // Takes the item off the list; its audio is left where it is for the caller. nullopt when
    // there is no such item or the index could not be written (the item then stays).
    std::optional<PendingRecording> take(const QString &id);

    enum class Claim { claimed, inProgress, gone };
    // Claims the item for a retry by this process: inProgress when a retry of it runs here or
    // in another process, gone when the store no longer holds it. The list is read again from
    // the store first. A claim lasts until setRetrying(id, false) or take(id).
    Claim claim(const QString &id);
    // Whether another process is retrying the item.
    bool isClaimedElsewhere(const QString &id) const
    {
        return !m_claims.contains(id) && m_store.isClaimed(id);
    }

    bool isRetrying(const QString &id) const { return m_retrying.contains(id); }
    // Marks a retry of the item as running or ended; ending it lets go of its claim.
    void setRetrying(const QString &id, bool retrying);
    int retryingCount() const { return int(m_retrying.size()); }
    // The piece a retry of a cut file is sending (0-based), shown until the retry ends.
    void setRetryPiece(const QString &id, int index, int count);

    // Reads the store again (another process may have changed it).
    void reload();

signals:
    void countChanged();

private:
    int rowOf(const QString &id) const;
    // Applies edit to the stored index; false (said on the console) when it failed.
    bool change(const std::function<void(QList<PendingRecording> &)> &edit,
                QString *error = nullptr);
    void setItems(const QList<PendingRecording> &items);
    void reloadIfChanged();

    PendingStore m_store;
    QList<PendingRecording> m_items;
    QByteArray m_seenStamp;
    QString m_unreadable;
    QTimer m_watch;
    std::map<QString, FileLock> m_claims;
    QSet<QString> m_retrying;
    QHash<QString, QString> m_retryPieces;
};

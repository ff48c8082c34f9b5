#pragma once

#include "core/pendingstore.h"

#include <QAbstractListModel>
#include <QSet>

// The kept recordings as the window lists them (oldest first) and as the headless commands
// read them. Every change is written to the store at once.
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
    // Takes the item off the list; its audio is left where it is for the caller.
    std::optional<PendingRecording> take(const QString &id);

    bool isRetrying(const QString &id) const { return m_retrying.contains(id); }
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
    void persist();

    PendingStore m_store;
    QList<PendingRecording> m_items;
    QSet<QString> m_retrying;
    QHash<QString, QString> m_retryPieces;
};

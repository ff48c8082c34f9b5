#include "core/pendingrecordings.h"

#include "platform/console.h"

#include <QUuid>

PendingRecordings::PendingRecordings(QString folder, QObject *parent)
    : QAbstractListModel(parent), m_store(std::move(folder))
{
    m_items = m_store.load();
}

int PendingRecordings::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant PendingRecordings::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const PendingRecording &item = m_items[index.row()];
    switch (role) {
    case IdRole:
        return item.id;
    case TimestampRole:
        return item.timestamp;
    case Qt::DisplayRole:
    case ReasonRole:
        return failures::reasonText(item.reason);
    case ReasonCodeRole:
        return failures::code(item.reason);
    case RetryingRole:
        return m_retrying.contains(item.id);
    case SourceRole:
        return item.source;
    case RetryPieceRole:
        return m_retryPieces.value(item.id);
    case ProgressRole:
        return item.pieces ? tr("%1 of %2 pieces done")
                                 .arg(item.pieces->failedPiece)
                                 .arg(item.pieces->pieceSamples.size())
                           : QString();
    }
    return {};
}

QHash<int, QByteArray> PendingRecordings::roleNames() const
{
    return {{IdRole, "pendingId"},           {TimestampRole, "timestamp"},  {ReasonRole, "reason"},
            {ReasonCodeRole, "reasonCode"},  {RetryingRole, "retrying"},    {SourceRole, "source"},
            {ProgressRole, "pieceProgress"}, {RetryPieceRole, "retryPiece"}};
}

int PendingRecordings::rowOf(const QString &id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id)
            return int(i);
    return -1;
}

std::optional<PendingRecording> PendingRecordings::find(const QString &id) const
{
    const int row = rowOf(id);
    return row < 0 ? std::nullopt : std::optional<PendingRecording>(m_items[row]);
}

void PendingRecordings::persist()
{
    QString error;
    if (!m_store.save(m_items, &error))
        console::print(QStringLiteral("Failed to save the pending recordings: ") + error);
}

std::optional<PendingRecording> PendingRecordings::keep(const QString &recordingFile,
                                                        const QString &timestamp,
                                                        FailureKind reason, const QString &detail,
                                                        QString *error, const QString &source,
                                                        const std::optional<PieceProgress> &pieces)
{
    PendingRecording item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    item.timestamp = timestamp;
    item.reason = reason;
    item.detail = detail;
    item.audioFilename = item.id + QStringLiteral(".wav");
    item.source = source;
    item.pieces = pieces;
    // The audio first: a crash before the index is written leaves a file that load() adopts.
    if (!m_store.takeAudio(recordingFile, item.audioFilename, error))
        return std::nullopt;
    QList<PendingRecording> next = m_items;
    next << item;
    if (!m_store.save(next, error))
        return std::nullopt;
    beginInsertRows({}, int(m_items.size()), int(m_items.size()));
    m_items = next;
    endInsertRows();
    emit countChanged();
    return item;
}

void PendingRecordings::update(const QString &id, FailureKind reason, const QString &detail,
                               const std::optional<PieceProgress> &pieces)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    m_items[row].reason = reason;
    m_items[row].detail = detail;
    if (pieces)
        m_items[row].pieces = pieces;
    persist();
    emit dataChanged(index(row), index(row));
}

std::optional<PendingRecording> PendingRecordings::take(const QString &id)
{
    const int row = rowOf(id);
    if (row < 0)
        return std::nullopt;
    beginRemoveRows({}, row, row);
    const PendingRecording item = m_items.takeAt(row);
    endRemoveRows();
    m_retrying.remove(id);
    m_retryPieces.remove(id);
    persist();
    emit countChanged();
    return item;
}

void PendingRecordings::setRetrying(const QString &id, bool retrying)
{
    if (retrying == m_retrying.contains(id))
        return;
    if (retrying)
        m_retrying.insert(id);
    else
        m_retrying.remove(id);
    m_retryPieces.remove(id);
    const int row = rowOf(id);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {RetryingRole, RetryPieceRole});
}

void PendingRecordings::setRetryPiece(const QString &id, int index, int count)
{
    const int row = rowOf(id);
    if (row < 0 || !m_retrying.contains(id))
        return;
    m_retryPieces.insert(id, tr("piece %1 of %2").arg(index + 1).arg(count));
    emit dataChanged(this->index(row), this->index(row), {RetryPieceRole});
}

void PendingRecordings::reload()
{
    beginResetModel();
    m_items = m_store.load();
    endResetModel();
    emit countChanged();
}

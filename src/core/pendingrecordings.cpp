/*
 * A list model over the kept recordings in a PendingStore folder, kept in step with other
 * processes through the store's index stamp. Every edit goes through change(), which applies an
 * edit callback to the stored index and takes back the resulting list; setItems() then turns the
 * difference into row removals, updates and insertions. A one-second timer compares the stamp with
 * the last one seen and reloads when it differs. Retry state lives only in this process: a claim
 * holds the store's lock for an item, m_retrying marks running retries, and m_retryPieces holds
 * the text for the piece being sent.
 */
#include "core/pendingrecordings.h"

#include "platform/console.h"

#include <QUuid>

PendingRecordings::PendingRecordings(QString folder, QObject *parent)
    : QAbstractListModel(parent), m_store(std::move(folder))
{
    // The stamp is read before the index, so a write that lands between the two changes the stamp
    // again and is read at the next tick.
    m_seenStamp = m_store.indexStamp();
    m_items = m_store.load(&m_unreadable);
    if (!m_unreadable.isEmpty())
        console::print(QStringLiteral("Pending recordings not read: ") + m_unreadable);
    m_watch.setInterval(std::chrono::seconds(1));
    connect(&m_watch, &QTimer::timeout, this, &PendingRecordings::reloadIfChanged);
    m_watch.start();
}

int PendingRecordings::rowCount(const QModelIndex &parent) const
{
    // A flat list: no row has children.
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
    // The display text is the same reason text as ReasonRole.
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
    // For 5 pieces with failedPiece 2 this reads "2 of 5 pieces done".
    case ProgressRole:
        // The pieces before the failed one are done.
        return item.pieces
                   ? tr("%1 of %n pieces done", nullptr, int(item.pieces->pieceSamples.size()))
                         .arg(item.pieces->failedPiece)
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
    // The search is linear; -1 when the id is not listed.
    return -1;
}

std::optional<PendingRecording> PendingRecordings::find(const QString &id) const
{
    const int row = rowOf(id);
    return row < 0 ? std::nullopt : std::optional<PendingRecording>(m_items[row]);
}

bool PendingRecordings::change(const std::function<void(QList<PendingRecording> &)> &edit,
                               QString *error)
{
    QString why;
    QByteArray stamp;
    // On success, stamp is the index stamp this write produced, taken together with the list.
    const std::optional<QList<PendingRecording>> stored = m_store.change(edit, &why, &stamp);
    if (!stored) {
        console::print(QStringLiteral("Failed to save the pending recordings: ") + why);
        if (error)
            *error = why;
        return false;
    }
    // The list as this write left it, others' earlier changes included; a later one changes
    // the stamp again and is noticed by the watch.
    m_seenStamp = stamp;
    setItems(*stored);
    return true;
}

void PendingRecordings::setItems(const QList<PendingRecording> &items)
{
    // Told to the view as the rows that went, changed and came, so that the rows still listed
    // (one being retried, say) keep their delegates.
    const qsizetype before = m_items.size();
    // Ids of the new list; any current row whose id is missing goes.
    QSet<QString> incoming;
    for (const PendingRecording &item : items)
        incoming.insert(item.id);
    // Rows are removed from the end backwards, so the rows not yet visited keep their numbers.
    for (qsizetype row = m_items.size() - 1; row >= 0; --row) {
        if (incoming.contains(m_items[row].id))
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_items.removeAt(row);
        endRemoveRows();
    }
    // What stays is the start of the new list unless another process reordered it: then the
    // list is read anew.
    bool kept = m_items.size() <= items.size();
    // Old [A,B,C] and new [A,C,D]: B goes, [A,C] is the start of the new list, so A and C are
    // updated and D is inserted at row 2. New [C,A] leaves [A,C] after removal, which is not a
    // start of it, so the model is reset.
    for (qsizetype i = 0; kept && i < m_items.size(); ++i)
        kept = m_items[i].id == items[i].id;
    if (!kept) {
        beginResetModel();
        m_items = items;
        endResetModel();
    } else {
        const qsizetype staying = m_items.size();
        for (qsizetype i = 0; i < staying; ++i)
            m_items[i] = items[i];
        if (staying > 0)
            emit dataChanged(index(0), index(int(staying - 1)));
        if (items.size() > staying) {
            beginInsertRows({}, int(staying), int(items.size() - 1));
            // The whole list is assigned, but its first rows equal what is already there, so only
            // the announced rows are new.
            m_items = items;
            endInsertRows();
        }
    }
    if (m_items.size() != before)
        emit countChanged();
}

std::optional<PendingRecording> PendingRecordings::keep(const QString &recordingFile,
                                                        const QString &timestamp,
                                                        FailureKind reason, const QString &detail,
                                                        QString *error, const QString &source,
                                                        const std::optional<PieceProgress> &pieces)
{
    PendingRecording item;
    // The id doubles as the audio file's name, so an adopted file maps back to its item.
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    item.timestamp = timestamp;
    item.reason = reason;
    item.detail = detail;
    item.audioFilename = item.id + QStringLiteral(".wav");
    item.source = source;
    item.pieces = pieces;
    // The audio first: a crash before the index is written leaves a file that load() adopts
    // (another process may have adopted it already, under the same id).
    if (!m_store.takeAudio(recordingFile, item.audioFilename, error))
        return std::nullopt;
    const bool listed = change(
        [&item](QList<PendingRecording> &items) {
            // Drops an entry with this id that another process may have listed already, so it is
            // never listed twice.
            items.removeIf([&item](const PendingRecording &other) { return other.id == item.id; });
            items << item;
        },
        error);
    if (!listed)
        return std::nullopt;
    return item;
}

void PendingRecordings::update(const QString &id, FailureKind reason, const QString &detail,
                               const std::optional<PieceProgress> &pieces)
{
    // An id not listed here writes nothing.
    if (rowOf(id) < 0)
        return;
    // No error is passed, so a failed write is only printed to the console. When pieces is
    // nullopt, the stored progress stays as it was.
    change([&](QList<PendingRecording> &items) {
        for (PendingRecording &item : items) {
            if (item.id != id)
                continue;
            item.reason = reason;
            item.detail = detail;
            if (pieces)
                item.pieces = pieces;
        }
    });
}

std::optional<PendingRecording> PendingRecordings::take(const QString &id)
{
    // taken starts as the local copy; the edit replaces it with the stored item whenever the
    // stored index holds it.
    std::optional<PendingRecording> taken = find(id);
    if (!taken)
        return std::nullopt;
    const bool removed = change([&](QList<PendingRecording> &items) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].id == id) {
                taken = items.takeAt(i);
                return;
            }
        }
    });
    if (!removed)
        return std::nullopt;
    // Retry state and any held claim go with the item.
    m_retrying.remove(id);
    m_retryPieces.remove(id);
    // The item is gone from the index: a retry that claims it after this finds nothing to do.
    if (auto claim = m_claims.find(id); claim != m_claims.end()) {
        claim->second.release(true);
        m_claims.erase(claim);
    }
    return taken;
}

PendingRecordings::Claim PendingRecordings::claim(const QString &id)
{
    // A claim already held or a retry already running in this process counts as in progress.
    if (m_claims.contains(id) || m_retrying.contains(id))
        return Claim::inProgress;
    FileLock lock = m_store.claim(id);
    if (!lock.isHeld()) {
        // A busy lock is another process's retry; only other lock errors are printed.
        if (!lock.isBusy())
            console::print(
                QStringLiteral("Cannot claim the pending recording %1: %2").arg(id, lock.error()));
        return Claim::inProgress;
    }
    // Another process may have made its note and let it go while this one waited.
    reload();
    if (rowOf(id) < 0) {
        // The item was taken elsewhere meanwhile, so the lock is let go at once.
        lock.release(true);
        return Claim::gone;
    }
    // The lock is moved into the map and held there until setRetrying(id, false) or take(id).
    m_claims.emplace(id, std::move(lock));
    return Claim::claimed;
}

void PendingRecordings::setRetrying(const QString &id, bool retrying)
{
    // Nothing changes, not even the piece text, when the state is already as asked.
    if (retrying == m_retrying.contains(id))
        return;
    if (retrying) {
        m_retrying.insert(id);
    } else {
        m_retrying.remove(id);
        // Drops the claim's lock together with the retry mark.
        m_claims.erase(id);
    }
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
    // index 2 of count 5 shows "piece 3 of 5".
    m_retryPieces.insert(id, tr("piece %1 of %n", nullptr, count).arg(index + 1));
    emit dataChanged(this->index(row), this->index(row), {RetryPieceRole});
}

void PendingRecordings::reload()
{
    // The stamp is read before the load, as in the constructor.
    m_seenStamp = m_store.indexStamp();
    m_unreadable.clear();
    setItems(m_store.load(&m_unreadable));
}

void PendingRecordings::reloadIfChanged()
{
    // Runs each second from m_watch; an unchanged stamp costs no read of the index.
    if (m_store.indexStamp() != m_seenStamp)
        reload();
}

// The note-list operations of WhisperState: load, save, create, tag, delete, clear.
#include "audio/chinesescript.h"
#include "core/whisperstate.h"
#include "platform/console.h"
#include "platform/hapticmanager.h"

#include <QFileInfo>
#include <QSet>
#include <QTimer>

void WhisperState::loadMessages()
{
    connect(&m_store, &NoteStore::writeFailed, this, &WhisperState::notesNotSaved);
    // A list replaced as a whole is compared with the store at its next save; every other
    // change is written as it happens.
    connect(this, &WhisperState::messagesReset, this, [this] { m_store.listReplaced(); });
    connect(&m_store, &NoteStore::changedElsewhere, this, [this] {
        std::optional<QList<Message>> stored = m_store.reread();
        if (!stored)
            return;
        const qsizetype known = m_messages.size();
        const bool onlyAppended =
            stored->size() >= known &&
            std::equal(m_messages.cbegin(), m_messages.cend(), stored->cbegin());
        if (!onlyAppended) {
            setMessages(*stored);
        } else if (stored->size() > known) {
            for (qsizetype i = known; i < stored->size(); ++i) {
                m_messages.append(stored->at(i));
                emit messageAppended(int(i));
            }
            emit messagesChanged();
        }
        m_store.listMatchesStore();
    });
    m_store.watch();

    std::optional<QList<Message>> loaded = m_loading == NoteLoading::NewestFirst
                                               ? m_store.loadNewest(newestNotesFirst)
                                               : m_store.load();
    if (!loaded)
        return;
    // The decoded list is published on a later turn, never before construction returns.
    QMetaObject::invokeMethod(
        this,
        [this, list = std::move(*loaded)] {
            setMessages(list);
            m_store.listMatchesStore();
            loadOlderNotesLater();
        },
        Qt::QueuedConnection);
}

bool WhisperState::loadOlderNotes()
{
    std::optional<QList<Message>> older = m_store.loadOlder(olderNotesPerTurn);
    if (!older || older->isEmpty())
        return false;
    for (qsizetype i = older->size(); i-- > 0;)
        m_messages.prepend(std::move((*older)[i]));
    // Deleted notes held for undo go back to their places among the notes now in front.
    m_deletions->notesPrepended(older->size());
    emit messagesPrepended(int(older->size()));
    emit messagesChanged();
    return true;
}

void WhisperState::loadOlderNotesLater()
{
    // A zero timer lets pending input and a frame go first.
    if (m_store.hasOlder())
        QTimer::singleShot(0, this, [this] {
            if (loadOlderNotes())
                loadOlderNotesLater();
        });
}

void WhisperState::loadAllNotes()
{
    while (loadOlderNotes()) {
    }
}

void WhisperState::saveMessages()
{
    m_store.save(m_messages);
}

Message WhisperState::createMessage(const QString &text, const QString &timestamp,
                                    const QString &audioFile,
                                    const std::optional<QStringList> &hashtags)
{
    Message message;
    message.id = QUuid::createUuid();
    message.text = m_context.scripts->convertChineseScript(text);
    message.timestamp = timestamp;
    message.isCopied = false;
    message.audioFilename = archiveSound() ? QFileInfo(audioFile).fileName() : QString();
    message.hashtags = hashtags;

    // Queued, so that notes created in one turn are appended in the order of these calls.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            setCreatedMessageId(message.id);
            m_messages.append(message);
            emit messageAppended(int(m_messages.size() - 1));
            emit messagesChanged();
            m_store.appended(m_messages);
        },
        Qt::QueuedConnection);

    setIsProcessing(false);
    m_context.haptics->notify(HapticManager::NotificationType::Success);
    return message;
}

void WhisperState::applyHashtags(const QUuid &id, const QStringList &tags)
{
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        if (m_messages[i].id != id)
            continue;
        m_messages[i].hashtags = tags.isEmpty() ? std::nullopt : std::optional<QStringList>(tags);
        emit messageChanged(int(i));
        emit messagesChanged();
        m_store.changed(m_messages, i);
        return;
    }
    saveMessages();
}

void WhisperState::deleteMessage(int index)
{
    if (index < 0 || index >= m_messages.size()) {
        console::print(QStringLiteral("Index out of range for messages array"));
        return;
    }
    const Message removed = m_messages.takeAt(index);
    emit messageRemoved(index);
    emit messagesChanged();
    if (!removed.audioFilename.isEmpty())
        deleteAudio(removed);
    m_store.removeStored(removed.id);
}

void WhisperState::deleteAudio(const Message &message)
{
    m_store.deleteAudio(message);
}

void WhisperState::clearMessages()
{
    // Notes still waiting to be read are cleared too, not brought back by the next slice.
    loadAllNotes();
    setMessages({});
    saveMessages();
}

QList<RemovedNote> WhisperState::removeNotes(const QList<QUuid> &ids)
{
    const QSet<QUuid> wanted(ids.cbegin(), ids.cend());
    QList<RemovedNote> removed;
    for (qsizetype i = 0; i < m_messages.size(); ++i)
        if (wanted.contains(m_messages[i].id))
            removed.append({i, m_messages[i]});
    // Taken from the back, so that every recorded place is the note's place in the list as it
    // was: putting them back in list order rebuilds that list.
    for (auto it = removed.crbegin(); it != removed.crend(); ++it) {
        m_messages.removeAt(it->position);
        emit messageRemoved(int(it->position));
        m_store.removeStored(it->message.id);
    }
    if (!removed.isEmpty())
        emit messagesChanged();
    return removed;
}

void WhisperState::restoreNotes(const QList<RemovedNote> &notes)
{
    if (notes.isEmpty())
        return;
    for (const RemovedNote &note : notes) {
        // The list may have changed meanwhile (notes added at its end, another process): a place
        // past the end is the end.
        const qsizetype at = std::min(note.position, m_messages.size());
        m_messages.insert(at, note.message);
        emit messageInserted(int(at));
    }
    emit messagesChanged();
    m_store.listReplaced();
    saveMessages();
}

void WhisperState::deleteNotes(const QStringList &ids)
{
    QList<QUuid> uuids;
    for (const QString &id : ids)
        uuids.append(QUuid::fromString(id));
    removeAndHold(uuids);
}

void WhisperState::removeAndHold(const QList<QUuid> &ids)
{
    m_deletions->hold(removeNotes(ids), true);
}

void WhisperState::clearMessagesUndoably()
{
    // Every note, the ones not yet read included, comes back with an undo.
    loadAllNotes();
    QList<RemovedNote> removed;
    for (qsizetype i = 0; i < m_messages.size(); ++i)
        removed.append({i, m_messages[i]});
    clearMessages();
    m_deletions->hold(std::move(removed), false);
}

bool WhisperState::undoDeletion()
{
    std::optional<QList<RemovedNote>> batch = m_deletions->takeLatest();
    if (!batch)
        return false;
    restoreNotes(*batch);
    return true;
}

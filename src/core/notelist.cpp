#include "core/notelist.h"

#include "audio/chinesescript.h"
#include "core/storedsettings.h"
#include "platform/console.h"

#include <QFileInfo>
#include <QSet>
#include <QTimer>

NoteList::NoteList(const AppContext &context, QObject &turns, const StoredSettings &settings,
                   Loading loading, QObject *parent)
    : QObject(parent), m_context(context), m_turns(turns), m_settings(settings),
      m_store(*context.settings, *context.folders), m_loading(loading)
{
    m_deletions = std::make_unique<NoteDeletions>(
        *m_context.scheduler, [this](const Message &message) { m_store.deleteAudio(message); });
    connect(&m_store, &NoteStore::writeFailed, this, &NoteList::notesNotSaved);
    // A list replaced as a whole is compared with the store at its next save; every other
    // change is written as it happens.
    connect(this, &NoteList::messagesReset, this, [this] { m_store.listReplaced(); });
    load();
}

NoteList::~NoteList() = default;

void NoteList::followOtherProcesses()
{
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
}

void NoteList::load()
{
    if (m_loading == Loading::AppendOnly) {
        // Nothing is read: new notes are added after whatever the store holds, and the whole
        // file is not read to check it either (the readers do), so that adding a note costs
        // the same in a store of any size.
        m_store.setCheckWholeFileOnOpen(false);
        m_store.loadNewest(0);
        return;
    }
    followOtherProcesses();
    m_store.collectInterruptedDeletions();
    std::optional<QList<Message>> loaded =
        m_loading == Loading::NewestFirst ? m_store.loadNewest(newestNotesFirst) : m_store.load();
    if (!loaded)
        return;
    // The decoded list is published on a later turn, never before construction returns.
    QMetaObject::invokeMethod(
        &m_turns,
        [this, list = std::move(*loaded)] {
            setMessages(list);
            m_store.listMatchesStore();
            loadOlderNotesLater();
        },
        Qt::QueuedConnection);
}

bool NoteList::loadOlderNotes()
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

void NoteList::loadOlderNotesLater()
{
    // A zero timer lets pending input and a frame go first.
    if (m_store.hasOlder())
        QTimer::singleShot(0, this, [this] {
            if (loadOlderNotes())
                loadOlderNotesLater();
        });
}

void NoteList::loadAllNotes()
{
    while (loadOlderNotes()) {
    }
}

void NoteList::setMessages(const QList<Message> &messages)
{
    m_messages = messages;
    emit messagesReset();
    emit messagesChanged();
}

std::optional<Message> NoteList::find(const QUuid &id) const
{
    for (const Message &message : m_messages) {
        if (message.id == id)
            return message;
    }
    return std::nullopt;
}

void NoteList::keepOffClipboard(const QString &audioFile)
{
    m_keptOffClipboard.insert(audioFile);
}

void NoteList::carryClipboardChoice(const QString &from, const QString &to)
{
    if (m_keptOffClipboard.remove(from))
        m_keptOffClipboard.insert(to);
}

void NoteList::setCreatedMessageId(const std::optional<QUuid> &id)
{
    if (m_createdMessageId == id)
        return;
    m_createdMessageId = id;
    emit createdMessageIdChanged();
}

void NoteList::saveMessages()
{
    m_store.save(m_messages);
}

Message NoteList::createMessage(const QString &text, const QString &timestamp,
                                const QString &audioFile,
                                const std::optional<QStringList> &hashtags, const QUuid &id)
{
    Message message;
    message.id = id.isNull() ? QUuid::createUuid() : id;
    message.text = m_context.scripts->convertChineseScript(text);
    message.timestamp = timestamp;
    message.isCopied = false;
    message.audioFilename = m_settings.archiveSound() ? QFileInfo(audioFile).fileName() : QString();
    message.hashtags = hashtags;

    // Queued, so that notes created in one turn are appended in the order of these calls.
    const bool copies = !m_keptOffClipboard.remove(audioFile);
    QMetaObject::invokeMethod(
        &m_turns,
        [this, message, copies] {
            m_createdMessageCopies = copies;
            setCreatedMessageId(message.id);
            m_messages.append(message);
            emit messageAppended(int(m_messages.size() - 1));
            emit messagesChanged();
            const bool stored = m_store.appended(m_messages);
            emit noteStored(message.id, stored);
        },
        Qt::QueuedConnection);
    return message;
}

void NoteList::applyHashtags(const QUuid &id, const QStringList &tags)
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

void NoteList::deleteMessage(int index)
{
    if (index < 0 || index >= m_messages.size()) {
        console::print(QStringLiteral("Index out of range for messages array"));
        return;
    }
    const Message removed = m_messages.takeAt(index);
    emit messageRemoved(index);
    emit messagesChanged();
    // A row that stays (the failure is reported) keeps its audio.
    m_store.removeWithAudio(removed);
}

void NoteList::clearMessages()
{
    // Notes still waiting to be read are cleared too, not brought back by the next slice.
    loadAllNotes();
    setMessages({});
    saveMessages();
}

QList<RemovedNote> NoteList::removeNotes(const QList<QUuid> &ids)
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

void NoteList::restoreNotes(const QList<RemovedNote> &notes)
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

void NoteList::removeAndHold(const QList<QUuid> &ids)
{
    m_deletions->hold(removeNotes(ids), true);
}

void NoteList::clearMessagesUndoably()
{
    // Every note, the ones not yet read included, comes back with an undo.
    loadAllNotes();
    QList<RemovedNote> removed;
    for (qsizetype i = 0; i < m_messages.size(); ++i)
        removed.append({i, m_messages[i]});
    clearMessages();
    m_deletions->hold(std::move(removed), false);
}

bool NoteList::undoDeletion()
{
    std::optional<QList<RemovedNote>> batch = m_deletions->takeLatest();
    if (!batch)
        return false;
    restoreNotes(*batch);
    return true;
}

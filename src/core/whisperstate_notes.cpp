// The note-list operations of WhisperState: load, save, create, tag, delete, clear.
#include "audio/chinesescript.h"
#include "core/whisperstate.h"
#include "platform/console.h"
#include "platform/hapticmanager.h"

#include <QFileInfo>

void WhisperState::loadMessages()
{
    std::optional<QList<Message>> loaded = m_store.load();
    if (!loaded)
        return;
    // The decoded list is published on a later turn, never before construction returns.
    QMetaObject::invokeMethod(
        this, [this, list = std::move(*loaded)] { setMessages(list); }, Qt::QueuedConnection);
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
            saveMessages();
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
        break;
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
    setMessages({});
    saveMessages();
}

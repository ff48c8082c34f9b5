// Recordings that did not become notes: kept with their reason, sent again on request, and the
// failure messages the window shows.
#include "platform/console.h"
#include "core/failurenotices.h"
#include "core/pendingrecordings.h"
#include "core/whisperstate.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "services/openaiwhisperapi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void WhisperState::reportFailure(FailureKind kind, const QString &detail,
                                 const QString &relayMessage)
{
    failures::NoticeDetails details;
    details.relay = m_context.relay.baseUrl;
    details.relayMessage = relayMessage;
    details.detail = detail;
    const QDate today = m_context.clock->now().toLocalTime().date();
    details.resetDate = QDate(today.year(), today.month(), 1).addMonths(1);
    const QString text = failures::noticeText(kind, details);
    m_notices->add(text);
    emit failureReported(kind, text);
}

void WhisperState::holdRecording(const QString &file, const QString &timestamp, FailureKind reason,
                                 const RelayFailure *failure, bool searching,
                                 const std::optional<PendingRecording> &pending)
{
    const QString detail = failure ? failure->description : QString();
    if (pending) {
        m_pending->update(pending->id, reason, detail);
        m_pending->setRetrying(pending->id, false);
    } else if (!searching) {
        QString error;
        if (!m_pending->keep(file, timestamp, reason, detail, &error))
            console::print(QStringLiteral("Failed to keep the recording: ") + error);
    }
    reportFailure(reason, detail, failure ? failure->relayMessage : QString());
    if (pending)
        emit pendingRetryEnded(pending->id, false);
}

QString WhisperState::releasePending(const PendingRecording &pending)
{
    m_pending->take(pending.id);
    const QString kept = m_pending->store().audioPath(pending.audioFilename);
    if (!archiveSound()) {
        QFile::remove(kept);
        return kept;
    }
    const std::optional<QString> documents = m_context.folders->documents();
    if (!documents)
        return kept;
    const QString destination = QDir(*documents).filePath(pending.audioFilename);
    if (!QFile::rename(kept, destination) && QFile::copy(kept, destination))
        QFile::remove(kept);
    return destination;
}

bool WhisperState::retryPending(const QString &id)
{
    const std::optional<PendingRecording> item = m_pending->find(id);
    if (!item || m_pending->isRetrying(id))
        return false;
    m_pending->setRetrying(id, true);
    transcribe(m_pending->store().audioPath(item->audioFilename), item);
    return true;
}

bool WhisperState::discardPending(const QString &id)
{
    const std::optional<PendingRecording> item = m_pending->take(id);
    if (!item)
        return false;
    QFile::remove(m_pending->store().audioPath(item->audioFilename));
    return true;
}

/*
 * Ties the kept-recordings list, the failure notices and the collection of leftovers to the
 * transcription outcomes that callers report. A failed transcription goes through hold(), which
 * either moves a fresh recording into the pending folder or gives an already kept item its new
 * reason, and then reports the failure as a notice and a signal. A kept item that later gets a
 * transcript goes through noteAudio(). After that, withdrawNoteAudio() runs when its note is not
 * stored, or release() runs once it is. discard() drops an item and its audio outright.
 */
#include "core/pendingflow.h"

#include "core/failurenotices.h"
#include "core/leftovers.h"
#include "core/notestore.h"
#include "core/pendingrecordings.h"
#include "core/recordingmarks.h"
#include "core/storedsettings.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "services/relayfailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {
// The kept recordings' folder: "Pending" beside the documents folder, under the data root.
QString pendingFolder(const Folders &folders)
{
    // For a documents path such as "/data/Documents", absolutePath() gives "/data", so the folder
    // is "/data/Pending".
    const std::optional<QString> documents = folders.documents();
    // Never the working directory: with no documents folder nothing can be kept.
    return documents
               ? QDir(QFileInfo(*documents).absolutePath()).filePath(QStringLiteral("Pending"))
               : QString();
}
} // namespace

PendingFlow::PendingFlow(const AppContext &context, const StoredSettings &settings, QObject *parent)
    : QObject(parent), m_context(context), m_settings(settings),
      m_pending(std::make_unique<PendingRecordings>(pendingFolder(*context.folders))),
      m_notices(std::make_unique<FailureNotices>()),
      m_leftovers(std::make_unique<Leftovers>(*context.folders))
{
    // Runs in the body because it needs m_pending already built and loaded by the initializers
    // above.
    m_leftovers->collect(*m_pending, *context.clock);
}

PendingFlow::~PendingFlow() = default;

void PendingFlow::reportFailure(FailureKind kind, const QString &detail,
                                const QString &relayMessage)
{
    failures::NoticeDetails details;
    details.relay = m_context.relay.baseUrl.text();
    details.relayMessage = relayMessage;
    details.detail = detail;
    const QDate today = m_context.clock->now().toLocalTime().date();
    // This is the first day of the next month: a day in March gives the first of April, and a day
    // in December gives the first of January of the following year, since addMonths rolls the
    // year.
    details.resetDate = QDate(today.year(), today.month(), 1).addMonths(1);
    const QString text = failures::noticeText(kind, details);
    // The notice is stored before the signal, so a listener reading notices() already finds it.
    m_notices->add(kind, text);
    emit failureReported(kind, text);
}

void PendingFlow::transcriptionSucceeded()
{
    // Only these kinds are cleared; a notice of any other kind stays until its own succeeded().
    m_notices->resolve({FailureKind::unreachable, FailureKind::timedOut, FailureKind::errorStatus,
                        FailureKind::unreadableReply, FailureKind::emptyTranscript,
                        FailureKind::monthlyLimit, FailureKind::busy});
}

void PendingFlow::succeeded(FailureKind kind)
{
    m_notices->resolve({kind});
}

void PendingFlow::hold(const QString &file, const QString &timestamp, FailureKind reason,
                       const RelayFailure *failure, bool searching,
                       const std::optional<PendingRecording> &pending, const PieceProgress *pieces)
{
    // With no failure given, both the detail and the relay message stay empty.
    const QString detail = failure ? failure->description : QString();
    if (pending) {
        m_pending->update(pending->id, reason, detail,
                          pieces ? std::optional<PieceProgress>(*pieces) : std::nullopt);
        // Ends the retry mark and drops its claim, so the item can be claimed again.
        m_pending->setRetrying(pending->id, false);
    } else {
        QString error;
        // A voice search keeps nothing. A failed keep is only printed, and the failure is still
        // reported below.
        if (!searching && !m_pending->keep(file, timestamp, reason, detail, &error))
            console::print(QStringLiteral("Failed to keep the recording: ") + error);
        // Kept, or a voice search that is not: either way no longer a recording to collect.
        recordingmarks::clear(file);
    }
    // Reached in every branch, including a voice search and a keep that failed.
    reportFailure(reason, detail, failure ? failure->relayMessage : QString());
}

QString PendingFlow::noteAudio(const PendingRecording &pending)
{
    const QString kept = m_pending->store().audioPath(pending.audioFilename);
    const std::optional<QString> documents = m_context.folders->documents();
    // Falls back to the kept file when archiving is off, there is no documents folder, or the
    // folder cannot be created.
    if (!m_settings.archiveSound() || !documents || !QDir().mkpath(*documents))
        return kept;
    const QString destination = QDir(*documents).filePath(pending.audioFilename);
    // Left by an earlier attempt that ended before its note was stored.
    QFile::remove(destination);
    // A hard link is tried first so the audio data is not duplicated; a copy is made only when
    // linking fails.
    if (::link(QFile::encodeName(kept).constData(), QFile::encodeName(destination).constData()) !=
            0 &&
        !QFile::copy(kept, destination))
        console::print(QStringLiteral("Failed to copy the kept recording to ") + destination);
    return destination;
}

void PendingFlow::withdrawNoteAudio(const PendingRecording &pending, const QString &given)
{
    const QString kept = m_pending->store().audioPath(pending.audioFilename);
    // Removes nothing when noteAudio() handed out the kept file itself (archiving off), or when
    // the kept file is gone. In both cases given may be the only copy of the audio.
    if (QFileInfo(given).absoluteFilePath() != QFileInfo(kept).absoluteFilePath() &&
        QFileInfo::exists(kept))
        QFile::remove(given);
}

void PendingFlow::release(const PendingRecording &pending, const QString &noteAudioName)
{
    // The item leaves the list before its audio is touched, so a listed item never points at moved
    // or deleted audio.
    if (!m_pending->take(pending.id))
        return; // still listed (its index could not be written): its audio stays with it
    const QString kept = m_pending->store().audioPath(pending.audioFilename);
    const std::optional<QString> documents = m_context.folders->documents();
    // A move is tried only when the note names a file, a documents folder exists and the name
    // passes isBareFileName.
    if (!noteAudioName.isEmpty() && documents && isBareFileName(noteAudioName)) {
        const QString destination = QDir(*documents).filePath(noteAudioName);
        // Never replaces an existing file there; any failed step falls through to deleting the
        // kept audio.
        if (!QFileInfo::exists(destination) && QDir().mkpath(*documents) &&
            atomicfile::rename(kept, destination, nullptr))
            return;
    }
    QFile::remove(kept);
}

bool PendingFlow::discard(const QString &id)
{
    const std::optional<PendingRecording> item = m_pending->take(id);
    if (!item)
        return false;
    // The item is already off the list, so the audio is removed even if the removal of the file
    // fails silently.
    QFile::remove(m_pending->store().audioPath(item->audioFilename));
    return true;
}

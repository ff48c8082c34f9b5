/*
 * Turns a recording into a transcription request and decides what becomes of the answer. A fresh
 * recording, or a kept one without pieces, goes through transcribe; a kept cut file goes through
 * retryPieces, which sends its pieces one at a time through a PieceRetryRun. Both paths first call
 * startTranscription, which counts the month's use and raises the processing flag. An empty
 * transcript or a failed request goes to hold, which keeps the recording pending through
 * PendingFlow. A kept recording's transcript is handed on with a note id remembered in
 * m_awaitedNotes. noteSettled, driven by NoteList::noteStored and
 * TranscriptProcessing::noteNotMade, then lets the item go or keeps it with a reason.
 */
#include "core/transcriptionflow.h"

#include "core/notelist.h"
#include "core/pendingflow.h"
#include "core/pendingpieces.h"
#include "core/pendingrecordings.h"
#include "core/piecetranscription.h"
#include "core/recordingmarks.h"
#include "core/requestactivity.h"
#include "core/settingskeys.h"
#include "core/storedsettings.h"
#include "core/transcriptprocessing.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/cloudkeyvaluesync.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/processtemporary.h"
#include "platform/settingsstore.h"
#include "services/openaiwhisperapi.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The count is compared before it is raised: a count read as 999 passes and is stored as 1000, and
// a count read as 1000 is refused. That allows the 1000 a month named in startTranscription's
// message.
constexpr qint64 monthlyLimit = 999; // refused when the count read is greater than this

// One retry of a kept cut file: the folder its pieces are written to, one at a time, and the
// transcription sending them. Goes when the retry ends.
class PieceRetryRun : public QObject {
public:
    // m_kept cuts pieces from the kept audio at the given sample bounds. m_folder is a
    // QTemporaryDir, which by default removes itself and the last piece left in it when the run is
    // destroyed.
    PieceRetryRun(const QString &keptAudio, const PieceProgress &progress,
                  OpenAIWhisperAPI &whisper, const Folders &folders, QObject *parent)
        : QObject(parent), m_kept(keptAudio, progress.pieceSamples),
          m_folder(processtemporary::folderTemplate(folders))
    {
        pieces = new PieceTranscription(
            whisper, int(progress.pieceSamples.size()),
            [this](int index, QString *error) -> std::optional<QString> {
                // With no folder every piece fails with this error, so the transcription stops at
                // the first piece it asks for.
                if (!m_folder.isValid()) {
                    *error = QStringLiteral("no temporary folder for the pieces");
                    return std::nullopt;
                }
                // The piece sent before this one is no longer needed.
                if (!m_lastPiece.isEmpty())
                    QFile::remove(m_lastPiece);
                // A failed write leaves m_lastPiece empty, so the next call has nothing to remove.
                const std::optional<QString> piece = m_kept.write(index, m_folder.path(), error);
                m_lastPiece = piece.value_or(QString());
                return piece;
            },
            this);
    }

    PieceTranscription *pieces = nullptr;

private:
    // Declared in the same order as the initializer list; pieces is only assigned in the body,
    // after these members exist for its writer to use.
    PendingPieces m_kept;
    QTemporaryDir m_folder;
    QString m_lastPiece;
};

} // namespace

TranscriptionFlow::TranscriptionFlow(const AppContext &context, QObject &turns,
                                     StoredSettings &settings, NoteList &notes,
                                     TranscriptProcessing &processing, RequestActivity &activity,
                                     PendingFlow &pending, QObject *parent)
    : QObject(parent), m_context(context), m_turns(turns), m_settings(settings), m_notes(notes),
      m_processing(processing), m_activity(activity), m_pending(pending),
      m_whisper(
          std::make_unique<OpenAIWhisperAPI>(*context.network, *context.scripts, context.relay))
{
    // Notes of fresh recordings also arrive here; noteSettled ignores any id that is not in
    // m_awaitedNotes.
    connect(&m_notes, &NoteList::noteStored, this, [this](const QUuid &id, bool stored) {
        noteSettled(id, stored, FailureKind::unreachable,
                    QStringLiteral("The note could not be stored."));
    });
    // Only raised for notes with a non-null id, that is, transcripts of kept recordings.
    connect(&m_processing, &TranscriptProcessing::noteNotMade, this,
            [this](const QUuid &id, const QString &detail) {
                noteSettled(id, false, FailureKind::chatFailed, detail);
            });
}

TranscriptionFlow::~TranscriptionFlow() = default;

void TranscriptionFlow::transcribeRecording(const QString &file)
{
    transcribe(file, std::nullopt);
}

bool TranscriptionFlow::startTranscription(const QString &file, const QString &timestamp,
                                           bool searching,
                                           const std::optional<PendingRecording> &pending)
{
    // Over the limit nothing is sent, yet the recording is held with the monthlyLimit reason so it
    // is not lost.
    if (!checkMonthlyUse()) {
        requestReviewIfDue();
        hold(file, timestamp, FailureKind::monthlyLimit, nullptr, searching, pending);
        emit transcriptionFailed(
            QStringLiteral("The monthly limit of 1000 transcriptions has been reached."));
        return false;
    }
    // Clears the previous note's id and topic before this request's note can set them.
    m_notes.setCreatedMessageId(std::nullopt);
    m_processing.setCreatedMessageHashtag(std::nullopt);
    // Every requestStarted here is matched by exactly one requestEnded in the success or failure
    // callback (or in PieceTranscription's failed or finished handlers).
    m_activity.setIsProcessing(true);
    m_activity.requestStarted();
    return true;
}

void TranscriptionFlow::transcribe(const QString &file,
                                   const std::optional<PendingRecording> &pending)
{
    // A voice search is not kept; the mode is read when the request starts.
    const bool searching = !pending && m_processing.isSearching();
    // A kept recording keeps the time it was spoken.
    const QString timestamp =
        pending ? pending->timestamp
                : m_context.clock->now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!startTranscription(file, timestamp, searching, pending))
        return;
    // Each callback looks the kept item up again when the answer arrives, because it may have been
    // discarded in the meantime.
    PendingRecordings &kept = *m_pending.recordings();
    m_whisper->transcribe(
        file, std::nullopt,
        [this, &kept, timestamp, file, searching, pending](const QString &transcript) {
            // Only a fresh recording's file has its marks cleared; a kept file is left as it is.
            if (!pending)
                recordingmarks::clear(file);
            m_activity.requestEnded();
            // Discarded while its retry was out: the user no longer wants it.
            if (pending && !kept.find(pending->id)) {
                // No note will come of this answer, so the flag is lowered if no other request is
                // out.
                m_activity.leaveProcessingIfIdle();
                return;
            }
            if (transcript.isEmpty()) {
                // Prints it and lowers the flag.
                m_processing.processTranscript(transcript, timestamp, file, {});
                hold(file, timestamp, FailureKind::emptyTranscript, nullptr, searching, pending);
                emit transcriptionFailed(QStringLiteral("The transcript is empty."));
                return;
            }
            // The transcription succeeded even if the chat step that follows fails.
            m_pending.transcriptionSucceeded();
            // A kept recording goes through processKeptTranscript so its note id is tracked. A
            // fresh one asks for a review once its processing has been handed on.
            if (pending)
                processKeptTranscript(transcript, *pending);
            else
                m_processing.processTranscript(transcript, timestamp, file,
                                               [this] { requestReviewIfDue(); });
        },
        [this, &kept, timestamp, file, searching, pending](const RelayFailure &failure) {
            // The count and flag are settled before the discard check, so a discarded retry still
            // lowers them.
            m_activity.requestEnded();
            m_activity.leaveProcessingIfIdle();
            if (pending && !kept.find(pending->id))
                return;
            // Busy is signalled before hold, so listeners learn of the wait before the recording
            // shows as kept.
            if (failure.kind == RelayFailure::Kind::busy)
                emit relayBusy(failure.retryAfterSeconds);
            hold(file, timestamp, failures::kindOf(failure), &failure, searching, pending);
            emit transcriptionFailed(QStringLiteral("Transcription failed: ") +
                                     failure.description);
        });
}

// pieces is non-null only from a failed piece run, so the item remembers where to resume.
void TranscriptionFlow::hold(const QString &file, const QString &timestamp, FailureKind reason,
                             const RelayFailure *failure, bool searching,
                             const std::optional<PendingRecording> &pending,
                             const PieceProgress *pieces)
{
    m_pending.hold(file, timestamp, reason, failure, searching, pending, pieces);
    if (pending)
        emit pendingRetryEnded(pending->id, false);
}

bool TranscriptionFlow::retryPending(const QString &id)
{
    PendingRecordings &kept = *m_pending.recordings();
    // The claim refuses an item whose retry is already in flight, here or in another process.
    if (!kept.find(id) || kept.claim(id) != PendingRecordings::Claim::claimed)
        return false;
    // Copied after the claim, because claiming may change the stored item.
    const PendingRecording item = *kept.find(id); // as stored now
    kept.setRetrying(id, true);
    // An earlier retry may have stored the note but ended before letting the item go. The item is
    // then released under that note's audio, without a request or a monthly count.
    if (const std::optional<Message> note = m_notes.storedNote(noteIdFor(item))) {
        console::print(QStringLiteral("The pending recording %1 is stored as the note %2 already")
                           .arg(id, uuidText(note->id)));
        m_pending.release(item, note->audioFilename);
        emit pendingRetryEnded(id, true);
        return true;
    }
    const QString file = kept.store().audioPath(item.audioFilename);
    // The retrying mark is cleared because no request will end it.
    if (atomicfile::isNonRegular(file)) {
        console::print(
            QStringLiteral("Cannot retry %1: \"%2\" is not a regular file").arg(id, file));
        kept.setRetrying(id, false);
        return false;
    }
    // A stored piece progress resumes from its failed piece, keeping the texts of the pieces
    // before it.
    if (item.pieces) {
        retryPieces(item);
    } else if (const auto cut = PendingPieces::cutIfLong(file)) {
        // Longer than a recording may be yet stored without pieces: cut now, so that a piece
        // that fails is remembered like an import's.
        PendingRecording whole = item;
        // Starts at piece 0 with no texts, as a fresh cut would.
        whole.pieces = PieceProgress{*cut, 0, {}};
        retryPieces(whole);
    } else {
        transcribe(file, item);
    }
    return true;
}

void TranscriptionFlow::processKeptTranscript(const QString &transcript,
                                              const PendingRecording &pending)
{
    // The file name the note will carry; noteSettled withdraws it if the note is not made.
    const QString recording = m_pending.noteAudio(pending);
    const QUuid noteId = noteIdFor(pending);
    // Keyed by the note's id until noteSettled sees that id stored or refused.
    m_awaitedNotes.insert(noteId, {std::make_shared<const PendingRecording>(pending), recording});
    // Passing noteId makes processTranscript skip voice search and report chat failures through
    // noteNotMade.
    m_processing.processTranscript(
        transcript, pending.timestamp, recording, [this] { requestReviewIfDue(); }, noteId);
}

void TranscriptionFlow::noteSettled(const QUuid &noteId, bool stored, FailureKind reason,
                                    const QString &detail)
{
    const auto awaited = m_awaitedNotes.constFind(noteId);
    if (awaited == m_awaitedNotes.cend())
        return;
    const PendingRecording pending = *awaited->first;
    const QString given = awaited->second;
    // Erased before acting, so a second signal for the same id returns early.
    m_awaitedNotes.erase(awaited);
    PendingRecordings &kept = *m_pending.recordings();
    if (stored) {
        m_pending.release(pending);
        emit pendingRetryEnded(pending.id, true);
        return;
    }
    // The recording file given to the note is taken back before the item is kept again.
    m_pending.withdrawNoteAudio(pending, given);
    // A note that could not be written keeps the item's reason; a failed chat request is the
    // new reason (the window has said so already).
    const FailureKind keptReason = reason == FailureKind::chatFailed ? reason : pending.reason;
    // Example: an item held as emptyTranscript whose note could not be written stays
    // emptyTranscript; a chat failure replaces it with chatFailed.
    kept.update(pending.id, keptReason, detail);
    kept.setRetrying(pending.id, false);
    emit pendingRetryEnded(pending.id, false);
    emit transcriptionFailed(detail);
}

void TranscriptionFlow::retryPieces(const PendingRecording &pending)
{
    PendingRecordings &kept = *m_pending.recordings();
    const QString file = kept.store().audioPath(pending.audioFilename);
    // The whole run counts as one request.
    if (!startTranscription(file, pending.timestamp, false, pending))
        return;
    // The run is created with this object as its parent. It is deleted later in the failed or
    // finished handler, which ends its temporary folder.
    auto *run = new PieceRetryRun(file, *pending.pieces, *m_whisper, *m_context.folders, this);
    PieceTranscription *pieces = run->pieces;
    // Both the stored item and the window follow which piece is being sent.
    connect(pieces, &PieceTranscription::pieceStarted, this,
            [this, &kept, id = pending.id](int i, int n) {
                kept.setRetryPiece(id, i, n);
                emit pendingPieceStarted(id, i, n);
            });
    connect(pieces, &PieceTranscription::failed, this,
            [this, &kept, run, pieces, pending, file](int index, const QString &description) {
                // Deferred because the signal comes from the run's own transcription, which is
                // still running its emit.
                run->deleteLater();
                m_activity.requestEnded();
                m_activity.leaveProcessingIfIdle();
                // Discarded while its retry was out: the user no longer wants it.
                if (!kept.find(pending.id))
                    return;
                // Example: a failure at index 3 keeps the texts of pieces 0 to 2, so the next
                // retry starts at piece 3.
                PieceProgress progress = *pending.pieces;
                progress.failedPiece = index;
                progress.texts = pieces->texts().mid(0, index);
                const RelayFailure failure = pieces->lastFailure();
                if (failure.kind == RelayFailure::Kind::busy)
                    emit relayBusy(failure.retryAfterSeconds);
                hold(file, pending.timestamp, pieces->failureKind(), &failure, false, pending,
                     &progress);
                // Shown one-based: index 3 of 5 pieces reads "piece 4 of 5".
                emit transcriptionFailed(QStringLiteral("Transcription failed (piece %1 of %2): %3")
                                             .arg(index + 1)
                                             .arg(pieces->count())
                                             .arg(description));
            });
    connect(pieces, &PieceTranscription::finished, this,
            [this, &kept, run, pending, file](const QString &transcript) {
                run->deleteLater();
                m_activity.requestEnded();
                // Discarded while its retry was out: no note and no hold.
                if (!kept.find(pending.id)) {
                    m_activity.leaveProcessingIfIdle();
                    return;
                }
                // processTranscript prints the empty transcript and lowers the flag, as in
                // transcribe.
                if (transcript.isEmpty()) {
                    m_processing.processTranscript(transcript, pending.timestamp, file, {});
                    hold(file, pending.timestamp, FailureKind::emptyTranscript, nullptr, false,
                         pending);
                    emit transcriptionFailed(QStringLiteral("The transcript is empty."));
                    return;
                }
                m_pending.transcriptionSucceeded();
                processKeptTranscript(transcript, pending);
            });
    // A resumed item starts at its failed piece with the earlier texts; a freshly cut one starts
    // at 0 with none.
    pieces->start(pending.pieces->failedPiece, pending.pieces->texts);
}

bool TranscriptionFlow::checkMonthlyUse()
{
    // The month key is "yyyy/MM" from the clock, compared as text with the stored last month.
    const QString month = m_context.clock->now().toString(QStringLiteral("yyyy/MM"));
    // Posted to m_turns, so both keys are synchronised after the current work rather than in the
    // middle of it.
    auto synchronizeLater = [this] {
        QMetaObject::invokeMethod(
            &m_turns,
            [this] {
                m_context.cloudSync->synchronize(
                    {settingskeys::lastUsedMonth, settingskeys::useCountThisMonth});
            },
            Qt::QueuedConnection);
    };
    SettingsStore &store = m_settings.store();
    // In the same month, the stored count is checked and raised by one.
    if (store.stringValue(settingskeys::lastUsedMonth) == month) {
        const qint64 count = m_settings.useCountThisMonth();
        console::print(QStringLiteral("Total Talvio use count: ") + QString::number(count));
        if (count > monthlyLimit)
            return false;
        m_settings.setUseCountThisMonth(count + 1);
        synchronizeLater();
        return true;
    }
    // A new month, or none stored yet, starts the count at 1 and always passes.
    m_settings.setLastUsedMonth(month);
    m_settings.setUseCountThisMonth(1);
    synchronizeLater();
    return true;
}

void TranscriptionFlow::requestReviewIfDue()
{
    // A review is asked for only when settings allow it and more than 30 notes exist: 30 notes do
    // nothing, 31 emit taskFinished.
    if (!m_settings.canPopReviewRequest())
        return;
    if (m_notes.messages().size() <= POP_REVIEW_REQUEST_USAGE_COUNT)
        return;
    emit taskFinished();
}

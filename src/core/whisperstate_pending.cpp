// Recordings that did not become notes: kept with their reason, sent again on request, and the
// failure messages the window shows.
#include "core/failurenotices.h"
#include "core/pendingpieces.h"
#include "core/pendingrecordings.h"
#include "core/piecetranscription.h"
#include "core/whisperstate.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "services/openaiwhisperapi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// One retry of a kept cut file: the folder its pieces are written to, one at a time, and the
// transcription sending them. Goes when the retry ends.
class PieceRetryRun : public QObject {
public:
    // Pieces are cut from the kept file at the sample bounds in progress, and their number is the
    // number of entries in pieceSamples. Each writer call deletes the previously written piece
    // before writing the requested one into the temporary folder. At most one piece file therefore
    // exists at a time.
    PieceRetryRun(const QString &keptAudio, const PieceProgress &progress,
                  OpenAIWhisperAPI &whisper, QObject *parent)
        : QObject(parent), m_kept(keptAudio, progress.pieceSamples)
    {
        pieces = new PieceTranscription(
            whisper, int(progress.pieceSamples.size()),
            [this](int index, QString *error) -> std::optional<QString> {
                if (!m_folder.isValid()) {
                    *error = QStringLiteral("no temporary folder for the pieces");
                    return std::nullopt;
                }
                // The piece sent before this one is no longer needed.
                if (!m_lastPiece.isEmpty())
                    QFile::remove(m_lastPiece);
                const std::optional<QString> piece = m_kept.write(index, m_folder.path(), error);
                // A failed write leaves this empty, so the next call has nothing stale to remove.
                m_lastPiece = piece.value_or(QString());
                return piece;
            },
            this);
    }

    // Created with this run as parent, so it is destroyed with the run.
    PieceTranscription *pieces = nullptr;

private:
    PendingPieces m_kept;
    // Removed with its contents when the run is destroyed, which also clears the last written
    // piece.
    QTemporaryDir m_folder;
    QString m_lastPiece;
};

} // namespace

// resetDate is the first day of the month after the local current date; addMonths carries the last
// month of a year into January of the next.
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

// A kept recording being retried is updated in place with its new reason, detail and piece
// progress, and its retrying mark is cleared. A fresh recording is kept only when it was not a
// voice search, so a failed search leaves no entry. A failure is reported in every case.
void WhisperState::holdRecording(const QString &file, const QString &timestamp, FailureKind reason,
                                 const RelayFailure *failure, bool searching,
                                 const std::optional<PendingRecording> &pending,
                                 const PieceProgress *pieces)
{
    const QString detail = failure ? failure->description : QString();
    if (pending) {
        m_pending->update(pending->id, reason, detail,
                          pieces ? std::optional<PieceProgress>(*pieces) : std::nullopt);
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

// The entry leaves the list first. Without archiving, the kept audio is deleted. With archiving,
// it moves to the documents folder: rename first, then copy and delete the original if rename
// fails. If that folder is unavailable, the kept path is returned unchanged.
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

// This refuses an unknown id or one already being retried, so the same recording is never sent
// twice at once.
bool WhisperState::retryPending(const QString &id)
{
    const std::optional<PendingRecording> item = m_pending->find(id);
    if (!item || m_pending->isRetrying(id))
        return false;
    m_pending->setRetrying(id, true);
    const QString file = m_pending->store().audioPath(item->audioFilename);
    if (item->pieces) {
        retryPieces(*item);
    } else if (const auto cut = PendingPieces::cutIfLong(file)) {
        // Longer than a recording may be yet stored without pieces: cut now, so that a piece
        // that fails is remembered like an import's.
        PendingRecording whole = *item;
        // A fresh cut starts at piece 0 with no earlier texts.
        whole.pieces = PieceProgress{*cut, 0, {}};
        retryPieces(whole);
    } else {
        transcribe(file, item);
    }
    return true;
}

// startTranscription applies the monthly check and raises the count once for the whole run; on
// refusal it has already held the recording.
void WhisperState::retryPieces(const PendingRecording &pending)
{
    const QString file = m_pending->store().audioPath(pending.audioFilename);
    // The whole run counts as one request.
    if (!startTranscription(file, pending.timestamp, false, pending))
        return;
    auto *run = new PieceRetryRun(file, *pending.pieces, *m_whisper, this);
    PieceTranscription *pieces = run->pieces;
    connect(pieces, &PieceTranscription::pieceStarted, this, [this, id = pending.id](int i, int n) {
        m_pending->setRetryPiece(id, i, n);
        emit pendingPieceStarted(id, i, n);
    });
    // The failed handler saves the texts of the pieces before the failing one, with that piece as
    // the restart point. Failing at index 2 of 5 keeps texts 0 and 1 and failedPiece 2, so the
    // next retry resumes at piece 2.
    connect(pieces, &PieceTranscription::failed, this,
            [this, run, pieces, pending, file](int index, const QString &description) {
                run->deleteLater();
                // The count falls and the flag may drop before the discard check, so a discarded
                // retry still leaves processing.
                requestEnded();
                leaveProcessingIfIdle();
                // Discarded while its retry was out: the user no longer wants it.
                if (!m_pending->find(pending.id))
                    return;
                PieceProgress progress = *pending.pieces;
                progress.failedPiece = index;
                progress.texts = pieces->texts().mid(0, index);
                const RelayFailure failure = pieces->lastFailure();
                holdRecording(file, pending.timestamp, pieces->failureKind(), &failure, false,
                              pending, &progress);
                emit transcriptionFailed(QStringLiteral("Transcription failed (piece %1 of %2): %3")
                                             .arg(index + 1)
                                             .arg(pieces->count())
                                             .arg(description));
            });
    connect(pieces, &PieceTranscription::finished, this,
            [this, run, pending, file](const QString &transcript) {
                run->deleteLater();
                requestEnded();
                if (!m_pending->find(pending.id)) {
                    leaveProcessingIfIdle();
                    return;
                }
                if (transcript.isEmpty()) {
                    // The empty transcript only prints here and may lower the flag; holdRecording
                    // then keeps the entry as empty.
                    processTranscript(transcript, pending.timestamp, file, {}); // prints it
                    holdRecording(file, pending.timestamp, FailureKind::emptyTranscript, nullptr,
                                  false, pending);
                    emit transcriptionFailed(QStringLiteral("The transcript is empty."));
                    return;
                }
                // The pending entry is released before processing, so the note gets the archived
                // path or the deleted kept path.
                const QString recording = releasePending(pending);
                processTranscript(transcript, pending.timestamp, recording,
                                  [this] { requestReviewIfDue(); });
                emit pendingRetryEnded(pending.id, true);
            });
    // This resumes from the stored failed piece, carrying the texts already transcribed.
    pieces->start(pending.pieces->failedPiece, pending.pieces->texts);
}

bool WhisperState::discardPending(const QString &id)
{
    // Removing the entry first means a retry still in flight finds no entry and drops its result.
    const std::optional<PendingRecording> item = m_pending->take(id);
    if (!item)
        return false;
    QFile::remove(m_pending->store().audioPath(item->audioFilename));
    return true;
}

/*
 * Turns one audio or video file into a note by decoding it off the main thread, sending its pieces
 * to transcription in order, and handing the joined text to the current mode. start() launches a
 * worker thread that reads the source and writes the pieces. The worker reports progress and its
 * result back to the main thread through queued calls, so every member is touched only on the main
 * thread. decoded() then checks the monthly use and drives a PieceTranscription whose signals end
 * the import as done or failed. A shared atomic flag lets cancel() and the destructor stop the
 * worker, and keepPending() turns a failed import into a pending recording.
 */
#include "core/audioimport.h"

#include "core/recordingmarks.h"
#include "platform/processtemporary.h"

#include "core/pendingrecordings.h"
#include "core/piecetranscription.h"
#include "core/whisperstate.h"
#include "platform/clock.h"
#include "platform/console.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// Decoding fills the first fifth of progress() and transcription the rest; for example, a decode
// half done shows 0.5 * 0.2 = 0.1.
constexpr double decodingShare = 0.2;

} // namespace

AudioImport::AudioImport(WhisperState &state, const Clock &clock, QString source, QObject *parent)
    : QObject(parent), m_state(state), m_clock(clock), m_source(std::move(source)),
      // Named for this process, so that a later start removes it if this one is killed.
      m_pieceFolder(processtemporary::folderTemplate(*state.context().folders))
{}

AudioImport::~AudioImport()
{
    // Makes the worker's progress callback return false, so the split stops early and wait() does
    // not sit through a whole decode.
    m_cancelled->store(true);
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
    // Gone while it worked (the window closed): nothing of it stays behind.
    if (m_stage == Stage::decoding || m_stage == Stage::transcribing || m_stage == Stage::cancelled)
        removeRecording();
}

void AudioImport::removeRecording()
{
    // Empty until start() has placed the recording, so nothing is removed for an import that never
    // began.
    if (!m_recording.isEmpty()) {
        QFile::remove(m_recording);
        recordingmarks::clear(m_recording);
    }
}

void AudioImport::keepPending(FailureKind kind, const QString &detail, const QString &relayMessage)
{
    // Voice search keeps nothing, and there is nothing to keep once the converted audio is
    // missing.
    if (m_searching || m_recording.isEmpty() || !QFile::exists(m_recording))
        return;
    std::optional<PieceProgress> progress;
    // Piece progress is kept only for multi-piece imports; the texts are those of the pieces
    // before the failed one, so a retry goes on from that piece.
    if (pieceCount() > 1) {
        progress = PieceProgress{m_split.pieceSamples, 0, {}};
        if (m_failedPiece >= 0 && m_pieces) {
            progress->failedPiece = m_failedPiece;
            progress->texts = m_pieces->texts().mid(0, m_failedPiece);
        }
    }
    QString error;
    const std::optional<PendingRecording> kept = m_state.pendingRecordings()->keep(
        m_recording, m_timestamp, kind, detail, &error, QFileInfo(m_source).fileName(), progress);
    // When keeping fails, no failure is reported and m_pendingId stays empty.
    if (!kept) {
        console::print(QStringLiteral("Failed to keep the recording: ") + error);
        return;
    }
    m_pendingId = kept->id;
    m_state.reportFailure(kind, detail, relayMessage);
}

void AudioImport::setStage(Stage stage, const QString &status)
{
    m_stage = stage;
    m_status = status;
    emit changed();
}

void AudioImport::fail(const QString &reason)
{
    setStage(Stage::failed, reason);
    emit failed(reason);
}

void AudioImport::start()
{
    // Runs once: any later call, or a call after cancel(), does nothing.
    if (m_stage != Stage::waiting)
        return;
    if (!m_pieceFolder.isValid())
        return fail(tr("Cannot import %1: no temporary folder").arg(m_source));
    QString error;
    const std::optional<QString> target = m_state.prepareRecordingFile(&error);
    if (!target)
        return fail(tr("Cannot place the recording: %1").arg(error));
    m_recording = *target;
    // Taken once at start, so a change of search state during the import does not change what a
    // failure keeps.
    m_searching = m_state.isSearching();
    setStage(Stage::decoding, tr("Decoding"));

    // The worker only reads the file and writes the pieces; what it finds comes back to this
    // object on the main thread.
    QPointer<AudioImport> self(this);
    // A copy of the shared flag, so the worker can still read it after this object is destroyed.
    auto cancelled = m_cancelled;
    // Everything the worker needs is captured by value, so the thread itself reads no member of
    // this object.
    m_worker = QThread::create([self, cancelled, source = m_source, folder = m_pieceFolder.path(),
                                whole = m_recording] {
        double reported = 0;
        SplitAudioFile split = audiofilesplitter::split(source, folder, whole, [&](double done) {
            if (cancelled->load())
                return false;
            // Reports only after at least another hundredth of progress, so at most about a
            // hundred queued updates reach the main thread.
            if (done - reported >= 0.01) {
                reported = done;
                QMetaObject::invokeMethod(
                    self,
                    [self, done] {
                        self->m_progress = done * decodingShare;
                        emit self->changed();
                    },
                    Qt::QueuedConnection);
            }
            return true;
        });
        // The result is posted even after a cancel or an error, because decoded() is where the
        // worker is joined and a cancelled recording is removed.
        QMetaObject::invokeMethod(
            self, [self, split = std::move(split)] { self->decoded(split); }, Qt::QueuedConnection);
    });
    m_worker->start();
}

void AudioImport::decoded(SplitAudioFile split)
{
    // Posted as the worker's last act, so this wait returns almost at once and the thread has
    // fully ended before its result is used.
    m_worker->wait();
    m_split = std::move(split);
    if (m_stage == Stage::cancelled)
        return removeRecording();
    if (m_split.error) {
        removeRecording();
        return fail(tr("Cannot transcribe %1: %2").arg(m_source, *m_split.error));
    }
    // Stamped after decoding, when the transcription is about to begin.
    m_timestamp = m_clock.now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Checked before any piece exists, so nothing is sent once the month is used up and
    // failureKind() reports unreadableAudio.
    if (!m_state.checkMonthlyUse()) {
        m_state.requestReviewIfDue();
        keepPending(FailureKind::monthlyLimit, QString());
        return fail(tr("The monthly limit of 1000 transcriptions has been reached."));
    }
    m_pieces = new PieceTranscription(m_state.openAIWhisperAPI(), m_split.pieces, this);
    connect(m_pieces, &PieceTranscription::pieceStarted, this, [this](int index, int count) {
        // For example, the piece at index 2 of 5 gives 0.2 + 0.8 * 2 / 5 = 0.52.
        m_progress = decodingShare + (1 - decodingShare) * index / count;
        setStage(Stage::transcribing, tr("piece %1 of %n", nullptr, count).arg(index + 1));
        emit pieceStarted(index, count);
    });
    connect(
        m_pieces, &PieceTranscription::failed, this, [this](int index, const QString &description) {
            // Set before keepPending() so the kept progress holds the texts of the pieces before
            // this one.
            m_failedPiece = index;
            const int count = m_pieces->count();
            keepPending(m_pieces->failureKind(), description, m_pieces->lastFailure().relayMessage);
            fail(count > 1 ? tr("Transcription failed (piece %1 of %n): %2", nullptr, count)
                                 .arg(QString::number(index + 1), description)
                           : tr("Transcription failed: %1").arg(description));
        });
    connect(m_pieces, &PieceTranscription::finished, this, [this](const QString &transcript) {
        // The empty transcript is still passed on without a completion callback, and the audio is
        // then kept as pending.
        if (transcript.isEmpty()) {
            m_state.processTranscript(transcript, m_timestamp, m_recording, {}); // prints it
            keepPending(FailureKind::emptyTranscript, QString());
            return fail(tr("The transcript is empty."));
        }
        m_progress = 1;
        setStage(Stage::done, QString());
        m_state.setCreatedMessageId(std::nullopt);
        m_state.setCreatedMessageHashtag(std::nullopt);
        m_state.setIsProcessing(true);
        // An imported file can be long: its note stays off the clipboard.
        m_state.keepOffClipboard(m_recording);
        // The transcript is in: the converted audio is no longer a recording without one.
        recordingmarks::clear(m_recording);
        // Emitted before the transcript is processed, so listeners see the hand-over before the
        // note is made.
        emit handedOver();
        m_state.processTranscript(transcript, m_timestamp, m_recording,
                                  [this] { m_state.requestReviewIfDue(); });
    });
    m_pieces->start();
}

FailureKind AudioImport::failureKind() const
{
    // Before any piece transcription exists, only decoding could have failed.
    return m_pieces ? m_pieces->failureKind() : FailureKind::unreadableAudio;
}

void AudioImport::cancel()
{
    // A finished, failed or already cancelled import stays as it is.
    if (m_stage == Stage::done || m_stage == Stage::failed || m_stage == Stage::cancelled)
        return;
    m_cancelled->store(true);
    delete m_pieces; // replies still on their way find no one to tell
    m_pieces = nullptr;
    // From waiting there is no recording yet; while the worker still runs, the file may still be
    // being written.
    if (m_stage != Stage::waiting && !m_worker->isRunning())
        removeRecording(); // else decoded() removes it once the worker has stopped
    setStage(Stage::cancelled, QStringLiteral("Cancelled"));
}

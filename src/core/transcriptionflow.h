#pragma once

#include "core/appcontext.h"
#include "core/failure.h"

#include <QHash>
#include <QObject>
#include <QUuid>
#include <memory>
#include <optional>

class NoteList;
class OpenAIWhisperAPI;
class PendingFlow;
class RequestActivity;
class StoredSettings;
class TranscriptProcessing;
struct PendingRecording;
struct PieceProgress;
struct RelayFailure;

// From a recording to a transcript: the monthly use cap, the transcription request (a fresh
// recording, or a kept one sent again, a cut file from its failed piece on), and what becomes
// of the answer: the transcript goes on to its mode, a failure keeps the recording pending.
class TranscriptionFlow : public QObject {
    Q_OBJECT
public:
    static constexpr int POP_REVIEW_REQUEST_USAGE_COUNT = 30;

    TranscriptionFlow(const AppContext &context, QObject &turns, StoredSettings &settings,
                      NoteList &notes, TranscriptProcessing &processing, RequestActivity &activity,
                      PendingFlow &pending, QObject *parent = nullptr);
    ~TranscriptionFlow() override;

    OpenAIWhisperAPI &whisper() const { return *m_whisper; }

    void transcribeRecording(const QString &file);
    // Sends a kept recording through the current mode as a fresh recording would go; false
    // when there is no such item or a retry of it is already in flight, here or in another
    // process. The item stays listed until its note is stored; when a note made from it is
    // stored already (a retry that ended before letting it go), it is let go without a request.
    bool retryPending(const QString &id);

    // Counts one transcription of this month; false when the month's are used up.
    bool checkMonthlyUse();
    void requestReviewIfDue();

signals:
    void transcriptionFailed(const QString &reason);
    void pendingRetryEnded(const QString &id, bool becameNote);
    // The relay answered busy to a recording, asking to wait retryAfterSeconds (-1: it did not
    // say); emitted before the recording is kept.
    void relayBusy(int retryAfterSeconds);
    void pendingPieceStarted(const QString &id, int index, int count);
    void taskFinished();

private:
    // The transcription of a fresh recording (pending empty) or of a kept one.
    void transcribe(const QString &file, const std::optional<PendingRecording> &pending);
    // Starts a transcription request, the state processing with no note made yet; false (the
    // recording held and the user told) when the monthly limit is reached.
    bool startTranscription(const QString &file, const QString &timestamp, bool searching,
                            const std::optional<PendingRecording> &pending);
    // A transcription that gave no note: the recording kept (PendingFlow::hold), and a retry of
    // a kept one reported as ended without a note.
    void hold(const QString &file, const QString &timestamp, FailureKind reason,
              const RelayFailure *failure, bool searching,
              const std::optional<PendingRecording> &pending,
              const PieceProgress *pieces = nullptr);
    // The retry of a kept cut file: its pieces cut again from the kept audio and sent from the
    // failed one on.
    void retryPieces(const PendingRecording &pending);
    // A kept recording's transcript goes on to its mode; its note carries the item's id, and the
    // item is let go once that note is stored (noteSettled).
    void processKeptTranscript(const QString &transcript, const PendingRecording &pending);
    // The note of a kept recording was stored, or will not be (detail why): the item is let go,
    // or kept with reason.
    void noteSettled(const QUuid &noteId, bool stored, FailureKind reason, const QString &detail);

    // Kept recordings whose transcripts went on to their modes, by the id their notes will have,
    // with the recording file given to the note.
    QHash<QUuid, std::pair<std::shared_ptr<const PendingRecording>, QString>> m_awaitedNotes;

    AppContext m_context;
    // Work left for a later turn of the main thread is posted to this object (the state
    // object), so that whoever owns the state can run its turns.
    QObject &m_turns;
    StoredSettings &m_settings;
    NoteList &m_notes;
    TranscriptProcessing &m_processing;
    RequestActivity &m_activity;
    PendingFlow &m_pending;
    std::unique_ptr<OpenAIWhisperAPI> m_whisper;
};

#pragma once

#include "audio/language.h"
#include "core/appcontext.h"
#include "core/failure.h"
#include "core/message.h"
#include "core/notedeletions.h"
#include "core/notelist.h"
#include "core/processingmode.h"
#include "core/prompts.h"
#include "core/recordingmeter.h"
#include "core/storedsettings.h"
#include "services/gptmodel.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class AudioPlayer;
class FailureNotices;
class OpenAIWhisperAPI;
class PendingFlow;
class PendingRecordings;
class PendingRetrier;
class RecordingControl;
class RelayStatus;
class RequestActivity;
class SpeechOutput;
class TranscriptionFlow;
class TranscriptProcessing;

// The one state object the screens know: a thin front over the parts that do the work, each
// with one job: the stored settings, the note list, recording control, the transcription flow
// and what a transcript becomes, speech output, and the pending recordings. Its properties,
// operations and signals are the screens' and the commands' names for what those parts do.
// Everything here lives on the main thread.
//
// Only what the screens read is visible to QML, with one exception: every stored setting of the
// settings table is a property here (generated from the table), so that any screen can bind to
// any of them without a change here.
class WhisperState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    TALVIO_STATE_SETTINGS(TALVIO_SETTING_PROPERTY)
    Q_PROPERTY(PendingRecordings *pendingRecordings READ pendingRecordings CONSTANT)
    Q_PROPERTY(FailureNotices *failureNotices READ failureNotices CONSTANT)
    Q_PROPERTY(RelayStatus *relayStatus READ relayStatus CONSTANT)
    Q_PROPERTY(NoteDeletions *deletions READ deletions CONSTANT)
    Q_PROPERTY(RecordingMeter *recordingMeter READ recordingMeter CONSTANT)

public:
    static constexpr int POP_REVIEW_REQUEST_USAGE_COUNT = 30;
    static QString messagesKey() { return QStringLiteral("messages"); }
    static QString lastPrompt() { return prompts::lastPrompt; }

    using NoteLoading = NoteList::Loading;
    static constexpr int newestNotesFirst = NoteList::newestNotesFirst;
    static constexpr int olderNotesPerTurn = NoteList::olderNotesPerTurn;

    explicit WhisperState(const AppContext &context, QObject *parent = nullptr,
                          NoteLoading loading = NoteLoading::Whole);
    ~WhisperState() override;

    const AppContext &context() const { return m_context; }
    StoredSettings &storedSettings() const { return m_settings; }

    // Published fields.
    const QList<Message> &messages() const { return m_notes->messages(); }
    void setMessages(const QList<Message> &messages) { m_notes->setMessages(messages); }
    int messageCount() const { return int(messages().size()); }
    bool isProcessing() const;
    void setIsProcessing(bool value);
    bool isRecording() const;
    void setIsRecording(bool value);
    std::optional<QUuid> createdMessageId() const { return m_notes->createdMessageId(); }
    void setCreatedMessageId(const std::optional<QUuid> &id) { m_notes->setCreatedMessageId(id); }
    // Whether the newest note is copied to the clipboard when it shows: only when the user
    // wants new notes copied, and never a note made from an imported file.
    bool copiesCreatedMessage() const;
    // The note made from this file will not be copied (an import).
    void keepOffClipboard(const QString &audioFile);
    std::optional<QStringList> createdMessageHashtag() const;
    void setCreatedMessageHashtag(const std::optional<QStringList> &tags);
    std::optional<QUuid> currentlyPlayingMessageID() const;
    void setCurrentlyPlayingMessageID(const std::optional<QUuid> &id);
    bool isSearching() const;
    void setIsSearching(bool value);
    QString voiceSearchText() const;
    void setVoiceSearchText(const QString &text);

    // Stored settings.
    TALVIO_STATE_SETTINGS(TALVIO_SETTING_ACCESSORS)

    ProcessingMode currentMode() const;
    QString currentUUID() const;
    std::optional<QString> recordedFile() const;

    // Note store.
    void saveMessages() { m_notes->saveMessages(); }
    Message createMessage(const QString &text, const QString &timestamp, const QString &audioFile,
                          const std::optional<QStringList> &hashtags);
    void applyHashtags(const QUuid &id, const QStringList &tags)
    {
        m_notes->applyHashtags(id, tags);
    }
    void deleteMessage(int index) { m_notes->deleteMessage(index); }
    // Empties the note list and saves it; audio files stay on disk.
    void clearMessages() { m_notes->clearMessages(); }

    // Deletions the window offers to undo for a while (NoteDeletions): the notes leave the list
    // and the store at once, their audio files only when the undo time is over.
    void deleteNotes(const QStringList &ids);
    void removeAndHold(const QList<QUuid> &ids) { m_notes->removeAndHold(ids); }
    // Clear All, undoable; the recordings stay on disk as with clearMessages.
    void clearMessagesUndoably() { m_notes->clearMessagesUndoably(); }
    // Brings back the newest deletion still held: same notes at the same places. False when
    // there is none.
    Q_INVOKABLE bool undoDeletion() { return m_notes->undoDeletion(); }
    NoteDeletions *deletions() const { return m_notes->deletions(); }
    QList<RemovedNote> removeNotes(const QList<QUuid> &ids) { return m_notes->removeNotes(ids); }
    void restoreNotes(const QList<RemovedNote> &notes) { m_notes->restoreNotes(notes); }

    // Recording: the record control and the voice-search button call toggleRecord.
    Q_INVOKABLE void toggleRecord();
    void transcribeRecording(const QString &file);
    std::optional<QString> prepareRecordingFile(QString *error);
    RecordingMeter *recordingMeter() const;
    // Relay requests of this app not yet answered.
    int requestsInFlight() const;

    // Recordings that did not become notes, kept with their reason (voice search keeps none).
    PendingRecordings *pendingRecordings() const;
    Q_INVOKABLE bool retryPending(const QString &id);
    Q_INVOKABLE bool discardPending(const QString &id);
    FailureNotices *failureNotices() const;
    // What the relay offers (asked at start by the window and when settings open).
    RelayStatus *relayStatus() const { return m_relayStatus.get(); }
    // Kept recordings that failed for network reasons are sent again by themselves once the
    // relay answers (the window turns this on; headless commands do not).
    void setAutomaticRetry(bool on);
    void reportFailure(FailureKind kind, const QString &detail = {},
                       const QString &relayMessage = {});

    void processTranscript(const QString &original, const QString &timestamp,
                           const QString &recordingFile, std::function<void()> completion);
    static QString cleanTranscript(const QString &original);
    // The transcription client, for work that sends recordings of its own (imported files).
    OpenAIWhisperAPI &openAIWhisperAPI() const;

    // Speech output and playback.
    void speak(const QString &text, const QString &languageName,
               std::function<void(std::optional<QString> audioFile)> completion);
    void playNow(const QString &file);
    void playMessageAudio(const Message &message);
    // Invoked by name from the note bubble.
    Q_INVOKABLE void playMessageAudio(const QString &messageId);
    void playResourceSound(const QString &name, const QString &extension);
    // Invoked by name from the note bubble.
    Q_INVOKABLE void pauseAudio();
    AudioPlayer *audioPlayer() const;

    // Usage cap and review rule.
    bool checkMonthlyUse();
    void requestReviewIfDue();

signals:
    void messagesChanged();
    // Fine-grained changes of messages(), for list models.
    void messageAppended(int index);
    void messageRemoved(int index);
    // A note put back into the list at index (an undone deletion), not a new note.
    void messageInserted(int index);
    void messageChanged(int index);
    void messagesReset();
    // count older notes were put in front of messages() (NewestFirst loading).
    void messagesPrepended(int count);
    // A change of the notes that could not be stored: one line saying what and why.
    void notesNotSaved(const QString &line);

    void isProcessingChanged();
    void isRecordingChanged();
    void createdMessageIdChanged();
    void createdMessageHashtagChanged();
    void currentlyPlayingMessageIDChanged();
    void isSearchingChanged();
    void voiceSearchTextChanged();
    TALVIO_STATE_SETTINGS(TALVIO_SETTING_SIGNAL)
    void currentModeChanged();
    void currentUUIDChanged();
    void recordedFileChanged();
    void requestsInFlightChanged();
    // A transcription that produced no note: its failure, or an empty transcript.
    void transcriptionFailed(const QString &reason);
    // A kept recording was sent again and ended: as a note (becameNote) or kept still.
    void pendingRetryEnded(const QString &id, bool becameNote);
    // A retry of a cut file sends piece index (0-based) of count.
    void pendingPieceStarted(const QString &id, int index, int count);
    // Any failure the window reports, with its text as shown.
    void failureReported(FailureKind kind, const QString &text);
    // The review notification: enough notes exist and the review may still be asked for.
    void taskFinished();

private:
    TALVIO_STATE_SETTINGS(TALVIO_SETTING_QML_ADAPTERS)

    void onSettingChanged(const QString &key);
    void onRecordingStopped(const std::optional<QString> &file);
    void connectParts();

    AppContext m_context;
    mutable StoredSettings m_settings;
    // The parts, each built on the ones before it.
    std::unique_ptr<NoteList> m_notes;
    std::unique_ptr<RequestActivity> m_activity;
    std::unique_ptr<SpeechOutput> m_speech;
    std::unique_ptr<PendingFlow> m_pending;
    std::unique_ptr<TranscriptProcessing> m_processing;
    std::unique_ptr<TranscriptionFlow> m_transcription;
    std::unique_ptr<RecordingControl> m_recording;
    std::unique_ptr<RelayStatus> m_relayStatus;
    std::unique_ptr<PendingRetrier> m_retrier;
};

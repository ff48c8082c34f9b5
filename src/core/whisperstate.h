#pragma once

#include "audio/language.h"
#include "core/appcontext.h"
#include "core/failure.h"
#include "core/message.h"
#include "core/notedeletions.h"
#include "core/notestore.h"
#include "core/processingmode.h"
#include "core/recordingmeter.h"
#include "services/gptmodel.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class OpenAIGPTAPI;
class OpenAIWhisperAPI;
class AzureTextToSpeechAPI;
class AudioPlayer;
class AudioRecorder;
class FailureNotices;
class PendingRecordings;
class PendingRetrier;
class RelayStatus;
struct PendingRecording;
struct PieceProgress;
struct PlatformError;
struct RelayFailure;

// The one state object: the note list, the recording and processing flags, the user's modes and
// languages (stored settings, read from the settings store at every access), and the operations
// the screens call. Everything here lives on the main thread.
class WhisperState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<Message> messages READ messages WRITE setMessages NOTIFY messagesChanged)
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing WRITE setIsProcessing NOTIFY isProcessingChanged)
    Q_PROPERTY(bool isRecording READ isRecording WRITE setIsRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(QString createdMessageId READ createdMessageIdText WRITE setCreatedMessageIdText
                   NOTIFY createdMessageIdChanged)
    Q_PROPERTY(QVariant createdMessageHashtag READ createdMessageHashtagValue WRITE
                   setCreatedMessageHashtagValue NOTIFY createdMessageHashtagChanged)
    Q_PROPERTY(QString currentlyPlayingMessageID READ currentlyPlayingMessageIdText NOTIFY
                   currentlyPlayingMessageIDChanged)
    Q_PROPERTY(bool isSearching READ isSearching WRITE setIsSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(QString voiceSearchText READ voiceSearchText WRITE setVoiceSearchText NOTIFY
                   voiceSearchTextChanged)

    Q_PROPERTY(bool playSound READ playSound WRITE setPlaySound NOTIFY playSoundChanged)
    Q_PROPERTY(bool archiveSound READ archiveSound WRITE setArchiveSound NOTIFY archiveSoundChanged)
    Q_PROPERTY(bool noteHashTag READ noteHashTag WRITE setNoteHashTag NOTIFY noteHashTagChanged)
    Q_PROPERTY(
        bool autoTranslate READ autoTranslate WRITE setAutoTranslate NOTIFY autoTranslateChanged)
    Q_PROPERTY(bool improveExpression READ improveExpression WRITE setImproveExpression NOTIFY
                   improveExpressionChanged)
    Q_PROPERTY(QString nativeLanguage READ nativeLanguageName WRITE setNativeLanguageName NOTIFY
                   nativeLanguageChanged)
    Q_PROPERTY(QString foreignLanguage READ foreignLanguageName WRITE setForeignLanguageName NOTIFY
                   foreignLanguageChanged)
    Q_PROPERTY(bool voiceFromFemale READ voiceFromFemale WRITE setVoiceFromFemale NOTIFY
                   voiceFromFemaleChanged)
    Q_PROPERTY(bool showTimeLimitTips READ showTimeLimitTips WRITE setShowTimeLimitTips NOTIFY
                   showTimeLimitTipsChanged)
    Q_PROPERTY(bool voiceInterpretation READ voiceInterpretation WRITE setVoiceInterpretation NOTIFY
                   voiceInterpretationChanged)
    Q_PROPERTY(bool answerMode READ answerMode WRITE setAnswerMode NOTIFY answerModeChanged)
    Q_PROPERTY(QString model READ modelName WRITE setModelName NOTIFY modelChanged)
    Q_PROPERTY(bool canPopReviewRequest READ canPopReviewRequest WRITE setCanPopReviewRequest NOTIFY
                   canPopReviewRequestChanged)
    Q_PROPERTY(
        ProcessingModes::ProcessingMode currentMode READ currentMode NOTIFY currentModeChanged)

    Q_PROPERTY(QString currentUUID READ currentUUID NOTIFY currentUUIDChanged)
    Q_PROPERTY(QString recordedFile READ recordedFileText NOTIFY recordedFileChanged)
    Q_PROPERTY(QString messagesKey READ messagesKey CONSTANT)
    Q_PROPERTY(int POP_REVIEW_REQUEST_USAGE_COUNT READ popReviewRequestUsageCount CONSTANT)
    Q_PROPERTY(QString lastPrompt READ lastPrompt CONSTANT)
    Q_PROPERTY(PendingRecordings *pendingRecordings READ pendingRecordings CONSTANT)
    Q_PROPERTY(FailureNotices *failureNotices READ failureNotices CONSTANT)
    Q_PROPERTY(RelayStatus *relayStatus READ relayStatus CONSTANT)
    Q_PROPERTY(NoteDeletions *deletions READ deletions CONSTANT)
    Q_PROPERTY(RecordingMeter *recordingMeter READ recordingMeter CONSTANT)

public:
    static constexpr int POP_REVIEW_REQUEST_USAGE_COUNT = 30;
    static QString messagesKey() { return QStringLiteral("messages"); }
    static QString lastPrompt()
    {
        return QStringLiteral(
            "You should only reply with the result; do not provide explanations.");
    }

    // How the stored notes reach messages(): all on one later turn of the main thread, or (for
    // a screen that shows the newest first) the newest on that turn and the older ones slice by
    // slice on the turns after, so that the first frame and input never wait for a long list.
    enum class NoteLoading { Whole, NewestFirst };
    // How many notes the first turn of NewestFirst loads, and each later turn.
    static constexpr int newestNotesFirst = 200;
    static constexpr int olderNotesPerTurn = 2000;

    explicit WhisperState(const AppContext &context, QObject *parent = nullptr,
                          NoteLoading loading = NoteLoading::Whole);
    ~WhisperState() override;

    const AppContext &context() const { return m_context; }

    // Published fields.
    const QList<Message> &messages() const { return m_messages; }
    void setMessages(const QList<Message> &messages);
    int messageCount() const { return int(m_messages.size()); }
    bool isProcessing() const { return m_isProcessing; }
    void setIsProcessing(bool value);
    bool isRecording() const { return m_isRecording; }
    void setIsRecording(bool value);
    std::optional<QUuid> createdMessageId() const { return m_createdMessageId; }
    void setCreatedMessageId(const std::optional<QUuid> &id);
    std::optional<QStringList> createdMessageHashtag() const { return m_createdMessageHashtag; }
    void setCreatedMessageHashtag(const std::optional<QStringList> &tags);
    std::optional<QUuid> currentlyPlayingMessageID() const { return m_currentlyPlaying; }
    void setCurrentlyPlayingMessageID(const std::optional<QUuid> &id);
    bool isSearching() const { return m_isSearching; }
    void setIsSearching(bool value);
    QString voiceSearchText() const { return m_voiceSearchText; }
    void setVoiceSearchText(const QString &text);

    // Stored settings.
    bool playSound() const;
    void setPlaySound(bool value);
    bool archiveSound() const;
    void setArchiveSound(bool value);
    bool noteHashTag() const;
    void setNoteHashTag(bool value);
    bool autoTranslate() const;
    void setAutoTranslate(bool value);
    bool improveExpression() const;
    void setImproveExpression(bool value);
    Language nativeLanguage() const;
    void setNativeLanguage(Language language);
    Language foreignLanguage() const;
    void setForeignLanguage(Language language);
    bool voiceFromFemale() const;
    void setVoiceFromFemale(bool value);
    bool showTimeLimitTips() const;
    void setShowTimeLimitTips(bool value);
    bool voiceInterpretation() const;
    void setVoiceInterpretation(bool value);
    bool answerMode() const;
    void setAnswerMode(bool value);
    GPTModel model() const;
    void setModel(GPTModel model);
    bool canPopReviewRequest() const;
    void setCanPopReviewRequest(bool value);

    ProcessingMode currentMode() const;

    QString currentUUID() const { return m_currentUUID; }
    std::optional<QString> recordedFile() const { return m_recordedFile; }

    // Note store.
    Q_INVOKABLE void saveMessages();
    Message createMessage(const QString &text, const QString &timestamp, const QString &audioFile,
                          const std::optional<QStringList> &hashtags);
    void applyHashtags(const QUuid &id, const QStringList &tags);
    Q_INVOKABLE void deleteMessage(int index);
    // Empties the note list and saves it; audio files stay on disk.
    Q_INVOKABLE void clearMessages();

    // Deletions the window offers to undo for a while (NoteDeletions): the notes leave the list
    // and the store at once, their audio files only when the undo time is over.
    Q_INVOKABLE void deleteNotes(const QStringList &ids);
    void removeAndHold(const QList<QUuid> &ids);
    // Clear All, undoable; the recordings stay on disk as with clearMessages.
    Q_INVOKABLE void clearMessagesUndoably();
    // Brings back the newest deletion still held: same notes at the same places. False when
    // there is none.
    Q_INVOKABLE bool undoDeletion();
    NoteDeletions *deletions() const { return m_deletions.get(); }
    // Takes the notes with these ids out of the list and the store (their audio stays); the
    // removed notes with their places, in list order.
    QList<RemovedNote> removeNotes(const QList<QUuid> &ids);
    // Puts removed notes back at their places and stores them.
    void restoreNotes(const QList<RemovedNote> &notes);

    // Recording: the record control and the voice-search button call toggleRecord.
    Q_INVOKABLE void toggleRecord();
    void transcribeRecording(const QString &file);
    // Where the next recording goes, as the archive setting decides (the unkept recording's
    // folder is emptied of .wav entries first); nullopt with *error when that fails.
    std::optional<QString> prepareRecordingFile(QString *error);
    // Time recorded and input level of the recording in progress.
    RecordingMeter *recordingMeter() const { return m_meter.get(); }
    // Relay requests of this app not yet answered.
    int requestsInFlight() const { return m_requestsInFlight; }

    // Recordings that did not become notes, kept with their reason (voice search keeps none).
    PendingRecordings *pendingRecordings() const { return m_pending.get(); }
    // Sends a kept recording through the current mode as a fresh recording would go (a cut file
    // from its failed piece on, its earlier texts joined in front); false when there is no such
    // item or a retry of it is already in flight.
    Q_INVOKABLE bool retryPending(const QString &id);
    // Removes the item and its audio; false when there is no such item.
    Q_INVOKABLE bool discardPending(const QString &id);
    // The failure messages the window shows.
    FailureNotices *failureNotices() const { return m_notices.get(); }
    // What the relay offers (asked at start by the window and when settings open).
    RelayStatus *relayStatus() const { return m_relayStatus.get(); }
    // Kept recordings that failed for network reasons are sent again by themselves once the
    // relay answers (the window turns this on; headless commands do not).
    void setAutomaticRetry(bool on);
    // Shows a failure's message (the console has had its own line already).
    void reportFailure(FailureKind kind, const QString &detail = {},
                       const QString &relayMessage = {});

    // What a transcript becomes (the current mode decides). completion runs once for every
    // non-empty transcript, right after the mode's work has started.
    void processTranscript(const QString &original, const QString &timestamp,
                           const QString &recordingFile, std::function<void()> completion);
    static QString cleanTranscript(const QString &original);
    // The transcription client, for work that sends recordings of its own (imported files).
    OpenAIWhisperAPI &openAIWhisperAPI() const { return *m_whisper; }

    // Speech output and playback.
    void speak(const QString &text, const QString &languageName,
               std::function<void(std::optional<QString> audioFile)> completion);
    void playNow(const QString &file);
    void playMessageAudio(const Message &message);
    Q_INVOKABLE void playMessageAudio(const QString &messageId);
    Q_INVOKABLE void playResourceSound(const QString &name, const QString &extension);
    // Pauses the shared player when it exists and is playing.
    Q_INVOKABLE void pauseAudio();
    AudioPlayer *audioPlayer() const { return m_audioPlayer.get(); }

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
    void playSoundChanged();
    void archiveSoundChanged();
    void noteHashTagChanged();
    void autoTranslateChanged();
    void improveExpressionChanged();
    void nativeLanguageChanged();
    void foreignLanguageChanged();
    void voiceFromFemaleChanged();
    void showTimeLimitTipsChanged();
    void voiceInterpretationChanged();
    void answerModeChanged();
    void modelChanged();
    void canPopReviewRequestChanged();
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
    class RecordingObserver;

    static int popReviewRequestUsageCount() { return POP_REVIEW_REQUEST_USAGE_COUNT; }

    void loadMessages();
    // Puts the next slice of older stored notes in front of messages(); false when none is left.
    bool loadOlderNotes();
    void loadOlderNotesLater();
    // Every stored note in messages(), for changes of the whole list.
    void loadAllNotes();
    void deleteAudio(const Message &message);

    void beginRecording();
    void watchRecordingTime(int recording);
    void enforceRecordingLimit(int recording);
    // The recorder's notifications for one recording (recordings are numbered as they begin),
    // passed on by a RecordingObserver. They act only on the recording in progress: the finish
    // of one the user already stopped must not end a newer one.
    void recordingFinished(int recording, bool success);
    void recordingEncodeError(int recording, const std::optional<PlatformError> &error);

    void generateHashtag(const QString &text, const QUuid &id);
    // One transcription request: its cleaned transcript, timestamp and recording file.
    struct Request {
        QString cleaned;
        QString timestamp;
        QString recordingFile;
    };
    void handleTranslation(const QString &reply, const Request &request);
    void handleInterpretation(const QString &reply, const Request &request);
    void handlePolish(const QString &reply, const Request &request);
    void handlePolishWithHashtag(const QString &reply, const Request &request);
    void handleAnswer(const QString &reply, const Request &request);
    void handleHashtag(const QString &reply, const QUuid &id);

    // keptName: the ".mp3" name this reply's audio is kept under, chosen when its request was
    // handled (empty: currentUUID's), so overlapping replies never share a file.
    void finishSpokenReply(const std::optional<QString> &audioFile, const QString &noteText,
                           const QString &timestamp, const QString &recordingFile,
                           bool afterInterpretation = false, const QString &keptName = {});
    std::optional<PlatformError> playFile(const QString &file);

    bool readBool(const QString &key) const;
    void writeBool(const QString &key, bool value);
    void onSettingChanged(const QString &key);

    QString nativeLanguageName() const { return languages::rawValue(nativeLanguage()); }
    void setNativeLanguageName(const QString &name);
    QString foreignLanguageName() const { return languages::rawValue(foreignLanguage()); }
    void setForeignLanguageName(const QString &name);
    QString modelName() const { return gptmodels::rawValue(model()); }
    void setModelName(const QString &name);
    QString createdMessageIdText() const;
    void setCreatedMessageIdText(const QString &text);
    QVariant createdMessageHashtagValue() const;
    void setCreatedMessageHashtagValue(const QVariant &value);
    QString currentlyPlayingMessageIdText() const;
    QString recordedFileText() const { return m_recordedFile.value_or(QString()); }

    void onPlayerFinished(bool success);
    void stopAndDropPlayer();
    void setCurrentUUID(const QString &uuid);
    void sendPrompt(const QString &prompt, std::function<void(const QString &)> handler);
    // The translation and answer replies: the cleaned reply after the transcript, spoken in
    // languageName when sound is played or kept.
    void keepSpokenReply(const QString &reply, const QString &languageName, const Request &request);
    void speakReply(const QString &text, const QString &languageName, const QString &noteText,
                    const Request &request, bool afterInterpretation, const QString &keptName);
    // The transcription of a fresh recording (pending empty) or of a kept one.
    void transcribe(const QString &file, const std::optional<PendingRecording> &pending);
    // Starts a transcription request, the state processing with no note made yet; false (the
    // recording held and the user told) when the monthly limit is reached.
    bool startTranscription(const QString &file, const QString &timestamp, bool searching,
                            const std::optional<PendingRecording> &pending);
    // A transcription that gave no note: keeps the recording (a fresh one is moved in with
    // reason; a kept one gets the new reason), unless it was a voice search, and says why.
    // A kept cut file's progress moves to pieces when given.
    void holdRecording(const QString &file, const QString &timestamp, FailureKind reason,
                       const RelayFailure *failure, bool searching,
                       const std::optional<PendingRecording> &pending,
                       const PieceProgress *pieces = nullptr);
    // The retry of a kept cut file: its pieces cut again from the kept audio and sent from the
    // failed one on.
    void retryPieces(const PendingRecording &pending);
    // A kept recording that got its transcript: off the list, its audio where a fresh
    // recording's would be now (the documents folder, or removed when sound is not archived).
    QString releasePending(const PendingRecording &pending);
    // Requests of this app still waiting for the relay; a request that ends without a note
    // lowers isProcessing only when none is left.
    void requestStarted();
    void requestEnded();
    void leaveProcessingIfIdle();

    AppContext m_context;
    NoteStore m_store;
    NoteLoading m_loading = NoteLoading::Whole;
    Language m_defaultNativeLanguage;

    QList<Message> m_messages;
    bool m_isProcessing = false;
    bool m_isRecording = false;
    std::optional<QUuid> m_createdMessageId;
    std::optional<QStringList> m_createdMessageHashtag;
    std::optional<QUuid> m_currentlyPlaying;
    bool m_isSearching = false;
    QString m_voiceSearchText;
    QString m_currentUUID;
    std::optional<QString> m_recordedFile;
    int m_requestsInFlight = 0;
    // Recordings are numbered as they begin; m_activeRecording is the one in progress (0: none).
    // Its timers and notifications act only while it is.
    int m_recordingCounter = 0;
    int m_activeRecording = 0;

    std::unique_ptr<OpenAIGPTAPI> m_gpt;
    std::unique_ptr<AudioRecorder> m_recorder;
    std::unique_ptr<OpenAIWhisperAPI> m_whisper;
    std::unique_ptr<AzureTextToSpeechAPI> m_tts;
    std::unique_ptr<AudioPlayer> m_audioPlayer;
    std::unique_ptr<PendingRecordings> m_pending;
    std::unique_ptr<FailureNotices> m_notices;
    std::unique_ptr<RelayStatus> m_relayStatus;
    std::unique_ptr<PendingRetrier> m_retrier;
    // Declared after m_store: held audio is removed through it when this goes.
    std::unique_ptr<NoteDeletions> m_deletions;
    // Declared after m_recorder, whose meter it reads.
    std::unique_ptr<RecordingMeter> m_meter;
    // Raised by each tap that starts a recording; a permission answer or a recorder start that
    // belongs to an older tap is ignored. m_sessionRecording is the recording that began for
    // the current tap (0 until it has).
    int m_recordingSession = 0;
    int m_sessionRecording = 0;
};

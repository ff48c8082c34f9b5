/*
 * WhisperState builds its parts one after another and passes each one references to the parts
 * built before it. It then relays their signals under its own names, so the screens only ever
 * connect to this object. Nearly every method hands its call to exactly one part. The only logic
 * of its own is here: turning a stored-setting key into its change signal, what happens when a
 * recording stops, and building the automatic retrier when it is asked for. The unique_ptr members
 * are destroyed in reverse declaration order, so a part always goes before the parts it holds
 * references to.
 */
#include "core/whisperstate.h"

#include "core/pendingflow.h"
#include "core/pendingrecordings.h"
#include "core/pendingretrier.h"
#include "core/recordingcontrol.h"
#include "core/relaystatus.h"
#include "core/requestactivity.h"
#include "core/settingskeys.h"
#include "core/speechoutput.h"
#include "core/textprocessing.h"
#include "core/transcriptionflow.h"
#include "core/transcriptprocessing.h"
#include "platform/locale.h"
#include "platform/settingsstore.h"

#include <QHash>

WhisperState::WhisperState(const AppContext &context, QObject *parent, NoteLoading loading)
    : QObject(parent), m_context(context),
      // The native language's default comes from the device locale, computed once now.
      m_settings(*context.settings, SettingDefaults::forLocale(context.locale->deviceLocale()))
{
    // Every change in the settings store comes through onSettingChanged, which turns the key into
    // the matching property signal of this object.
    connect(m_context.settings, &SettingsStore::changed, this, &WhisperState::onSettingChanged);
    // NoteList must exist first because SpeechOutput, TranscriptProcessing and TranscriptionFlow
    // dereference m_notes when they are built. Moving any of these lines below a part that uses it
    // would dereference a null unique_ptr.
    m_notes = std::make_unique<NoteList>(m_context, *this, m_settings, loading);
    m_activity = std::make_unique<RequestActivity>();
    m_speech = std::make_unique<SpeechOutput>(m_context, *this, m_settings, *m_notes);
    m_pending = std::make_unique<PendingFlow>(m_context, m_settings);
    // *this is the turns object: work that TranscriptProcessing leaves for a later turn of the
    // main thread is posted to this state object.
    m_processing = std::make_unique<TranscriptProcessing>(m_context, *this, m_settings, *m_notes,
                                                          *m_speech, *m_activity, *m_pending);
    // TranscriptionFlow takes the processing part, so a finished transcription is handed to
    // TranscriptProcessing.
    m_transcription = std::make_unique<TranscriptionFlow>(m_context, *this, m_settings, *m_notes,
                                                          *m_processing, *m_activity, *m_pending);
    m_recording =
        std::make_unique<RecordingControl>(m_context, *this, m_settings, *m_speech, *m_pending);
    // RelayStatus only needs the context's network and relay, not any other part.
    m_relayStatus = std::make_unique<RelayStatus>(*m_context.network, m_context.relay);
    // This runs only after all parts exist, since connectParts dereferences each of them.
    connectParts();
}

WhisperState::~WhisperState() = default;

// Each signal-to-signal connection re-emits this object's signal with the same arguments. Anything
// connected to the part's signal directly would bypass the screens' names.
void WhisperState::connectParts()
{
    NoteList *notes = m_notes.get();
    connect(notes, &NoteList::messagesChanged, this, &WhisperState::messagesChanged);
    connect(notes, &NoteList::messageAppended, this, &WhisperState::messageAppended);
    connect(notes, &NoteList::messageRemoved, this, &WhisperState::messageRemoved);
    connect(notes, &NoteList::messageInserted, this, &WhisperState::messageInserted);
    connect(notes, &NoteList::messageChanged, this, &WhisperState::messageChanged);
    connect(notes, &NoteList::messagesReset, this, &WhisperState::messagesReset);
    connect(notes, &NoteList::messagesPrepended, this, &WhisperState::messagesPrepended);
    connect(notes, &NoteList::notesNotSaved, this, &WhisperState::notesNotSaved);
    connect(notes, &NoteList::createdMessageIdChanged, this,
            &WhisperState::createdMessageIdChanged);

    connect(m_activity.get(), &RequestActivity::isProcessingChanged, this,
            &WhisperState::isProcessingChanged);
    connect(m_activity.get(), &RequestActivity::requestsInFlightChanged, this,
            &WhisperState::requestsInFlightChanged);

    connect(m_speech.get(), &SpeechOutput::currentlyPlayingMessageIDChanged, this,
            &WhisperState::currentlyPlayingMessageIDChanged);

    connect(m_pending.get(), &PendingFlow::failureReported, this, &WhisperState::failureReported);

    TranscriptProcessing *processing = m_processing.get();
    // The mode depends on whether a search is running, so a change of searching also changes
    // currentMode. Both signals are emitted, searching first.
    connect(processing, &TranscriptProcessing::isSearchingChanged, this, [this] {
        emit isSearchingChanged();
        emit currentModeChanged();
    });
    connect(processing, &TranscriptProcessing::voiceSearchTextChanged, this,
            &WhisperState::voiceSearchTextChanged);
    connect(processing, &TranscriptProcessing::createdMessageHashtagChanged, this,
            &WhisperState::createdMessageHashtagChanged);
    connect(processing, &TranscriptProcessing::currentUUIDChanged, this,
            &WhisperState::currentUUIDChanged);

    TranscriptionFlow *transcription = m_transcription.get();
    connect(transcription, &TranscriptionFlow::transcriptionFailed, this,
            &WhisperState::transcriptionFailed);
    connect(transcription, &TranscriptionFlow::pendingRetryEnded, this,
            &WhisperState::pendingRetryEnded);
    connect(transcription, &TranscriptionFlow::pendingPieceStarted, this,
            &WhisperState::pendingPieceStarted);
    connect(transcription, &TranscriptionFlow::taskFinished, this, &WhisperState::taskFinished);

    RecordingControl *recording = m_recording.get();
    connect(recording, &RecordingControl::isRecordingChanged, this,
            &WhisperState::isRecordingChanged);
    connect(recording, &RecordingControl::recordedFileChanged, this,
            &WhisperState::recordedFileChanged);
    // A stopped recording is not relayed as a signal. It goes to onRecordingStopped, which starts
    // playback and transcription.
    connect(recording, &RecordingControl::stopped, this, &WhisperState::onRecordingStopped);
}

// The voice search text is cleared on every stop, including when nullopt says there is no file to
// transcribe.
void WhisperState::onRecordingStopped(const std::optional<QString> &file)
{
    setVoiceSearchText(QString());
    if (!file)
        return;
    // The recording is played back at once only when sound is on and neither auto-translate nor
    // voice interpretation is set; in those modes the spoken reply is played instead.
    if (playSound() && !autoTranslate() && !voiceInterpretation())
        playNow(*file);
    // Any stop that has a file is transcribed, whether or not it was played.
    transcribeRecording(*file);
}

// Turning retry off destroys the retrier, and Qt drops its connections with it. Turning it on
// while a retrier already exists does nothing, so repeated calls never duplicate connections.
void WhisperState::setAutomaticRetry(bool on)
{
    if (!on) {
        m_retrier.reset();
    } else if (!m_retrier) {
        m_retrier = std::make_unique<PendingRetrier>(*m_pending->recordings(), *m_relayStatus,
                                                     *m_context.scheduler);
        // The retrier asks for a retry by id through retryPending. It hears back through
        // pendingRetryEnded and learns of a busy relay from the transcription flow.
        connect(m_retrier.get(), &PendingRetrier::retryWanted, this, &WhisperState::retryPending);
        connect(this, &WhisperState::pendingRetryEnded, m_retrier.get(),
                &PendingRetrier::retryEnded);
        connect(m_transcription.get(), &TranscriptionFlow::relayBusy, m_retrier.get(),
                &PendingRetrier::relayBusy);
    }
}

// --- published fields -------------------------------------------------------------------------

bool WhisperState::isProcessing() const
{
    // The getters and setters below only forward. Their change signals reach the screens through
    // connectParts.
    return m_activity->isProcessing();
}
void WhisperState::setIsProcessing(bool value)
{
    m_activity->setIsProcessing(value);
}
bool WhisperState::isRecording() const
{
    return m_recording->isRecording();
}
void WhisperState::setIsRecording(bool value)
{
    m_recording->setIsRecording(value);
}
std::optional<QStringList> WhisperState::createdMessageHashtag() const
{
    return m_processing->createdMessageHashtag();
}
void WhisperState::setCreatedMessageHashtag(const std::optional<QStringList> &tags)
{
    m_processing->setCreatedMessageHashtag(tags);
}
std::optional<QUuid> WhisperState::currentlyPlayingMessageID() const
{
    return m_speech->currentlyPlayingMessageID();
}
void WhisperState::setCurrentlyPlayingMessageID(const std::optional<QUuid> &id)
{
    m_speech->setCurrentlyPlayingMessageID(id);
}
bool WhisperState::isSearching() const
{
    return m_processing->isSearching();
}
void WhisperState::setIsSearching(bool value)
{
    m_processing->setIsSearching(value);
}
QString WhisperState::voiceSearchText() const
{
    return m_processing->voiceSearchText();
}
void WhisperState::setVoiceSearchText(const QString &text)
{
    m_processing->setVoiceSearchText(text);
}
ProcessingMode WhisperState::currentMode() const
{
    return m_processing->currentMode();
}
QString WhisperState::currentUUID() const
{
    return m_processing->currentUUID();
}
std::optional<QString> WhisperState::recordedFile() const
{
    return m_recording->recordedFile();
}

// Each stored setting's key is mapped to its nameChanged signal by a table built from
// TALVIO_STATE_SETTINGS. Being static, it is built once, on the first change.
void WhisperState::onSettingChanged(const QString &key)
{
    using Signal = void (WhisperState::*)();
#define TALVIO_SIGNAL_OF_KEY(Type, QmlType, name, setter, key, def)                                \
    {QStringLiteral(key), &WhisperState::name##Changed},
    static const QHash<QString, Signal> signalOf{TALVIO_STATE_SETTINGS(TALVIO_SIGNAL_OF_KEY)};
#undef TALVIO_SIGNAL_OF_KEY
    // value() gives a null member pointer for a key outside the table, so such keys emit no
    // property signal.
    if (const Signal signal = signalOf.value(key))
        emit(this->*signal)();
    // These four settings decide the processing mode, so they also emit currentModeChanged, after
    // any signal of their own.
    if (key == settingskeys::answerMode || key == settingskeys::autoTranslate ||
        key == settingskeys::voiceInterpretation || key == settingskeys::improveExpression)
        emit currentModeChanged();
}

// --- notes --------------------------------------------------------------------------------------

Message WhisperState::createMessage(const QString &text, const QString &timestamp,
                                    const QString &audioFile,
                                    const std::optional<QStringList> &hashtags)
{
    // No id is passed, so TranscriptProcessing gives the note a fresh one.
    return m_processing->createMessage(text, timestamp, audioFile, hashtags);
}

// The ids come as strings from QML. A string QUuid::fromString cannot parse becomes a null QUuid
// and is passed on with the rest.
void WhisperState::deleteNotes(const QStringList &ids)
{
    QList<QUuid> uuids;
    for (const QString &id : ids)
        uuids.append(QUuid::fromString(id));
    removeAndHold(uuids);
}

// --- recording and transcription ----------------------------------------------------------------

void WhisperState::toggleRecord()
{
    m_recording->toggleRecord();
}
void WhisperState::transcribeRecording(const QString &file)
{
    m_transcription->transcribeRecording(file);
}
std::optional<QString> WhisperState::prepareRecordingFile(QString *error)
{
    return m_recording->prepareRecordingFile(error);
}
RecordingMeter *WhisperState::recordingMeter() const
{
    return m_recording->meter();
}
int WhisperState::requestsInFlight() const
{
    return m_activity->requestsInFlight();
}
void WhisperState::processTranscript(const QString &original, const QString &timestamp,
                                     const QString &recordingFile, std::function<void()> completion)
{
    // No noteId is passed, so the note gets a fresh id, and noteNotMade has no kept recording's id
    // to name.
    m_processing->processTranscript(original, timestamp, recordingFile, std::move(completion));
}
QString WhisperState::cleanTranscript(const QString &original)
{
    // This keeps no state; it is static so callers without a WhisperState can clean text the same
    // way.
    return textprocessing::cleanTranscript(original);
}
OpenAIWhisperAPI &WhisperState::openAIWhisperAPI() const
{
    return m_transcription->whisper();
}
bool WhisperState::checkMonthlyUse()
{
    return m_transcription->checkMonthlyUse();
}
void WhisperState::requestReviewIfDue()
{
    m_transcription->requestReviewIfDue();
}

// --- pending recordings -------------------------------------------------------------------------

PendingRecordings *WhisperState::pendingRecordings() const
{
    return m_pending->recordings();
}
bool WhisperState::copiesCreatedMessage() const
{
    // Both must hold: the user's copyNewNotes setting, and the note list's own answer, which is
    // false for a note made from an imported file.
    return copyNewNotes() && m_notes->createdMessageCopies();
}

void WhisperState::keepOffClipboard(const QString &audioFile)
{
    // NoteList records the file, so the note later made from it is kept off the clipboard.
    m_notes->keepOffClipboard(audioFile);
}

FailureNotices *WhisperState::failureNotices() const
{
    return m_pending->notices();
}
bool WhisperState::retryPending(const QString &id)
{
    return m_transcription->retryPending(id);
}
bool WhisperState::discardPending(const QString &id)
{
    return m_pending->discard(id);
}
void WhisperState::reportFailure(FailureKind kind, const QString &detail,
                                 const QString &relayMessage)
{
    m_pending->reportFailure(kind, detail, relayMessage);
}

// --- speech output ------------------------------------------------------------------------------

void WhisperState::speak(const QString &text, const QString &languageName,
                         std::function<void(std::optional<QString>)> completion)
{
    // Speech goes through TranscriptProcessing rather than SpeechOutput, so it is counted as a
    // request of the app. A failure is reported there, and completion gets nullopt.
    m_processing->speak(text, languageName, std::move(completion));
}
void WhisperState::playNow(const QString &file)
{
    // Playback of files, notes and resource sounds is left entirely to SpeechOutput.
    m_speech->playNow(file);
}
void WhisperState::playMessageAudio(const Message &message)
{
    m_speech->playMessageAudio(message);
}
void WhisperState::playMessageAudio(const QString &messageId)
{
    m_speech->playMessageAudio(messageId);
}
void WhisperState::playResourceSound(const QString &name, const QString &extension)
{
    m_speech->playResourceSound(name, extension);
}
void WhisperState::pauseAudio()
{
    m_speech->pauseAudio();
}
AudioPlayer *WhisperState::audioPlayer() const
{
    return m_speech->audioPlayer();
}

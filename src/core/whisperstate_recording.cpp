// From a tap on the record control to a transcript: permission, the recording file, the
// recorder, the time tip and the three-minute limit, the monthly cap, and the transcription.
#include "audio/audiorecorder.h"
#include "audio/recorderdelegate.h"
#include "core/pendingrecordings.h"
#include "core/whisperstate.h"
#include "platform/audioplayer.h"
#include "platform/audiosession.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/hapticmanager.h"
#include "platform/microphonepermission.h"
#include "platform/scheduler.h"
#include "services/openaiwhisperapi.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {
constexpr double tipThresholdSeconds = 150.0;
constexpr double pollIntervalSeconds = 1.0;
constexpr double recordingLimitSeconds = 180.0;
} // namespace

// Passes one recording's notifications on with its number.
class WhisperState::RecordingObserver : public QObject, public RecorderDelegate {
public:
    RecordingObserver(WhisperState *state, int recording)
        : QObject(state), m_state(state), m_recording(recording)
    {}
    void recordingFinished(bool success) override
    {
        m_state->recordingFinished(m_recording, success);
    }
    void recordingEncodeError(const std::optional<PlatformError> &error) override
    {
        m_state->recordingEncodeError(m_recording, error);
    }

private:
    WhisperState *m_state;
    int m_recording;
};

void WhisperState::toggleRecord()
{
    setIsRecording(!m_isRecording);
    if (m_isRecording) {
        const int session = ++m_recordingSession;
        m_sessionRecording = 0;
        QPointer<WhisperState> self(this);
        m_context.microphone->request([self, session](bool granted) {
            // The answer may come on any thread: act on the main thread, if still there.
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [self, session, granted] {
                    if (!self)
                        return;
                    // The user stopped (or started again) before the answer came: a late
                    // "granted" must not start a recording the screen does not show.
                    if (session != self->m_recordingSession || !self->m_isRecording)
                        return;
                    if (granted) {
                        self->m_context.haptics->impact(HapticManager::ImpactStyle::Medium);
                        self->beginRecording();
                    } else {
                        self->setIsRecording(false);
                    }
                },
                Qt::QueuedConnection);
        });
        return;
    }
    // Stopping ends this recording's time watch, its limit and its notifications.
    m_activeRecording = 0;
    // Only a recording that began for this tap is transcribed: a stop during the permission
    // wait (or before the recorder started) must never send an older recording again.
    const bool began = m_sessionRecording != 0;
    ++m_recordingSession;
    m_sessionRecording = 0;
    m_recorder->stopRecording([this, began] {
        m_context.haptics->impact(HapticManager::ImpactStyle::Medium);
        setVoiceSearchText(QString());
        if (!m_recordedFile || !began)
            return;
        if (playSound() && !autoTranslate() && !voiceInterpretation())
            playNow(*m_recordedFile);
        transcribeRecording(*m_recordedFile);
    });
}

std::optional<QString> WhisperState::prepareRecordingFile(QString *error)
{
    if (archiveSound()) {
        const std::optional<QString> folder = m_context.folders->documents(error);
        if (!folder)
            return std::nullopt;
        return QDir(*folder).filePath(uuidText(QUuid::createUuid()) + QStringLiteral(".wav"));
    }
    const std::optional<QString> folder = m_context.folders->applicationSupport(error);
    if (!folder)
        return std::nullopt;
    QDir dir(*folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix() != QLatin1String("wav")) // exactly "wav": "WAV" stays
            continue;
        const bool removed = entry.isDir() && !entry.isSymLink()
                                 ? QDir(entry.filePath()).removeRecursively()
                                 : QFile::remove(entry.filePath());
        if (!removed) {
            *error =
                QStringLiteral("\u201c%1\u201d couldn\u2019t be removed.").arg(entry.fileName());
            return std::nullopt;
        }
    }
    return dir.filePath(QStringLiteral("output.wav"));
}

void WhisperState::beginRecording()
{
    stopAndDropPlayer();
    QString error;
    const std::optional<QString> file = prepareRecordingFile(&error);
    const int session = m_recordingSession;
    auto fail = [this, session](const QString &description) {
        QMetaObject::invokeMethod(
            this,
            [this, session, description] {
                console::print(description);
                if (session != m_recordingSession)
                    return; // the user has moved on
                setIsRecording(false);
                reportFailure(FailureKind::recordingStart, description);
            },
            Qt::QueuedConnection);
    };
    if (!file) {
        fail(error);
        return;
    }
    const int recording = ++m_recordingCounter;
    auto *observer = new RecordingObserver(this, recording); // lives as long as the state
    m_recorder->startRecording(*file, observer,
                               [this, recording, session, file = *file,
                                fail](const std::optional<AudioRecorder::StartError> &e) {
                                   if (e) {
                                       fail(AudioRecorder::describe(*e));
                                       return;
                                   }
                                   if (session != m_recordingSession || !m_isRecording) {
                                       // Stopped while the recorder was starting: end this one
                                       // unseen and untranscribed.
                                       m_recorder->stopRecording([] {});
                                       return;
                                   }
                                   m_sessionRecording = recording;
                                   m_recordedFile = file;
                                   emit recordedFileChanged();
                                   m_activeRecording = recording;
                                   watchRecordingTime(recording);
                                   enforceRecordingLimit(recording);
                               });
}

void WhisperState::watchRecordingTime(int recording)
{
    if (!m_isRecording || recording != m_activeRecording)
        return;
    m_recorder->readRecordingTime([this, recording](std::optional<double> seconds) {
        if (seconds && *seconds > tipThresholdSeconds) {
            QMetaObject::invokeMethod(
                this, [this] { setShowTimeLimitTips(true); }, Qt::QueuedConnection);
            return;
        }
        m_context.scheduler->after(pollIntervalSeconds, this,
                                   [this, recording] { watchRecordingTime(recording); });
    });
}

void WhisperState::enforceRecordingLimit(int recording)
{
    // The limit belongs to its own recording: a newer one is never cut short by it.
    m_context.scheduler->after(recordingLimitSeconds, this, [this, recording] {
        if (m_isRecording && recording == m_activeRecording)
            toggleRecord();
    });
}

void WhisperState::transcribeRecording(const QString &file)
{
    transcribe(file, std::nullopt);
}

bool WhisperState::startTranscription(const QString &file, const QString &timestamp, bool searching,
                                      const std::optional<PendingRecording> &pending)
{
    if (!checkMonthlyUse()) {
        requestReviewIfDue();
        holdRecording(file, timestamp, FailureKind::monthlyLimit, nullptr, searching, pending);
        emit transcriptionFailed(
            QStringLiteral("The monthly limit of 1000 transcriptions has been reached."));
        return false;
    }
    setCreatedMessageId(std::nullopt);
    setCreatedMessageHashtag(std::nullopt);
    setIsProcessing(true);
    requestStarted();
    return true;
}

void WhisperState::transcribe(const QString &file, const std::optional<PendingRecording> &pending)
{
    // A voice search is not kept; the mode is read when the request starts.
    const bool searching = !pending && isSearching();
    // A kept recording keeps the time it was spoken.
    const QString timestamp =
        pending ? pending->timestamp
                : m_context.clock->now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!startTranscription(file, timestamp, searching, pending))
        return;
    m_whisper->transcribe(
        file, std::nullopt,
        [this, timestamp, file, searching, pending](const QString &transcript) {
            requestEnded();
            // Discarded while its retry was out: the user no longer wants it.
            if (pending && !m_pending->find(pending->id)) {
                leaveProcessingIfIdle();
                return;
            }
            if (transcript.isEmpty()) {
                processTranscript(transcript, timestamp, file, {}); // prints, lowers the flag
                holdRecording(file, timestamp, FailureKind::emptyTranscript, nullptr, searching,
                              pending);
                emit transcriptionFailed(QStringLiteral("The transcript is empty."));
                return;
            }
            const QString recording = pending ? releasePending(*pending) : file;
            processTranscript(transcript, timestamp, recording, [this] { requestReviewIfDue(); });
            if (pending)
                emit pendingRetryEnded(pending->id, true);
        },
        [this, timestamp, file, searching, pending](const RelayFailure &failure) {
            requestEnded();
            leaveProcessingIfIdle();
            if (pending && !m_pending->find(pending->id))
                return;
            holdRecording(file, timestamp, failures::kindOf(failure), &failure, searching, pending);
            emit transcriptionFailed(QStringLiteral("Transcription failed: ") +
                                     failure.description);
        });
}

void WhisperState::recordingFinished(int recording, bool)
{
    if (recording != m_activeRecording)
        return;
    m_activeRecording = 0;
    setIsRecording(false);
}

void WhisperState::recordingEncodeError(int recording, const std::optional<PlatformError> &error)
{
    if (!error)
        return;
    console::print(error->localizedDescription);
    if (recording != m_activeRecording)
        return;
    m_activeRecording = 0;
    setIsRecording(false);
}

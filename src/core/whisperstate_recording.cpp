// From a tap on the record control to a transcript: permission, the recording file, the
// recorder, the time tip and the three-minute limit, the monthly cap, and the transcription.
#include "audio/audiorecorder.h"
#include "audio/recorderdelegate.h"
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
        QPointer<WhisperState> self(this);
        m_context.microphone->request([self](bool granted) {
            // The answer may come on any thread: act on the main thread, if still there.
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [self, granted] {
                    if (!self)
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
    m_recorder->stopRecording([this] {
        m_context.haptics->impact(HapticManager::ImpactStyle::Medium);
        setVoiceSearchText(QString());
        if (!m_recordedFile)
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
    auto fail = [this](const QString &description) {
        QMetaObject::invokeMethod(
            this,
            [this, description] {
                setIsRecording(false);
                console::print(description);
            },
            Qt::QueuedConnection);
    };
    if (!file) {
        fail(error);
        return;
    }
    const int recording = ++m_recordingCounter;
    auto *observer = new RecordingObserver(this, recording); // lives as long as the state
    m_recorder->startRecording(
        *file, observer,
        [this, recording, file = *file, fail](const std::optional<AudioRecorder::StartError> &e) {
            if (e) {
                fail(AudioRecorder::describe(*e));
                return;
            }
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
    if (!checkMonthlyUse()) {
        requestReviewIfDue();
        emit transcriptionFailed(
            QStringLiteral("The monthly limit of 1000 transcriptions has been reached."));
        return;
    }
    const QString timestamp =
        m_context.clock->now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    setCreatedMessageId(std::nullopt);
    setCreatedMessageHashtag(std::nullopt);
    setIsProcessing(true);
    requestStarted();
    m_whisper->transcribe(
        file, std::nullopt,
        [this, timestamp, file](const QString &transcript) {
            requestEnded();
            processTranscript(transcript, timestamp, file, [this] { requestReviewIfDue(); });
        },
        [this](const QString &description) {
            requestEnded();
            leaveProcessingIfIdle();
            emit transcriptionFailed(QStringLiteral("Transcription failed: ") + description);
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

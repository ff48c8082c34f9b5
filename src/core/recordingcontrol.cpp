/*
 * Starts and stops audio recording: toggleRecord asks for microphone permission, beginRecording
 * prepares a file and starts the recorder, and a stop emits stopped with the file only if a
 * recording began for that tap. Counters keep late callbacks from acting on the wrong recording.
 * m_recordingSession changes on every tap, m_recordingCounter numbers each recording started, and
 * m_activeRecording names the one whose time watch, limit and recorder notifications still apply.
 * While a recording is active, a one-second poll turns on the time-limit tip after 150 seconds,
 * and a timer stops recording at 180.
 */
#include "core/recordingcontrol.h"

#include "core/recordingmarks.h"

#include "audio/audiorecorder.h"
#include "audio/recorderdelegate.h"
#include "core/message.h"
#include "core/pendingflow.h"
#include "core/recordingmeter.h"
#include "core/speechoutput.h"
#include "core/storedsettings.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/hapticmanager.h"
#include "platform/microphonepermission.h"
#include "platform/scheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>

namespace {
constexpr double tipThresholdSeconds = 150.0;
constexpr double pollIntervalSeconds = 1.0;
constexpr double recordingLimitSeconds = 180.0;
} // namespace

// Passes one recording's notifications on with its number.
class RecordingControl::RecordingObserver : public QObject, public RecorderDelegate {
public:
    RecordingObserver(RecordingControl *control, int recording)
        : QObject(control), m_control(control), m_recording(recording)
    {}
    void recordingFinished(bool success) override
    {
        m_control->recordingFinished(m_recording, success);
    }
    void recordingEncodeError(const std::optional<PlatformError> &error) override
    {
        m_control->recordingEncodeError(m_recording, error);
    }

private:
    RecordingControl *m_control;
    // The value of m_recordingCounter when this recording started, compared with m_activeRecording
    // to ignore notifications from a recording no longer active.
    int m_recording;
};

RecordingControl::RecordingControl(const AppContext &context, QObject &turns,
                                   StoredSettings &settings, SpeechOutput &speech,
                                   PendingFlow &pending, QObject *parent)
    : QObject(parent), m_context(context), m_turns(turns), m_settings(settings), m_speech(speech),
      m_pending(pending),
      m_recorder(std::make_unique<AudioRecorder>(*context.captureBackends, *context.audioSession)),
      m_meter(std::make_unique<RecordingMeter>(*m_recorder))
{}

RecordingControl::~RecordingControl() = default;

// Emits only on a real change, so setting false again is harmless.
void RecordingControl::setIsRecording(bool value)
{
    if (m_isRecording == value)
        return;
    m_isRecording = value;
    emit isRecordingChanged();
}

// The flag flips first, so the screen shows recording at once, even while permission is still
// pending.
void RecordingControl::toggleRecord()
{
    setIsRecording(!m_isRecording);
    if (m_isRecording) {
        // Each start tap takes a new session number and clears m_sessionRecording, which
        // beginRecording's start callback sets later.
        const int session = ++m_recordingSession;
        m_sessionRecording = 0;
        QPointer<RecordingControl> self(this);
        m_context.microphone->request([self, session](bool granted) {
            // The answer may come on any thread: act on the main thread, if still there.
            if (!self)
                return;
            QMetaObject::invokeMethod(
                &self->m_turns,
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
                        // A refusal just turns the flag off; no failure is reported.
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
    // Bumping the session on stop invalidates a permission answer still on its way and a recorder
    // still starting.
    ++m_recordingSession;
    m_sessionRecording = 0;
    m_recorder->stopRecording([this, began] {
        m_context.haptics->impact(HapticManager::ImpactStyle::Medium);
        emit stopped(began ? m_recordedFile : std::nullopt);
    });
}

// When archiving, each recording gets a new UUID-named file in the documents folder. Otherwise a
// single output.wav in application support is reused, after every entry there with the suffix wav
// is deleted first.
std::optional<QString> RecordingControl::prepareRecordingFile(QString *error)
{
    if (m_settings.archiveSound()) {
        const std::optional<QString> folder = m_context.folders->documents(error);
        if (!folder)
            return std::nullopt;
        const QString file =
            QDir(*folder).filePath(uuidText(QUuid::createUuid()) + QStringLiteral(".wav"));
        // Marked until its transcript comes back: a crash before then leaves a recording that
        // the next start keeps pending.
        recordingmarks::mark(file);
        return file;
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
        // A real directory is removed with its contents; a symlink, even one to a directory, is
        // removed as a link only.
        const bool removed = entry.isDir() && !entry.isSymLink()
                                 ? QDir(entry.filePath()).removeRecursively()
                                 : QFile::remove(entry.filePath());
        // The first entry that cannot be removed stops preparation, and its name is reported.
        if (!removed) {
            *error =
                QStringLiteral("\u201c%1\u201d couldn\u2019t be removed.").arg(entry.fileName());
            return std::nullopt;
        }
    }
    return dir.filePath(QStringLiteral("output.wav"));
}

// Stops speech playback before recording. Failures go through fail, which is queued onto m_turns's
// thread and always logs. It turns recording off and reports recordingStart only when the session
// has not changed.
void RecordingControl::beginRecording()
{
    m_speech.stopAndDropPlayer();
    QString error;
    const std::optional<QString> file = prepareRecordingFile(&error);
    // Captured before starting, so the callbacks can tell whether the user has tapped again since.
    const int session = m_recordingSession;
    auto fail = [this, session](const QString &description) {
        QMetaObject::invokeMethod(
            &m_turns,
            [this, session, description] {
                console::print(description);
                if (session != m_recordingSession)
                    return; // the user has moved on
                setIsRecording(false);
                m_pending.reportFailure(FailureKind::recordingStart, description);
            },
            Qt::QueuedConnection);
    };
    if (!file) {
        fail(error);
        return;
    }
    // Every start attempt takes a new number, even one that later fails or is abandoned.
    const int recording = ++m_recordingCounter;
    auto *observer = new RecordingObserver(this, recording); // lives as long as this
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
                                   m_pending.succeeded(FailureKind::recordingStart);
                                   // Set only once the recorder has really started, so a stop tap
                                   // counts this recording as begun only from this point; the
                                   // watch and the limit both key on this number.
                                   m_sessionRecording = recording;
                                   m_recordedFile = file;
                                   emit recordedFileChanged();
                                   m_activeRecording = recording;
                                   watchRecordingTime(recording);
                                   enforceRecordingLimit(recording);
                               });
}

// Polls once a second. The chain ends when recording stops, another recording becomes active, or
// the time passes 150 seconds, in which case the tip flag is set and polling stops. An unreadable
// time (nullopt) just schedules another poll.
void RecordingControl::watchRecordingTime(int recording)
{
    if (!m_isRecording || recording != m_activeRecording)
        return;
    m_recorder->readRecordingTime([this, recording](std::optional<double> seconds) {
        if (seconds && *seconds > tipThresholdSeconds) {
            QMetaObject::invokeMethod(
                &m_turns, [this] { m_settings.setShowTimeLimitTips(true); }, Qt::QueuedConnection);
            return;
        }
        m_context.scheduler->after(pollIntervalSeconds, this,
                                   [this, recording] { watchRecordingTime(recording); });
    });
}

// Each recording gets one timer; if the recording has already ended when it fires, it does
// nothing.
void RecordingControl::enforceRecordingLimit(int recording)
{
    // The limit belongs to its own recording: a newer one is never cut short by it.
    m_context.scheduler->after(recordingLimitSeconds, this, [this, recording] {
        if (m_isRecording && recording == m_activeRecording)
            toggleRecord();
    });
}

// The success flag is ignored: any finish of the active recording clears it and turns recording
// off.
void RecordingControl::recordingFinished(int recording, bool)
{
    if (recording != m_activeRecording)
        return;
    m_activeRecording = 0;
    setIsRecording(false);
}

// Every encode error is logged, but only one from the active recording turns recording off;
// nullopt means there is nothing to report.
void RecordingControl::recordingEncodeError(int recording,
                                            const std::optional<PlatformError> &error)
{
    if (!error)
        return;
    console::print(error->localizedDescription);
    if (recording != m_activeRecording)
        return;
    m_activeRecording = 0;
    setIsRecording(false);
}

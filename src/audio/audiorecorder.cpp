/*
 * Serialises the recorder's public calls through a queue of operations drained one per event-loop
 * turn by runNext(), so start, stop, time reads and meter readings never interleave. start() sets
 * up the audio session, prepares and starts a new backend from the factory, and only then ends any
 * held one. stopHeld() moves the held backend out, detaches it and stops it. Captured samples feed
 * m_level, and the meter timer queues readings that publish level and seconds through
 * meterChanged.
 */
#include "audio/audiorecorder.h"

#include "audio/capturebackend.h"
#include "audio/capturebackendfactory.h"
#include "audio/recorderdelegate.h"
#include "platform/audiosession.h"
#include "platform/console.h"

#include <QFileInfo>

namespace {

// Session options passed with PlayAndRecord on every start.
constexpr int sessionOptions = AudioSession::allowBluetooth | AudioSession::defaultToSpeaker;

// Absolute paths make two spellings of the same file compare equal when start() checks for a
// clash.
QString absolute(const QString &file)
{
    return QFileInfo(file).absoluteFilePath();
}

} // namespace

AudioRecorder::AudioRecorder(CaptureBackendFactory &backends, AudioSession &session,
                             QObject *parent)
    : QObject(parent), m_backends(backends), m_session(session)
{
    m_meterTick.setInterval(meterIntervalMs);
    connect(&m_meterTick, &QTimer::timeout, this, [this] {
        // A reading is an operation like the others: it never touches a backend mid-start.
        enqueue([this] { readMeter(); });
    });
}

AudioRecorder::~AudioRecorder()
{
    // The backend is disconnected before stop() so its finished signal reaches no delegate and no
    // samples come back into a recorder being destroyed.
    m_meterTick.stop();
    if (m_backend) {
        m_backend->disconnect();
        m_backend->stop();
    }
}

QString AudioRecorder::describe(const StartError &error)
{
    if (const auto *platform = std::get_if<PlatformError>(&error))
        return platform->localizedDescription;
    return QStringLiteral("Could not start recording");
}

void AudioRecorder::startRecording(const QString &file, RecorderDelegate *delegate,
                                   StartCompletion done)
{
    enqueue([this, file, delegate, done = std::move(done)] { start(file, delegate, done); });
}

void AudioRecorder::stopRecording(std::function<void()> done)
{
    enqueue([this, done = std::move(done)] {
        stopHeld(true);
        if (done)
            done();
    });
}

void AudioRecorder::readRecordingTime(std::function<void(std::optional<double>)> done)
{
    enqueue([this, done = std::move(done)] {
        done(m_backend ? std::optional(m_backend->currentTime()) : std::nullopt);
    });
}

void AudioRecorder::start(const QString &file, RecorderDelegate *delegate,
                          const StartCompletion &done)
{
    const auto finish = [&done](std::optional<StartError> error) {
        if (done)
            done(error);
    };
    // A session failure ends the start before any backend is made or the held one is touched.
    if (auto error = m_session.setCategory(AudioSession::Category::PlayAndRecord,
                                           AudioSession::Mode::Default, sessionOptions))
        return finish(*error);

    // Two recorders cannot share one file: an older recording into the same file ends first
    // (and stays ended if the new one then fails to start).
    if (m_backend && absolute(file) == m_file)
        stopHeld(false);

    // A failed prepare() returns with the new backend destroyed at scope end; the held recording,
    // if any, goes on.
    std::unique_ptr<CaptureBackend> backend = m_backends.create();
    if (auto error = backend->prepare(file, settings()))
        return finish(*error);
    if (delegate) {
        // The delegate connections use the backend as their context, so they go away with it.
        connect(backend.get(), &CaptureBackend::finished, backend.get(),
                [delegate](bool success) { delegate->recordingFinished(success); });
        connect(backend.get(), &CaptureBackend::encodeError, backend.get(),
                [delegate](const std::optional<PlatformError> &error) {
                    delegate->recordingEncodeError(error);
                });
    }
    connect(backend.get(), &CaptureBackend::captured, this,
            [this](const QByteArray &pcm) { m_level.add(pcm); });
    if (!backend->start()) {
        // Dropping every connection keeps the delegate from hearing about a backend that never
        // began.
        backend->disconnect();
        console::print(QStringLiteral("Could not start recording"));
        return finish(RecorderError::couldNotStartRecording);
    }
    // A recorder replaced by a new one is stopped, never left writing into its file. (A platform
    // recorder would simply be dropped here.) Its delegate is not told: the finish of the old
    // recording would read as the end of the new one.
    stopHeld(false);
    m_backend = std::move(backend);
    m_file = absolute(file);
    m_meterTick.start();
    finish(std::nullopt);
}

void AudioRecorder::stopHeld(bool notifyDelegate)
{
    if (!m_backend)
        return;
    // Moved out first so m_backend is already empty while the backend stops and emits its final
    // signals.
    std::unique_ptr<CaptureBackend> backend = std::move(m_backend);
    m_file.clear();
    if (!notifyDelegate)
        backend->disconnect();
    // The meter link is cut in every case; the delegate's links stay only when it should hear the
    // finish.
    backend->disconnect(this);
    backend->stop();
    m_meterTick.stop();
    m_level.reset();
    // Publishes 0, 0 so the meter reads idle; meterChanged fires only if it did not already.
    publishMeter(0, 0);
}

void AudioRecorder::readMeter()
{
    if (!m_backend)
        return;
    const double seconds = m_backend->currentTime(); // may capture more first
    // The level is taken after currentTime(), so samples a backend writes while catching up count
    // in this reading.
    publishMeter(m_level.take(), seconds);
}

void AudioRecorder::publishMeter(double level, double seconds)
{
    if (level == m_inputLevel && seconds == m_meteredSeconds)
        return;
    m_inputLevel = level;
    m_meteredSeconds = seconds;
    emit meterChanged();
}

void AudioRecorder::enqueue(std::function<void()> operation)
{
    m_operations.push_back(std::move(operation));
    // m_scheduled keeps at most one runNext pending however many calls arrive in a turn.
    if (!m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &AudioRecorder::runNext, Qt::QueuedConnection);
    }
}

void AudioRecorder::runNext()
{
    m_scheduled = false;
    if (m_operations.empty())
        return;
    // Taken off the queue before it runs, so operations it enqueues go behind the rest.
    const std::function<void()> operation = std::move(m_operations.front());
    m_operations.pop_front();
    operation();
    // Rescheduled rather than looping, so each operation gets its own turn and other events, audio
    // data among them, are handled in between.
    if (!m_operations.empty() && !m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &AudioRecorder::runNext, Qt::QueuedConnection);
    }
}

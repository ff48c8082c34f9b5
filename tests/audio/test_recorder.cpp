/*
 * Drives AudioRecorder through scripted capture backends to pin down its ordering and failure
 * behaviour. ScriptedFactory hands out one ScriptedBackend per create() call. Each backend follows
 * the next queued Script and appends its prepare, start, stop and destruction to a shared
 * BackendLog, so tests can compare the exact sequence of backend calls. LoggingDelegate records
 * what reaches the delegate, and FakeAudioSession records what reaches the session. The recorder
 * answers every operation through a callback, so the start, stop and time helpers spin the event
 * loop until their callback has run.
 */
#include "audio/audiorecorder.h"
#include "audio/capturebackendfactory.h"
#include "audio/recorderdelegate.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"

#include <QtTest>
#include <deque>

namespace {

// What the next backend made by ScriptedFactory will do.
struct Script {
    // Returned by prepare; when set, the recorder reports preparing the file as a failed start.
    std::optional<PlatformError> prepareError;
    // Value returned by start(), and whether a later stop() reports a finished recording.
    bool starts = true;
    // Fixed value that currentTime() reports, so a test can tell which backend the recorder is
    // asking.
    double time = 1.5;
};

struct BackendLog {
    QStringList calls;
    QList<RecorderSettings> settings;
};

class ScriptedBackend : public CaptureBackend {
public:
    ScriptedBackend(Script script, BackendLog &log, int id) : m_script(script), m_log(log), m_id(id)
    {}
    // Destruction is logged as drop, so tests can see when the recorder releases a backend
    // relative to its other calls.
    ~ScriptedBackend() override { m_log.calls << QStringLiteral("drop:%1").arg(m_id); }

    std::optional<PlatformError> prepare(const QString &file,
                                         const RecorderSettings &settings) override
    {
        // Only the file name is logged, so /tmp/output.wav and /tmp/../tmp/output.wav produce the
        // same entry.
        m_log.calls << QStringLiteral("prepare:%1:%2").arg(m_id).arg(QFileInfo(file).fileName());
        m_log.settings << settings;
        return m_script.prepareError;
    }
    bool start() override
    {
        m_log.calls << QStringLiteral("start:%1").arg(m_id);
        m_running = m_script.starts;
        return m_script.starts;
    }
    double currentTime() override { return m_script.time; }
    void stop() override
    {
        m_log.calls << QStringLiteral("stop:%1").arg(m_id);
        // finished(true) is emitted only if start succeeded, so stopping a backend that never ran
        // reports nothing.
        if (m_running)
            emit finished(true);
        m_running = false;
    }
    // Simulates a write failure during recording: the error is emitted before finished(false), and
    // the delegate must see them in that order.
    void failWriting(const std::optional<PlatformError> &error)
    {
        emit encodeError(error);
        emit finished(false);
    }

private:
    Script m_script;
    BackendLog &m_log;
    int m_id;
    bool m_running = false;
};

class ScriptedFactory : public CaptureBackendFactory {
public:
    // Consumed front first, one per create(); once the queue is empty, each backend gets a default
    // Script that prepares, starts and reports 1.5 seconds.
    std::deque<Script> scripts;
    BackendLog log;
    // The recorder owns each backend; these guarded pointers become null once their backend is
    // destroyed.
    QList<QPointer<ScriptedBackend>> made;

    std::unique_ptr<CaptureBackend> create() override
    {
        Script script;
        if (!scripts.empty()) {
            script = scripts.front();
            scripts.pop_front();
        }
        // Ids count from 1 in creation order, so the first backend logs as prepare:1, start:1 and
        // so on.
        auto backend = std::make_unique<ScriptedBackend>(script, log, made.size() + 1);
        made << backend.get();
        return backend;
    }
};

class LoggingDelegate : public RecorderDelegate {
public:
    QStringList events;
    void recordingFinished(bool success) override
    {
        // The bool is formatted as a number, so a successful finish logs finished:1 and a failed
        // one finished:0.
        events << QStringLiteral("finished:%1").arg(success);
    }
    void recordingEncodeError(const std::optional<PlatformError> &error) override
    {
        events
            << QStringLiteral("encodeError:%1").arg(error ? error->localizedDescription : "none");
    }
};

// Two errors with distinct descriptions, so describe() shows which one the recorder passed on.
const PlatformError sessionRefused{"AVAudioSessionErrorDomain", 560557684, "Session refused"};
const PlatformError fileRefused{"NSOSStatusErrorDomain", 1718449215, "Cannot create file"};

} // namespace

// Needed so std::optional<PlatformError> can be a QTest data column.
Q_DECLARE_METATYPE(std::optional<PlatformError>)

class TestRecorder : public QObject {
    Q_OBJECT

    // Runs the event loop until the recorder has answered.
    std::optional<AudioRecorder::StartError> start(AudioRecorder &recorder, const QString &file,
                                                   RecorderDelegate *delegate)
    {
        bool answered = false;
        std::optional<AudioRecorder::StartError> result;
        recorder.startRecording(file, delegate, [&](const auto &error) {
            answered = true;
            result = error;
        });
        // QTRY_VERIFY returns from the enclosing function on failure, which only compiles in a
        // function returning void, so it runs inside a lambda; on timeout the failure is recorded
        // and the empty result is returned.
        [&] { QTRY_VERIFY(answered); }();
        return result;
    }
    void stop(AudioRecorder &recorder)
    {
        bool answered = false;
        recorder.stopRecording([&] { answered = true; });
        QTRY_VERIFY(answered);
    }
    std::optional<double> time(AudioRecorder &recorder)
    {
        bool answered = false;
        std::optional<double> result;
        recorder.readRecordingTime([&](std::optional<double> seconds) {
            answered = true;
            result = seconds;
        });
        [&] { QTRY_VERIFY(answered); }();
        return result;
    }

private slots:
    void stopWhenIdleDoesNothing()
    {
        FakeAudioSession session;
        ScriptedFactory factory;
        AudioRecorder recorder(factory, session);
        // Stopping while idle still answers, but it creates no backend and leaves the session
        // untouched.
        stop(recorder);
        QVERIFY(factory.made.isEmpty());
        QVERIFY(session.calls.isEmpty());
        QCOMPARE(time(recorder), std::nullopt);
    }

    void startConfiguresSessionAndRecordsWithTheFixedSettings()
    {
        FakeAudioSession session;
        ScriptedFactory factory;
        LoggingDelegate delegate;
        ConsoleCapture console;
        AudioRecorder recorder(factory, session);

        QCOMPARE(start(recorder, "/tmp/a.wav", &delegate), std::nullopt);
        QCOMPARE(session.calls, QStringList{"category:playAndRecord"});
        QCOMPARE(session.lastOptions, 12);
        QCOMPARE(factory.log.settings.size(), 1);
        const RecorderSettings &settings = factory.log.settings.first();
        QCOMPARE(settings.formatId, 1819304813u);
        // The same format id, written as four characters packed with the first one in the high
        // byte.
        QCOMPARE(settings.formatId, quint32('l') << 24 | quint32('p') << 16 | 'c' << 8 | 'm');
        QCOMPARE(settings.sampleRate, 16000.0);
        QCOMPARE(settings.numberOfChannels, 1);
        QCOMPARE(settings.encoderQuality, 96);
        QCOMPARE(time(recorder), 1.5);

        stop(recorder);
        // The backend is stopped before it is released, and the delegate hears that stop as one
        // successful finish.
        QCOMPARE(factory.log.calls,
                 QStringList({"prepare:1:a.wav", "start:1", "stop:1", "drop:1"}));
        QCOMPARE(delegate.events, QStringList{"finished:1"});
        // After the stop no recording is current, so time reads as absent; a successful run prints
        // nothing to the console.
        QCOMPARE(time(recorder), std::nullopt);
        QVERIFY(console.lines().isEmpty());
    }

    void startFailures_data()
    {
        QTest::addColumn<std::optional<PlatformError>>("sessionError");
        QTest::addColumn<std::optional<PlatformError>>("prepareError");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("console");

        // The session is configured before any backend exists, so a refused session leaves the
        // backend log empty.
        QTest::newRow("session refuses")
            << std::optional(sessionRefused) << std::optional<PlatformError>() << true
            << "Session refused" << QStringList() << QStringList();
        // A failed prepare releases the backend without starting it.
        QTest::newRow("file cannot be created")
            << std::optional<PlatformError>() << std::optional(fileRefused) << true
            << "Cannot create file" << QStringList{"prepare:1:b.wav", "drop:1"} << QStringList();
        // Only a start() that returns false prints to the console, and that error has no platform
        // error behind it.
        QTest::newRow("capture does not start")
            << std::optional<PlatformError>() << std::optional<PlatformError>() << false
            << "Could not start recording" << QStringList{"prepare:1:b.wav", "start:1", "drop:1"}
            << QStringList{"Could not start recording"};
    }

    void startFailures()
    {
        QFETCH(std::optional<PlatformError>, sessionError);
        QFETCH(std::optional<PlatformError>, prepareError);
        QFETCH(bool, starts);
        QFETCH(QString, expected);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, console);

        FakeAudioSession session;
        session.categoryError = sessionError;
        ScriptedFactory factory;
        // Only prepareError and starts are set; time keeps its default.
        factory.scripts.push_back({prepareError, starts});
        LoggingDelegate delegate;
        ConsoleCapture capture;
        AudioRecorder recorder(factory, session);

        const auto error = start(recorder, "/tmp/b.wav", &delegate);
        QVERIFY(error.has_value());
        QCOMPARE(AudioRecorder::describe(*error), expected);
        // A platform error from the session or from prepare is passed on unchanged; with neither,
        // the error is the recorder's own couldNotStartRecording.
        if (sessionError || prepareError)
            QCOMPARE(std::get<PlatformError>(*error), sessionError ? *sessionError : *prepareError);
        else
            QCOMPARE(std::get<AudioRecorder::RecorderError>(*error),
                     AudioRecorder::RecorderError::couldNotStartRecording);
        QCOMPARE(factory.log.calls, calls);
        QCOMPARE(capture.lines(), console);
        // A failed start tells the delegate nothing and leaves no recording current.
        QVERIFY(delegate.events.isEmpty());
        QCOMPARE(time(recorder), std::nullopt);
    }

    void failedStartKeepsTheRunningRecording()
    {
        FakeAudioSession session;
        ScriptedFactory factory;
        // The first backend runs and reports 7.0; the second is scripted to fail start().
        factory.scripts = {Script{std::nullopt, true, 7.0}, Script{std::nullopt, false}};
        LoggingDelegate delegate;
        ConsoleCapture console;
        AudioRecorder recorder(factory, session);

        QCOMPARE(start(recorder, "/tmp/first.wav", &delegate), std::nullopt);
        QVERIFY(start(recorder, "/tmp/second.wav", &delegate).has_value());
        // Reading 7.0 shows the first backend is still current after the second start failed, and
        // it is stopped only by the explicit stop.
        QCOMPARE(time(recorder), 7.0);
        QVERIFY(!factory.log.calls.contains("stop:1"));
        stop(recorder);
        QVERIFY(factory.log.calls.contains("stop:1"));
    }

    // The older recording is stopped (its file completed) without telling the delegate, whose
    // isRecording now belongs to the new recording.
    void replacingStopsTheOlderRecordingSilently()
    {
        FakeAudioSession session;
        ScriptedFactory factory;
        factory.scripts = {Script{std::nullopt, true, 1.0}, Script{std::nullopt, true, 2.0}};
        LoggingDelegate first;
        LoggingDelegate second;
        AudioRecorder recorder(factory, session);

        QCOMPARE(start(recorder, "/tmp/first.wav", &first), std::nullopt);
        QCOMPARE(start(recorder, "/tmp/second.wav", &second), std::nullopt);
        // The new backend is prepared and started before the old one is stopped and released.
        QCOMPARE(factory.log.calls,
                 QStringList({"prepare:1:first.wav", "start:1", "prepare:2:second.wav", "start:2",
                              "stop:1", "drop:1"}));
        // The old backend emits finished(true) when stopped, yet the first delegate hears nothing.
        QVERIFY(first.events.isEmpty());
        QCOMPARE(time(recorder), 2.0);
        stop(recorder);
        QCOMPARE(second.events, QStringList{"finished:1"});
    }

    // Two recorders cannot write one file: the older one finishes before the file is reopened.
    void replacingIntoTheSameFileStopsFirst()
    {
        FakeAudioSession session;
        ScriptedFactory factory;
        LoggingDelegate delegate;
        AudioRecorder recorder(factory, session);

        QCOMPARE(start(recorder, "/tmp/output.wav", &delegate), std::nullopt);
        // The path text differs but names the same file, so stop:1 and drop:1 come before
        // prepare:2; with different files they come after start:2.
        QCOMPARE(start(recorder, "/tmp/../tmp/output.wav", &delegate), std::nullopt);
        QCOMPARE(factory.log.calls, QStringList({"prepare:1:output.wav", "start:1", "stop:1",
                                                 "drop:1", "prepare:2:output.wav", "start:2"}));
        // The shared delegate still hears nothing from the replaced recording.
        QVERIFY(delegate.events.isEmpty());
    }

    void operationsRunInCallOrderOnLaterTurns()
    {
        FakeAudioSession session;
        ScriptedFactory factory;
        LoggingDelegate delegate;
        AudioRecorder recorder(factory, session);
        QStringList order;
        const auto note = [&](const QString &step) {
            // Every callback must run on the application's main thread.
            QCOMPARE(QThread::currentThread(), qApp->thread());
            order << step;
        };

        recorder.readRecordingTime([&](auto t) { note(t ? "time" : "no time"); });
        recorder.startRecording("/tmp/c.wav", &delegate, [&](const auto &e) {
            note(e ? "start failed" : "started");
            // Queued behind the operations already waiting.
            recorder.readRecordingTime([&](auto t) { note(t ? "time" : "no time"); });
        });
        recorder.readRecordingTime([&](auto t) { note(t ? "time" : "no time"); });
        recorder.stopRecording([&] { note("stopped"); });
        // No callback runs inside the call that queued it.
        QVERIFY(order.isEmpty());
        // Trace: the first read runs before start, so no time; then start answers; the read queued
        // after startRecording sees the running recording; then stop answers; the read queued
        // inside the start callback runs last, after the stop, so again no time.
        QTRY_COMPARE(order, QStringList({"no time", "started", "time", "stopped", "no time"}));
    }

    void encodeErrorReachesTheDelegate_data()
    {
        QTest::addColumn<std::optional<PlatformError>>("error");
        QTest::addColumn<QString>("event");
        QTest::newRow("with error")
            << std::optional(fileRefused) << "encodeError:Cannot create file";
        QTest::newRow("without error") << std::optional<PlatformError>() << "encodeError:none";
    }

    void encodeErrorReachesTheDelegate()
    {
        QFETCH(std::optional<PlatformError>, error);
        QFETCH(QString, event);
        FakeAudioSession session;
        ScriptedFactory factory;
        LoggingDelegate delegate;
        AudioRecorder recorder(factory, session);
        QCOMPARE(start(recorder, "/tmp/d.wav", &delegate), std::nullopt);

        // The recorder still owns the backend here, so the guarded pointer is valid.
        factory.made.first()->failWriting(error);
        // The encode error reaches the delegate first, then the failed finish; an absent error
        // logs as none.
        QCOMPARE(delegate.events, QStringList({event, "finished:0"}));
    }
};

QTEST_GUILESS_MAIN(TestRecorder)
#include "test_recorder.moc"

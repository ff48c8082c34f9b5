#include "app/transcribecommand.h"

#include "app/commandline.h"
#include "audio/wavreader.h"
#include "core/whisperstate.h"
#include "platform/desktopplatform.h"
#include "services/relayconventions.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

QString minutesAndSeconds(double seconds)
{
    const int whole = int(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar(u'0'));
}

// Waits until no request of the state is in flight and the outcome is known, then lets the
// work those last replies queued (the note's append and save, its tags) run before returning.
class Completion : public QObject {
public:
    explicit Completion(WhisperState &state) : m_state(state)
    {
        connect(&state, &WhisperState::messageAppended, this, [this](int index) {
            m_noteId = m_state.messages().at(index).id;
            check();
        });
        connect(&state, &WhisperState::transcriptionFailed, this, [this](const QString &reason) {
            m_failure = reason;
            check();
        });
        connect(&state, &WhisperState::voiceSearchTextChanged, this, [this] {
            m_searched = true;
            check();
        });
        connect(&state, &WhisperState::requestsInFlightChanged, this, &Completion::check);
    }

    void wait()
    {
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        guard.start(std::chrono::minutes(10));
        check();
        m_loop.exec();
    }

    std::optional<QUuid> noteId() const { return m_noteId; }
    QString failure() const { return m_failure; }
    bool searched() const { return m_searched; }

private:
    bool settled() const
    {
        return m_state.requestsInFlight() == 0 && (m_noteId || !m_failure.isEmpty() || m_searched);
    }

    void check()
    {
        if (!settled() || m_checking)
            return;
        // Two more turns: replies queue their follow-up work (the append, the tags) on the turn
        // they arrive.
        m_checking = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_checking = false;
                        if (settled())
                            m_loop.quit();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    WhisperState &m_state;
    QEventLoop m_loop;
    std::optional<QUuid> m_noteId;
    QString m_failure;
    bool m_searched = false;
    bool m_checking = false;
};

} // namespace

int runTranscribeCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                         QTextStream &err)
{
    QStringList rest = arguments;
    const bool search = rest.removeAll(QStringLiteral("--search")) > 0;
    if (rest.size() != 1 || rest[0].startsWith(u'-')) {
        err << "Usage: talvio [--home DIR] [--relay URL] transcribe [--search] FILE.wav"
            << Qt::endl;
        return usageExitCode;
    }
    const QString source = rest[0];
    // Checked by what the file system says before the file is opened, copied or read: a FIFO
    // or a device would block or never end, and a file larger than the relay takes would be
    // copied and sent for nothing.
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists() || !sourceInfo.isFile()) {
        err << "Cannot transcribe " << source << ": "
            << (sourceInfo.exists() ? "not a regular file" : "no such file") << Qt::endl;
        return 1;
    }
    if (sourceInfo.size() > relay::uploadLimit) {
        err << "Cannot transcribe " << source << ": it is "
            << QString::number(double(sourceInfo.size()) / relay::mebibyte, 'f', 1)
            << " MiB; at most " << relay::uploadLimit / relay::mebibyte << " MiB is accepted"
            << Qt::endl;
        return 1;
    }
    WavInfo info;
    if (const auto problem = WavReader::inspect(source, &info)) {
        err << "Cannot transcribe " << source << ": " << problem->localizedDescription << Qt::endl;
        return 1;
    }
    if (info.seconds() > longestTranscribedSeconds) {
        err << "Cannot transcribe " << source << ": it is " << minutesAndSeconds(info.seconds())
            << " long; at most " << minutesAndSeconds(longestTranscribedSeconds) << " is accepted"
            << Qt::endl;
        return 1;
    }

    platform.playNothing();
    WhisperState state(platform.context());
    QCoreApplication::sendPostedEvents(&state, QEvent::MetaCall); // the stored notes
    state.setIsSearching(search);

    // Placed where a recording made now would be.
    QString error;
    const std::optional<QString> target = state.prepareRecordingFile(&error);
    if (!target || (QFile::exists(*target) && !QFile::remove(*target)) ||
        !QFile::copy(source, *target)) {
        err << "Cannot place the recording: " << (error.isEmpty() ? *target : error) << Qt::endl;
        return 1;
    }

    Completion completion(state);
    state.setVoiceSearchText(QString());
    state.transcribeRecording(*target);
    completion.wait();

    if (search && completion.searched() && !state.voiceSearchText().isEmpty()) {
        out << state.voiceSearchText() << Qt::endl;
        return 0;
    }
    if (completion.noteId()) {
        for (const Message &message : state.messages()) {
            if (message.id == *completion.noteId()) {
                out << QString::fromUtf8(encodeMessage(message)) << Qt::endl;
                return 0;
            }
        }
    }
    err << (completion.failure().isEmpty() ? QStringLiteral("No note was made.")
                                           : completion.failure())
        << Qt::endl;
    return 1;
}

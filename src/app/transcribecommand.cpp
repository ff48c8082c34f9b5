#include "app/transcribecommand.h"

#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "core/audioimport.h"
#include "core/whisperstate.h"
#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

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
        m_guard.setSingleShot(true);
        connect(&m_guard, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        keepWaiting();
        check();
        m_loop.exec();
    }

    // Work is still going on (a long file's next piece): the time allowed starts again.
    void keepWaiting() { m_guard.start(std::chrono::minutes(10)); }

    void fail(const QString &reason)
    {
        m_failure = reason;
        check();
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
    QTimer m_guard;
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
        err << "Usage: talvio [--home DIR] [--relay URL] transcribe [--search] FILE" << Qt::endl;
        return usageExitCode;
    }
    const QString source = rest[0];
    if (atomicfile::isNonRegular(source)) {
        err << "Cannot transcribe " << source << ": not a regular file" << Qt::endl;
        return 1;
    }

    platform.playNothing();
    WhisperState state(platform.context());
    QCoreApplication::sendPostedEvents(&state, QEvent::MetaCall); // the stored notes
    state.setIsSearching(search);

    // Decoded into the recording format where a recording made now would be, cut into pieces
    // of at most one recording when longer.
    AudioImport import(state, *platform.context().clock, source);

    // A note that could not be stored is printed all the same, but the command fails.
    bool notSaved = false;
    QObject::connect(&state, &WhisperState::notesNotSaved, [&notSaved] { notSaved = true; });
    Completion completion(state);
    QObject::connect(&import, &AudioImport::failed, &completion, &Completion::fail);
    QObject::connect(&import, &AudioImport::pieceStarted, &completion, [&](int index, int count) {
        completion.keepWaiting();
        if (count > 1)
            err << "piece " << index + 1 << " of " << count << Qt::endl;
    });
    state.setVoiceSearchText(QString());
    import.start();
    completion.wait();

    if (search && completion.searched() && !state.voiceSearchText().isEmpty()) {
        out << state.voiceSearchText() << Qt::endl;
        return 0;
    }
    if (completion.noteId()) {
        for (const Message &message : state.messages()) {
            if (message.id == *completion.noteId()) {
                out << QString::fromUtf8(encodeMessage(message)) << Qt::endl;
                return notSaved ? 1 : 0;
            }
        }
    }
    err << (completion.failure().isEmpty() ? QStringLiteral("No note was made.")
                                           : completion.failure())
        << Qt::endl;
    return 1;
}

#include "app/transcribecommand.h"

#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "app/requestcompletion.h"
#include "core/audioimport.h"
#include "core/whisperstate.h"
#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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
    // The stored notes are not read: adding one costs the same in a home of any size.
    WhisperState state(platform.context(), nullptr, WhisperState::NoteLoading::AppendOnly);
    state.setIsSearching(search);

    // Decoded into the recording format where a recording made now would be, cut into pieces
    // of at most one recording when longer. One that gives no note is kept pending (listed by
    // `notes pending`, sent again from its failed piece by `notes retry`); a file that could
    // not be decoded leaves nothing behind.
    AudioImport import(state, *platform.context().clock, source);

    // A note that could not be stored is printed all the same, but the command fails.
    bool notSaved = false;
    QObject::connect(&state, &WhisperState::notesNotSaved, [&notSaved] { notSaved = true; });
    RequestCompletion completion(state);
    QObject::connect(&import, &AudioImport::failed, &completion, &RequestCompletion::fail);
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
    const QString why =
        completion.failure().isEmpty() ? QStringLiteral("No note was made.") : completion.failure();
    // The reason stays the last line.
    if (!import.pendingId().isEmpty())
        err << "Kept pending as " << import.pendingId() << " (talvio notes retry "
            << import.pendingId() << ")" << Qt::endl;
    err << why << Qt::endl;
    return 1;
}

#include "app/transcribecommand.h"

#include "app/commandline.h"
#include "app/requestcompletion.h"
#include "audio/wavreader.h"
#include "core/whisperstate.h"
#include "platform/desktopplatform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

QString minutesAndSeconds(double seconds)
{
    const int whole = int(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar(u'0'));
}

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

    RequestCompletion completion(state);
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

// Speech output and playback: spoken replies, their kept copies, and the one shared player.
#include "core/whisperstate.h"
#include "platform/audioplayer.h"
#include "platform/audiosession.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/resources.h"
#include "services/azuretexttospeechapi.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
const QString speakingStyle = QStringLiteral("chat");
}

// Picks the voice from the language and the female-voice setting (the flag passed is its
// negation), marks a request as started, and hands the text to the synthesizer with the fixed chat
// style. When the synthesizer answers, requestEnded() runs first. The completion then gets the
// audio file's path on success, or nullopt after a printed and reported failure.
// leaveProcessingIfIdle() runs last in both cases.
void WhisperState::speak(const QString &text, const QString &languageName,
                         std::function<void(std::optional<QString>)> completion)
{
    const QString voice = languages::voiceName(languageName, !voiceFromFemale());
    console::print(voice);
    requestStarted();
    m_tts->synthesize(voice, text, speakingStyle,
                      [this, completion = std::move(completion)](const SynthesisResult &result) {
                          requestEnded();
                          if (!result.isSuccess()) {
                              console::print(QStringLiteral("Error: ") + describe(result.error()));
                              reportFailure(FailureKind::speechFailed, describe(result.error()));
                              completion(std::nullopt);
                              leaveProcessingIfIdle();
                              return;
                          }
                          console::print(QStringLiteral("Audio URL: ") +
                                         QUrl::fromLocalFile(result.filePath()).toString());
                          completion(result.filePath());
                          leaveProcessingIfIdle();
                      });
}

// With no audio, the note is made with recordingFile and nothing plays. When sound is archived,
// the note points at the kept copy instead: keptName, or the current UUID plus ".mp3" when
// keptName is empty, placed in the documents folder. Otherwise the note keeps recordingFile, and
// the synthesized file is only played.
void WhisperState::finishSpokenReply(const std::optional<QString> &audioFile,
                                     const QString &noteText, const QString &timestamp,
                                     const QString &recordingFile, bool afterInterpretation,
                                     const QString &keptName)
{
    if (!audioFile) {
        createMessage(noteText, timestamp, recordingFile, std::nullopt);
        return;
    }
    if (archiveSound()) {
        const QString name = keptName.isEmpty() ? m_currentUUID + QStringLiteral(".mp3") : keptName;
        const std::optional<QString> documents = m_context.folders->documents();
        const QString destination = documents ? QDir(*documents).filePath(name) : name;
        if (afterInterpretation)
            console::print(QStringLiteral("New file: ") +
                           QUrl::fromLocalFile(destination).toString());
        // A failed copy (or no documents folder: never a copy into the working directory) leaves
        // a note naming a missing file, which then reports when played.
        if (documents)
            QFile::copy(*audioFile, destination);
        createMessage(noteText, timestamp, destination, std::nullopt);
    } else {
        createMessage(noteText, timestamp, recordingFile, std::nullopt);
    }
    // After the note's own queued append, so the note exists before its audio starts.
    QMetaObject::invokeMethod(
        this, [this, file = *audioFile] { playNow(file); }, Qt::QueuedConnection);
}

// Stops and destroys any player, so that the next playFile builds a fresh one for its own file.
// The audio session is deactivated even when there was no player.
void WhisperState::stopAndDropPlayer()
{
    if (m_audioPlayer) {
        m_audioPlayer->stop();
        m_audioPlayer.reset();
    }
    m_context.audioSession->deactivate(); // errors ignored
}

// With no player, sets the session category to playback, activates the session and creates a
// player for file. The first of these three steps to fail returns its error and leaves
// m_audioPlayer empty. Because finished is connected as queued, onPlayerFinished runs on a later
// turn of the event loop.
std::optional<PlatformError> WhisperState::playFile(const QString &file)
{
    if (m_audioPlayer) {
        // Resumes a paused player or replays a finished one; the file argument is not used.
        m_audioPlayer->play();
        return std::nullopt;
    }
    if (auto error = m_context.audioSession->setCategory(AudioSession::Category::Playback))
        return error;
    if (auto error = m_context.audioSession->activate())
        return error;
    PlatformError error;
    std::unique_ptr<AudioPlayer> player = m_context.players->create(file, &error);
    if (!player)
        return error;
    m_audioPlayer = std::move(player);
    connect(m_audioPlayer.get(), &AudioPlayer::finished, this, &WhisperState::onPlayerFinished,
            Qt::QueuedConnection);
    m_audioPlayer->prepare();
    m_audioPlayer->play();
    return std::nullopt;
}

// Dropping the player first is what makes playFile open this file rather than resume the one
// already loaded.
void WhisperState::playNow(const QString &file)
{
    stopAndDropPlayer();
    if (const auto error = playFile(file))
        console::print(error->localizedDescription);
}

// Asking for another message stops the current one and clears the playing id before anything else,
// so even a message without audio stops other playback. A path the store cannot resolve is printed
// and ends the call.
void WhisperState::playMessageAudio(const Message &message)
{
    if (m_currentlyPlaying && *m_currentlyPlaying != message.id) {
        stopAndDropPlayer();
        setCurrentlyPlayingMessageID(std::nullopt);
    }
    if (message.audioFilename.isEmpty())
        return;
    QString error;
    const std::optional<QString> file = m_store.audioPath(message.audioFilename, &error);
    if (!file) {
        console::print(QStringLiteral("Error playing audio: ") + error);
        return;
    }
    // The same file is already loaded: a paused or finished player is resumed through playFile,
    // and a playing one is left alone, so asking again does not restart it.
    if (m_audioPlayer && m_audioPlayer->source() == *file) {
        if (!m_audioPlayer->isPlaying()) {
            if (const auto failure = playFile(*file))
                console::print(QStringLiteral("Error playing audio: ") +
                               failure->localizedDescription);
        }
        return;
    }
    stopAndDropPlayer();
    if (const auto failure = playFile(*file)) {
        console::print(QStringLiteral("Error playing audio: ") + failure->localizedDescription);
        return;
    }
    // The playing id is set only once playback has actually started.
    setCurrentlyPlayingMessageID(message.id);
}

// Only the first loaded message with a matching id is played; an id that matches no loaded message
// does nothing.
void WhisperState::playMessageAudio(const QString &messageId)
{
    const QUuid id = QUuid::fromString(messageId);
    for (const Message &message : m_messages) {
        if (message.id == id) {
            playMessageAudio(message);
            return;
        }
    }
}

// A resource that does not exist is ignored without a message; any playback error prints the same
// fixed text.
void WhisperState::playResourceSound(const QString &name, const QString &extension)
{
    const std::optional<QString> file = m_context.resources->file(name, extension);
    if (!file)
        return;
    stopAndDropPlayer();
    if (playFile(*file))
        console::print(QStringLiteral("Couldn't find the sound file"));
}

// The player is kept, so a later playFile or playMessageAudio resumes from the paused position.
void WhisperState::pauseAudio()
{
    if (m_audioPlayer && m_audioPlayer->isPlaying())
        m_audioPlayer->pause();
}

void WhisperState::onPlayerFinished(bool)
{
    // The player is kept: playing its note again replays it from the start.
    setCurrentlyPlayingMessageID(std::nullopt);
}

/*
 * Speech synthesis plus the single audio player shared by note recordings, spoken replies and
 * bundled sounds. synthesize picks a voice from the language and the stored gender setting and
 * passes the text to the speech client. Every play path calls stopAndDropPlayer and then playFile,
 * which prepares the audio session, creates one player and connects its end to a queued handler. A
 * reply's file is held in m_replyFile and deleted when it finishes or another sound replaces it.
 * m_players numbers each player, so a late finish from an older player leaves a newer reply's file
 * in place.
 */
#include "core/speechoutput.h"

#include "core/notelist.h"
#include "core/storedsettings.h"
#include "platform/audioplayer.h"
#include "platform/audiosession.h"
#include "platform/console.h"
#include "platform/resources.h"
#include "services/azuretexttospeechapi.h"

#include <QFile>
#include <utility>

namespace {
// Sent as the speaking style with every synthesis request.
const QString speakingStyle = QStringLiteral("chat");
}

SpeechOutput::SpeechOutput(const AppContext &context, QObject &turns,
                           const StoredSettings &settings, const NoteList &notes, QObject *parent)
    : QObject(parent), m_context(context), m_turns(turns), m_settings(settings), m_notes(notes),
      m_tts(
          std::make_unique<AzureTextToSpeechAPI>(*context.network, *context.folders, context.relay))
{}

SpeechOutput::~SpeechOutput()
{
    // The player is dropped before the reply file is removed, so the file goes only once no player
    // holds it.
    m_audioPlayer.reset();
    removeReply();
}

void SpeechOutput::synthesize(const QString &text, const QString &languageName,
                              std::function<void(const SynthesisResult &)> completion)
{
    // The stored flag is negated before being passed, so voiceName receives true when
    // voiceFromFemale is false.
    const QString voice = languages::voiceName(languageName, !m_settings.voiceFromFemale());
    console::print(voice);
    m_tts->synthesize(voice, text, speakingStyle, std::move(completion));
}

void SpeechOutput::setCurrentlyPlayingMessageID(const std::optional<QUuid> &id)
{
    // Emits only on a real change: setting the same id twice gives one signal.
    if (m_currentlyPlaying == id)
        return;
    m_currentlyPlaying = id;
    emit currentlyPlayingMessageIDChanged();
}

void SpeechOutput::stopAndDropPlayer()
{
    if (m_audioPlayer) {
        m_audioPlayer->stop();
        m_audioPlayer.reset();
    }
    // Runs even when there was no player, so any reply file is deleted by every stop.
    removeReply();
    m_context.audioSession->deactivate(); // errors ignored
}

std::optional<PlatformError> SpeechOutput::playFile(const QString &file)
{
    if (m_audioPlayer) {
        // Resumes a paused player or replays a finished one; the file argument is not used.
        m_audioPlayer->play();
        return std::nullopt;
    }
    // The session is set up before the player exists; if either step fails, that error is returned
    // and no player is made.
    if (auto error = m_context.audioSession->setCategory(AudioSession::Category::Playback))
        return error;
    if (auto error = m_context.audioSession->activate())
        return error;
    PlatformError error;
    std::unique_ptr<AudioPlayer> player = m_context.players->create(file, &error);
    if (!player)
        return error;
    m_audioPlayer = std::move(player);
    connect(
        m_audioPlayer.get(), &AudioPlayer::finished, &m_turns,
        [this, player = ++m_players](bool success) {
            onPlayerFinished(success);
            // A reply is played once; the end of an earlier player's sound, arriving late, is
            // not the end of the reply playing now.
            if (player == m_players)
                removeReply();
        },
        Qt::QueuedConnection);
    m_audioPlayer->prepare();
    m_audioPlayer->play();
    return std::nullopt;
}

void SpeechOutput::playNow(const QString &file)
{
    stopAndDropPlayer();
    if (const auto error = playFile(file))
        console::print(error->localizedDescription);
}

void SpeechOutput::playReply(const QString &file)
{
    // The stop comes before the new file is recorded, because stopAndDropPlayer deletes whatever
    // m_replyFile names; reversing the order would delete the new reply.
    stopAndDropPlayer();
    m_replyFile = file;
    if (const auto error = playFile(file)) {
        console::print(error->localizedDescription);
        // Nothing will play the file, so it is deleted at once.
        removeReply();
    }
}

void SpeechOutput::removeReply()
{
    // std::exchange empties m_replyFile before the removal, so a second call does nothing.
    if (!m_replyFile.isEmpty())
        QFile::remove(std::exchange(m_replyFile, QString()));
}

void SpeechOutput::playMessageAudio(const Message &message)
{
    // Another note is playing: it is stopped and unmarked first; the same note falls through and
    // may be resumed.
    if (m_currentlyPlaying && *m_currentlyPlaying != message.id) {
        stopAndDropPlayer();
        setCurrentlyPlayingMessageID(std::nullopt);
    }
    // A note without a recording stops here, after any other note was already stopped.
    if (message.audioFilename.isEmpty())
        return;
    QString error;
    const std::optional<QString> file = m_notes.audioPath(message.audioFilename, &error);
    if (!file) {
        console::print(QStringLiteral("Error playing audio: ") + error);
        return;
    }
    // The same file is already loaded: when it is not playing, playFile's early path resumes or
    // replays it instead of creating a new player.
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
    // The note is marked only once playback has started without error.
    setCurrentlyPlayingMessageID(message.id);
}

void SpeechOutput::playMessageAudio(const QString &messageId)
{
    // A string that does not parse becomes the null QUuid; when find returns nothing, nothing
    // plays.
    if (const std::optional<Message> message = m_notes.find(QUuid::fromString(messageId)))
        playMessageAudio(*message);
}

void SpeechOutput::playResourceSound(const QString &name, const QString &extension)
{
    // A missing resource is ignored silently and the current sound keeps playing.
    const std::optional<QString> file = m_context.resources->file(name, extension);
    if (!file)
        return;
    stopAndDropPlayer();
    // Every playFile error prints this same message, whatever its cause.
    if (playFile(*file))
        console::print(QStringLiteral("Couldn't find the sound file"));
}

void SpeechOutput::pauseAudio()
{
    if (m_audioPlayer && m_audioPlayer->isPlaying())
        m_audioPlayer->pause();
}

void SpeechOutput::onPlayerFinished(bool)
{
    // The player is kept: playing its note again replays it from the start.
    setCurrentlyPlayingMessageID(std::nullopt);
}

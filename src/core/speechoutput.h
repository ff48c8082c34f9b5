#pragma once

#include "core/appcontext.h"
#include "core/message.h"

#include <QObject>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class AudioPlayer;
class AzureTextToSpeechAPI;
class NoteList;
class StoredSettings;
class SynthesisResult;
struct PlatformError;

// Speech output and playback: the speech synthesis client and the one audio player shared by
// every sound the app plays (a note's recording, a spoken reply, a sample).
class SpeechOutput : public QObject {
    Q_OBJECT
public:
    SpeechOutput(const AppContext &context, QObject &turns, const StoredSettings &settings,
                 const NoteList &notes, QObject *parent = nullptr);
    ~SpeechOutput() override;

    // Synthesises text in the voice of that language and of the chosen gender.
    void synthesize(const QString &text, const QString &languageName,
                    std::function<void(const SynthesisResult &)> completion);

    std::optional<QUuid> currentlyPlayingMessageID() const { return m_currentlyPlaying; }
    void setCurrentlyPlayingMessageID(const std::optional<QUuid> &id);

    // Plays a file from its start, in place of whatever plays.
    void playNow(const QString &file);
    // Plays a synthesised reply (a file of the temporary folder) as playNow does, and removes the
    // file once it is no longer played: when it finished, or another sound took the player.
    void playReply(const QString &file);
    // Plays, or resumes, a note's kept audio and marks the note as playing.
    void playMessageAudio(const Message &message);
    void playMessageAudio(const QString &messageId);
    void playResourceSound(const QString &name, const QString &extension);
    // Pauses the player when it exists and is playing.
    void pauseAudio();
    void stopAndDropPlayer();
    AudioPlayer *audioPlayer() const { return m_audioPlayer.get(); }

signals:
    void currentlyPlayingMessageIDChanged();

private:
    std::optional<PlatformError> playFile(const QString &file);
    void onPlayerFinished(bool success);
    void removeReply();

    AppContext m_context;
    // Work left for a later turn of the main thread is posted to this object (the state
    // object), so that whoever owns the state can run its turns.
    QObject &m_turns;
    const StoredSettings &m_settings;
    const NoteList &m_notes;
    std::unique_ptr<AzureTextToSpeechAPI> m_tts;
    std::unique_ptr<AudioPlayer> m_audioPlayer;
    std::optional<QUuid> m_currentlyPlaying;
    QString m_replyFile;   // the reply being played, removed when it is done
    quint64 m_players = 0; // players made so far
};

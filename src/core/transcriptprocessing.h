#pragma once

#include "core/appcontext.h"
#include "core/message.h"
#include "core/processingmode.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class NoteList;
class OpenAIGPTAPI;
class PendingFlow;
class RequestActivity;
class SpeechOutput;
class StoredSettings;

// What a transcript becomes: the mode decides between a search text, a plain note, or a prompt
// to the chat model whose reply becomes the note (and, for translations, interpretations and
// answers, speech).
class TranscriptProcessing : public QObject {
    Q_OBJECT
public:
    TranscriptProcessing(const AppContext &context, QObject &turns, StoredSettings &settings,
                         NoteList &notes, SpeechOutput &speech, RequestActivity &activity,
                         PendingFlow &pending, QObject *parent = nullptr);
    ~TranscriptProcessing() override;

    bool isSearching() const { return m_isSearching; }
    void setIsSearching(bool value);
    QString voiceSearchText() const { return m_voiceSearchText; }
    void setVoiceSearchText(const QString &text);
    std::optional<QStringList> createdMessageHashtag() const { return m_createdMessageHashtag; }
    void setCreatedMessageHashtag(const std::optional<QStringList> &tags);
    QString currentUUID() const { return m_currentUUID; }
    ProcessingMode currentMode() const;

    // completion runs once for every non-empty transcript, right after the mode's work has
    // started. noteId, when not null, is the id the note will have (a kept recording's); when
    // the mode's chat request fails no note is made and noteNotMade says so.
    void processTranscript(const QString &original, const QString &timestamp,
                           const QString &recordingFile, std::function<void()> completion,
                           const QUuid &noteId = {});
    // A new note: the app leaves processing, and the user feels it.
    Message createMessage(const QString &text, const QString &timestamp, const QString &audioFile,
                          const std::optional<QStringList> &hashtags, const QUuid &id = {});
    // Synthesises text, counted as a request of the app; a failure is reported and gives
    // nullopt.
    void speak(const QString &text, const QString &languageName,
               std::function<void(std::optional<QString> audioFile)> completion);

signals:
    void isSearchingChanged();
    void voiceSearchTextChanged();
    void createdMessageHashtagChanged();
    void currentUUIDChanged();
    // The transcript given with noteId became no note: its chat request failed (detail why).
    void noteNotMade(const QUuid &noteId, const QString &detail);

private:
    // One transcription request: its cleaned transcript, timestamp and recording file, and the
    // id its note is to have (null: a fresh one).
    struct Request {
        QString cleaned;
        QString timestamp;
        QString recordingFile;
        QUuid noteId;
    };
    using Handler = void (TranscriptProcessing::*)(const QString &, const Request &);

    // failed runs after a failure has been reported.
    ProcessingMode modeWhile(bool searching) const;
    void sendPrompt(const QString &prompt, std::function<void(const QString &)> handler,
                    std::function<void(const QString &detail)> failed = {});
    Message createNote(const QString &text, const Request &request,
                       const std::optional<QStringList> &hashtags = std::nullopt,
                       const QString &audioFile = {});
    void generateHashtag(const QString &text, const QUuid &id);
    void handleTranslation(const QString &reply, const Request &request);
    void handleInterpretation(const QString &reply, const Request &request);
    void handlePolish(const QString &reply, const Request &request);
    void handlePolishWithHashtag(const QString &reply, const Request &request);
    void handleAnswer(const QString &reply, const Request &request);
    void handleHashtag(const QString &reply, const QUuid &id);
    // The translation and answer replies: the cleaned reply after the transcript, spoken in
    // languageName when sound is played or kept.
    void keepSpokenReply(const QString &reply, const QString &languageName, const Request &request);
    void speakReply(const QString &text, const QString &languageName, const QString &noteText,
                    const Request &request, bool afterInterpretation, const QString &keptName);
    // keptName: the ".mp3" name this reply's audio is kept under, chosen when its request was
    // handled (empty: currentUUID's), so overlapping replies never share a file.
    void finishSpokenReply(const std::optional<QString> &audioFile, const QString &noteText,
                           const Request &request, bool afterInterpretation,
                           const QString &keptName);
    void setCurrentUUID(const QString &uuid);

    AppContext m_context;
    // Work left for a later turn of the main thread is posted to this object (the state
    // object), so that whoever owns the state can run its turns.
    QObject &m_turns;
    StoredSettings &m_settings;
    NoteList &m_notes;
    SpeechOutput &m_speech;
    RequestActivity &m_activity;
    PendingFlow &m_pending;
    std::unique_ptr<OpenAIGPTAPI> m_gpt;
    bool m_isSearching = false;
    QString m_voiceSearchText;
    std::optional<QStringList> m_createdMessageHashtag;
    QString m_currentUUID;
};

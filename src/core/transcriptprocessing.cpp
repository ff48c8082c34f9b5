/*
 * Takes a finished transcript, cleans it, and picks a mode from the search flag and the settings.
 * The mode decides whether the transcript fills the voice search, becomes a plain note, or is sent
 * as a chat prompt whose handler makes the note. Translation, answer and interpretation replies
 * may be spoken through SpeechOutput. Their audio can be copied to the documents folder and named
 * by the note, and is played on a later turn after the note. Each request is bracketed by
 * RequestActivity's requestStarted and requestEnded, and leaveProcessingIfIdle lowers the
 * processing flag when no note came. A note for a kept recording carries the given id, and a chat
 * failure for it is reported through noteNotMade.
 */
#include "core/transcriptprocessing.h"

#include "audio/chinesescript.h"
#include "core/notelist.h"
#include "core/pendingflow.h"
#include "core/prompts.h"
#include "core/requestactivity.h"
#include "core/speechoutput.h"
#include "core/storedsettings.h"
#include "core/textprocessing.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/hapticmanager.h"
#include "services/openaigptapi.h"
#include "services/synthesisresult.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <memory>

TranscriptProcessing::TranscriptProcessing(const AppContext &context, QObject &turns,
                                           StoredSettings &settings, NoteList &notes,
                                           SpeechOutput &speech, RequestActivity &activity,
                                           PendingFlow &pending, QObject *parent)
    : QObject(parent), m_context(context), m_turns(turns), m_settings(settings), m_notes(notes),
      m_speech(speech), m_activity(activity), m_pending(pending),
      m_gpt(std::make_unique<OpenAIGPTAPI>(*context.network, context.relay))
{}

TranscriptProcessing::~TranscriptProcessing() = default;

// Each setter emits its change signal only when the value really differs.
void TranscriptProcessing::setIsSearching(bool value)
{
    if (m_isSearching == value)
        return;
    m_isSearching = value;
    emit isSearchingChanged();
}

void TranscriptProcessing::setVoiceSearchText(const QString &text)
{
    if (m_voiceSearchText == text)
        return;
    m_voiceSearchText = text;
    emit voiceSearchTextChanged();
}

void TranscriptProcessing::setCreatedMessageHashtag(const std::optional<QStringList> &tags)
{
    if (m_createdMessageHashtag == tags)
        return;
    m_createdMessageHashtag = tags;
    emit createdMessageHashtagChanged();
}

void TranscriptProcessing::setCurrentUUID(const QString &uuid)
{
    if (m_currentUUID == uuid)
        return;
    m_currentUUID = uuid;
    emit currentUUIDChanged();
}

ProcessingMode TranscriptProcessing::currentMode() const
{
    return modeWhile(m_isSearching);
}

// The same settings with a chosen search flag, so a kept recording can be routed as if not
// searching.
ProcessingMode TranscriptProcessing::modeWhile(bool searching) const
{
    return ProcessingModes::modeFor({.isSearching = searching,
                                     .answerMode = m_settings.answerMode(),
                                     .autoTranslate = m_settings.autoTranslate(),
                                     .voiceInterpretation = m_settings.voiceInterpretation(),
                                     .improveExpression = m_settings.improveExpression()});
}

// Every note passes through here: making it lowers the processing flag and gives a success haptic.
Message TranscriptProcessing::createMessage(const QString &text, const QString &timestamp,
                                            const QString &audioFile,
                                            const std::optional<QStringList> &hashtags,
                                            const QUuid &id)
{
    const Message message = m_notes.createMessage(text, timestamp, audioFile, hashtags, id);
    m_activity.setIsProcessing(false);
    m_context.haptics->notify(HapticManager::NotificationType::Success);
    return message;
}

void TranscriptProcessing::processTranscript(const QString &original, const QString &timestamp,
                                             const QString &recordingFile,
                                             std::function<void()> completion, const QUuid &noteId)
{
    console::print(original + QStringLiteral(" \n"));
    if (original.isEmpty()) {
        // No note will come of this request (the caller keeps the recording and says why).
        m_activity.leaveProcessingIfIdle();
        return;
    }
    // Kept by value in each reply handler, because processTranscript returns long before any reply
    // comes.
    const Request request{textprocessing::cleanTranscript(original), timestamp, recordingFile,
                          noteId};
    const prompts::Values values{languages::rawValue(m_settings.nativeLanguage()),
                                 languages::rawValue(m_settings.foreignLanguage()), request.cleaned,
                                 original, m_settings.improveExpression()};

    // Captures by reference, but is only called before processTranscript returns. The handler is a
    // member pointer, called on this object with the reply and the copied request.
    auto send = [&](prompts::Template which, Handler handler) {
        const QString prompt = prompts::build(which, values);
        console::print(prompt);
        sendPrompt(
            prompt,
            [this, handler, request](const QString &reply) { (this->*handler)(reply, request); },
            [this, noteId](const QString &detail) {
                // Only a kept recording's note is reported as not made; a fresh recording's chat
                // failure goes only through PendingFlow's report.
                if (!noteId.isNull())
                    emit noteNotMade(noteId, detail);
            });
    };

    // A kept recording becomes a note even while the window searches.
    switch (modeWhile(m_isSearching && noteId.isNull())) {
    // A search makes no note, so the flag is lowered here directly.
    case ProcessingMode::voiceSearch:
        setVoiceSearchText(request.cleaned);
        m_activity.setIsProcessing(false);
        break;
    case ProcessingMode::translation:
        send(prompts::Template::translation, &TranscriptProcessing::handleTranslation);
        break;
    case ProcessingMode::interpretation:
        send(prompts::Template::interpretation, &TranscriptProcessing::handleInterpretation);
        break;
    case ProcessingMode::polish:
        if (m_settings.noteHashTag())
            send(prompts::Template::polishWithHashtag,
                 &TranscriptProcessing::handlePolishWithHashtag);
        else
            send(prompts::Template::polish, &TranscriptProcessing::handlePolish);
        break;
    case ProcessingMode::answer:
        send(prompts::Template::answer, &TranscriptProcessing::handleAnswer);
        break;
    // The note is made at once from the cleaned text; its topic, if wanted, comes later.
    case ProcessingMode::plain: {
        const Message message = createNote(request.cleaned, request);
        m_notes.setCreatedMessageId(message.id);
        if (m_settings.noteHashTag()) {
            // Posted to a later turn of m_turns, so the topic request goes out after this call
            // returns.
            QMetaObject::invokeMethod(
                &m_turns,
                [this, text = request.cleaned, id = message.id] { generateHashtag(text, id); },
                Qt::QueuedConnection);
        }
        break;
    }
    }
    // Runs once the mode has been started, not when its reply arrives; an empty transcript
    // returned earlier and never calls it.
    if (completion)
        completion();
}

// An empty audioFile means the note names the recording itself.
Message TranscriptProcessing::createNote(const QString &text, const Request &request,
                                         const std::optional<QStringList> &hashtags,
                                         const QString &audioFile)
{
    return createMessage(text, request.timestamp,
                         audioFile.isEmpty() ? request.recordingFile : audioFile, hashtags,
                         request.noteId);
}

void TranscriptProcessing::sendPrompt(const QString &prompt,
                                      std::function<void(const QString &)> handler,
                                      std::function<void(const QString &)> failed)
{
    m_activity.requestStarted();
    // The completion runs after a failure too (with no reply): only a reply that came clears
    // an earlier chat failure's message.
    auto didFail = std::make_shared<bool>(false);
    m_gpt->requestCompletion(
        prompt, m_settings.model(),
        [this, handler, didFail](const QString &reply) {
            m_activity.requestEnded();
            if (!*didFail)
                m_pending.succeeded(FailureKind::chatFailed);
            handler(reply);
            // A reply that made no note (a topic, a failure) must not leave the flag up when it
            // was the last request out.
            m_activity.leaveProcessingIfIdle();
        },
        [this, failed, didFail](const RelayFailure &failure) {
            *didFail = true;
            // Records a chat failure with the relay's description and message; the failed callback
            // is optional, and generateHashtag gives none.
            m_pending.reportFailure(FailureKind::chatFailed, failure.description,
                                    failure.relayMessage);
            if (failed)
                failed(failure.description);
        });
}

// completion runs before leaveProcessingIfIdle, so a note made in it lowers the flag first.
void TranscriptProcessing::speak(const QString &text, const QString &languageName,
                                 std::function<void(std::optional<QString>)> completion)
{
    m_activity.requestStarted();
    m_speech.synthesize(
        text, languageName,
        [this, completion = std::move(completion)](const SynthesisResult &result) {
            m_activity.requestEnded();
            if (!result.isSuccess()) {
                console::print(QStringLiteral("Error: ") + describe(result.error()));
                // completion gets nullopt on failure, and finishSpokenReply then makes the note
                // without spoken audio.
                m_pending.reportFailure(FailureKind::speechFailed, describe(result.error()));
                completion(std::nullopt);
                m_activity.leaveProcessingIfIdle();
                return;
            }
            // A successful synthesis clears an earlier speech failure's report.
            m_pending.succeeded(FailureKind::speechFailed);
            console::print(QStringLiteral("Audio URL: ") +
                           QUrl::fromLocalFile(result.filePath()).toString());
            completion(result.filePath());
            m_activity.leaveProcessingIfIdle();
        });
}

void TranscriptProcessing::generateHashtag(const QString &text, const QUuid &id)
{
    // The topic prompt uses only the native language and the note's text.
    const QString prompt =
        prompts::build(prompts::Template::topic,
                       {languages::rawValue(m_settings.nativeLanguage()), {}, text, {}, false});
    console::print(prompt);
    sendPrompt(prompt, [this, id](const QString &reply) { handleHashtag(reply, id); });
}

void TranscriptProcessing::speakReply(const QString &text, const QString &languageName,
                                      const QString &noteText, const Request &request,
                                      bool afterInterpretation, const QString &keptName)
{
    if (text.isEmpty()) {
        // Synthesising nothing can only produce silence: keep the note as after a failed
        // synthesis, without a request.
        finishSpokenReply(std::nullopt, noteText, request, afterInterpretation, keptName);
        return;
    }
    speak(text, languageName,
          [this, noteText, request, afterInterpretation, keptName](std::optional<QString> audio) {
              finishSpokenReply(audio, noteText, request, afterInterpretation, keptName);
          });
}

void TranscriptProcessing::finishSpokenReply(const std::optional<QString> &audioFile,
                                             const QString &noteText, const Request &request,
                                             bool afterInterpretation, const QString &keptName)
{
    // No audio: the note keeps the recording as its file.
    if (!audioFile) {
        createNote(noteText, request);
        return;
    }
    if (m_settings.archiveSound()) {
        // keptName falls back to the current UUID with ".mp3".
        const QString name = keptName.isEmpty() ? m_currentUUID + QStringLiteral(".mp3") : keptName;
        const std::optional<QString> documents = m_context.folders->documents();
        // With no documents folder the destination is only the bare name, and no copy is made.
        const QString destination = documents ? QDir(*documents).filePath(name) : name;
        if (afterInterpretation)
            console::print(QStringLiteral("New file: ") +
                           QUrl::fromLocalFile(destination).toString());
        // A failed copy (or no documents folder: never a copy into the working directory) leaves
        // a note naming a missing file, which then reports when played.
        if (documents)
            QFile::copy(*audioFile, destination);
        // The note names the spoken reply, not the recording: it keeps the recording's choice.
        m_notes.carryClipboardChoice(request.recordingFile, destination);
        createNote(noteText, request, std::nullopt, destination);
    } else {
        createNote(noteText, request);
    }
    // After the note's own queued append, so the note exists before its audio starts.
    QMetaObject::invokeMethod(
        &m_turns, [this, file = *audioFile] { m_speech.playReply(file); }, Qt::QueuedConnection);
}

// A translation is voiced in the foreign language; handleAnswer below uses the native one.
void TranscriptProcessing::handleTranslation(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Translated: ") + reply);
    keepSpokenReply(reply, languages::rawValue(m_settings.foreignLanguage()), request);
}

void TranscriptProcessing::handleAnswer(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Answer: ") + reply);
    keepSpokenReply(reply, languages::rawValue(m_settings.nativeLanguage()), request);
}

void TranscriptProcessing::keepSpokenReply(const QString &reply, const QString &languageName,
                                           const Request &request)
{
    const QString answer = textprocessing::cleanReply(reply, *m_context.scripts);
    // The note holds the cleaned transcript, the separator and the cleaned reply, whether or not
    // it is spoken.
    const QString noteText = request.cleaned + replySeparator + answer;
    setCurrentUUID(uuidText(QUuid::createUuid()));
    // With neither playing nor archiving, the note is made at once, without a synthesis request.
    if (!m_settings.playSound() && !m_settings.archiveSound()) {
        createNote(noteText, request);
        return;
    }
    speakReply(answer, languageName, noteText, request, false,
               m_currentUUID + QStringLiteral(".mp3"));
}

void TranscriptProcessing::handleInterpretation(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Interpreted: ") + reply);
    const QString native = languages::rawValue(m_settings.nativeLanguage());
    QString voiceLanguage = languages::rawValue(m_settings.foreignLanguage());
    QString result = QStringLiteral("ERROR. Please check your language setting.");
    // Voicing switches to the native language only when the reply names it as the target, ignoring
    // case. The error text stays when the reply does not parse or has no translation.
    if (const auto parsed = textprocessing::parseInterpretation(reply)) {
        if (parsed->targetLanguageName && parsed->targetLanguageName->toLower() == native.toLower())
            voiceLanguage = native;
        if (parsed->translationResult)
            result = *parsed->translationResult;
    }
    const QString answer = textprocessing::cleanReply(result, *m_context.scripts);
    const QString noteText = request.cleaned + replySeparator + answer;
    if (!m_settings.playSound() && !m_settings.archiveSound()) {
        createNote(noteText, request);
        return;
    }
    // A fresh UUID names the audio file only when the reply will be synthesised.
    setCurrentUUID(uuidText(QUuid::createUuid()));
    speakReply(answer, voiceLanguage, noteText, request, true,
               m_currentUUID + QStringLiteral(".mp3"));
}

void TranscriptProcessing::handlePolish(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Improved JSON: ") + reply);
    const std::optional<QString> improved = textprocessing::parsePolish(reply);
    // A reply with no usable improvement still makes a note, holding only the cleaned transcript.
    if (!improved) {
        createNote(request.cleaned, request);
        return;
    }
    // The improvement is lowercased before clean-up.
    const QString answer = textprocessing::cleanReply(improved->toLower(), *m_context.scripts);
    createNote(request.cleaned + replySeparator + answer, request);
}

void TranscriptProcessing::handlePolishWithHashtag(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("PrettifyThenHashtagJSON: ") + reply);
    const auto parsed = textprocessing::parsePolishWithHashtag(reply);
    // An unparsable reply gives a note of the cleaned transcript with no tags.
    if (!parsed) {
        createNote(request.cleaned, request);
        return;
    }
    // No topic in the reply gives no tag rather than one empty tag.
    const QString topic = parsed->hashtag.value_or(QString());
    // Example: a topic of " " gives no tags; "a, b" gives the two tags "a" and " b", since
    // splitTags trims nothing.
    const std::optional<QStringList> tags =
        topic.trimmed().isEmpty() ? std::nullopt
                                  : std::optional<QStringList>(textprocessing::splitTags(
                                        m_context.scripts->convertChineseScript(topic)));
    const QString answer = textprocessing::cleanReply(
        parsed->improvedResult.value_or(QString()).toLower(), *m_context.scripts);
    createNote(request.cleaned + replySeparator + answer, request, tags);
}

void TranscriptProcessing::handleHashtag(const QString &reply, const QUuid &id)
{
    console::print(QStringLiteral("Hashtags: ") + reply);
    // A failed or empty topic reply adds no tag: an empty "#" would be stored and exported.
    if (reply.trimmed().isEmpty())
        return;
    const QStringList tags =
        textprocessing::splitTags(m_context.scripts->convertChineseScript(reply));
    // The window sees the tags now; they are added to the stored note on a later turn of m_turns.
    setCreatedMessageHashtag(tags);
    console::print(QStringLiteral("hashtags: ") + reply);
    QMetaObject::invokeMethod(
        &m_turns, [this, id, tags] { m_notes.applyHashtags(id, tags); }, Qt::QueuedConnection);
}

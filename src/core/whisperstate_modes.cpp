// What a transcript becomes: the mode decides between a search text, a plain note, or a prompt
// to the chat model whose reply becomes the note (and, for translations, interpretations and
// answers, speech).
#include "audio/chinesescript.h"
#include "core/prompts.h"
#include "core/textprocessing.h"
#include "core/whisperstate.h"
#include "platform/console.h"
#include "services/openaigptapi.h"

// Delegates to textprocessing; processTranscript uses the result as the text every mode works on,
// while the prompt values also carry the uncleaned original.
QString WhisperState::cleanTranscript(const QString &original)
{
    return textprocessing::cleanTranscript(original);
}

// Voice search, plain notes and an empty transcript finish within this call. Every other mode
// hands a prompt to sendPrompt, and the note is made later by the reply handler. So completion
// runs after the switch for any non-empty transcript, before a chat reply has arrived.
void WhisperState::processTranscript(const QString &original, const QString &timestamp,
                                     const QString &recordingFile, std::function<void()> completion)
{
    console::print(original + QStringLiteral(" \n"));
    // This is the only path that returns before completion, so an empty transcript never triggers
    // it.
    if (original.isEmpty()) {
        // No note will come of this request (the caller keeps the recording and says why).
        leaveProcessingIfIdle();
        return;
    }
    // The reply callback copies Request, because it runs after this call returns and the local
    // values are gone.
    const Request request{cleanTranscript(original), timestamp, recordingFile};
    const prompts::Values values{languages::rawValue(nativeLanguage()),
                                 languages::rawValue(foreignLanguage()), request.cleaned, original,
                                 improveExpression()};

    // send captures locals by reference and is called only within this function. The callback it
    // registers copies request and the member-function pointer instead.
    auto send = [&](prompts::Template which,
                    void (WhisperState::*handler)(const QString &, const Request &)) {
        const QString prompt = prompts::build(which, values);
        console::print(prompt);
        sendPrompt(prompt, [this, handler, request](const QString &reply) {
            (this->*handler)(reply, request);
        });
    };

    switch (currentMode()) {
    case ProcessingMode::voiceSearch:
        setVoiceSearchText(request.cleaned);
        setIsProcessing(false);
        break;
    case ProcessingMode::translation:
        send(prompts::Template::translation, &WhisperState::handleTranslation);
        break;
    case ProcessingMode::interpretation:
        send(prompts::Template::interpretation, &WhisperState::handleInterpretation);
        break;
    case ProcessingMode::polish:
        // With noteHashTag set, the polish prompt asks for the topic in the same reply, so no
        // separate topic request follows.
        if (noteHashTag())
            send(prompts::Template::polishWithHashtag, &WhisperState::handlePolishWithHashtag);
        else
            send(prompts::Template::polish, &WhisperState::handlePolish);
        break;
    case ProcessingMode::answer:
        send(prompts::Template::answer, &WhisperState::handleAnswer);
        break;
    // The note's text is the cleaned transcript itself, so no chat request is needed for it. With
    // hashtags on, a topic prompt is queued after createMessage's queued append, which puts the
    // note in the list before any tag can be applied to its id.
    case ProcessingMode::plain: {
        const Message message =
            createMessage(request.cleaned, timestamp, recordingFile, std::nullopt);
        // Set now so the id is readable at once; createMessage's queued append sets it again.
        setCreatedMessageId(message.id);
        if (noteHashTag()) {
            QMetaObject::invokeMethod(
                this,
                [this, text = request.cleaned, id = message.id] { generateHashtag(text, id); },
                Qt::QueuedConnection);
        }
        break;
    }
    }
    // For chat modes this runs while the request is still out, so it cannot depend on the note
    // existing.
    if (completion)
        completion();
}

// The in-flight count rises before the request. On success it falls before the handler runs, so a
// handler's own leaveProcessingIfIdle or createMessage sees the reduced count. The failure
// callback only reports.
void WhisperState::sendPrompt(const QString &prompt, std::function<void(const QString &)> handler)
{
    requestStarted();
    m_gpt->requestCompletion(
        prompt, model(),
        [this, handler](const QString &reply) {
            requestEnded();
            handler(reply);
            // A reply that made no note (a topic, a failure) must not leave the flag up when it
            // was the last request out.
            leaveProcessingIfIdle();
        },
        [this](const RelayFailure &failure) {
            reportFailure(FailureKind::chatFailed, failure.description, failure.relayMessage);
        });
}

// The topic prompt is built from the native language and the text alone; the foreign language and
// original are empty and improveExpression is false.
void WhisperState::generateHashtag(const QString &text, const QUuid &id)
{
    const QString prompt = prompts::build(
        prompts::Template::topic, {languages::rawValue(nativeLanguage()), {}, text, {}, false});
    console::print(prompt);
    sendPrompt(prompt, [this, id](const QString &reply) { handleHashtag(reply, id); });
}

// noteText and request are copied into the speech callback because synthesis finishes after this
// returns. An empty text finishes at once with no audio.
void WhisperState::speakReply(const QString &text, const QString &languageName,
                              const QString &noteText, const Request &request,
                              bool afterInterpretation, const QString &keptName)
{
    if (text.isEmpty()) {
        // Synthesising nothing can only produce silence: keep the note as after a failed
        // synthesis, without a request.
        finishSpokenReply(std::nullopt, noteText, request.timestamp, request.recordingFile,
                          afterInterpretation, keptName);
        return;
    }
    speak(text, languageName,
          [this, noteText, request, afterInterpretation, keptName](std::optional<QString> audio) {
              finishSpokenReply(audio, noteText, request.timestamp, request.recordingFile,
                                afterInterpretation, keptName);
          });
}

// Translations are voiced in the foreign language.
void WhisperState::handleTranslation(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Translated: ") + reply);
    keepSpokenReply(reply, languages::rawValue(foreignLanguage()), request);
}

// Answers are voiced in the native language.
void WhisperState::handleAnswer(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Answer: ") + reply);
    keepSpokenReply(reply, languages::rawValue(nativeLanguage()), request);
}

// The note text is the cleaned transcript, replySeparator, then the cleaned reply. A new current
// UUID is set before the sound check whether or not audio follows; it names the speech file
// "<uuid>.mp3". With neither playing nor archiving on, the note is made without speech.
void WhisperState::keepSpokenReply(const QString &reply, const QString &languageName,
                                   const Request &request)
{
    const QString answer = textprocessing::cleanReply(reply, *m_context.scripts);
    const QString noteText = request.cleaned + replySeparator + answer;
    setCurrentUUID(uuidText(QUuid::createUuid()));
    if (!playSound() && !archiveSound()) {
        createMessage(noteText, request.timestamp, request.recordingFile, std::nullopt);
        return;
    }
    speakReply(answer, languageName, noteText, request, false,
               m_currentUUID + QStringLiteral(".mp3"));
}

// The voice defaults to the foreign language. It switches to native when the parsed target
// language matches native ignoring case, so a reply naming "english" for native "English" is
// spoken in the native language. An unparseable reply, or one without a translation, puts the
// error text in the note.
void WhisperState::handleInterpretation(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Interpreted: ") + reply);
    const QString native = languages::rawValue(nativeLanguage());
    QString voiceLanguage = languages::rawValue(foreignLanguage());
    QString result = QStringLiteral("ERROR. Please check your language setting.");
    if (const auto parsed = textprocessing::parseInterpretation(reply)) {
        if (parsed->targetLanguageName && parsed->targetLanguageName->toLower() == native.toLower())
            voiceLanguage = native;
        if (parsed->translationResult)
            result = *parsed->translationResult;
    }
    const QString answer = textprocessing::cleanReply(result, *m_context.scripts);
    const QString noteText = request.cleaned + replySeparator + answer;
    if (!playSound() && !archiveSound()) {
        createMessage(noteText, request.timestamp, request.recordingFile, std::nullopt);
        return;
    }
    setCurrentUUID(uuidText(QUuid::createUuid()));
    speakReply(answer, voiceLanguage, noteText, request, true,
               m_currentUUID + QStringLiteral(".mp3"));
}

// If the reply can't be parsed, the note holds only the transcript. Otherwise the improved text is
// lowercased and cleaned before it is appended after the separator.
void WhisperState::handlePolish(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("Improved JSON: ") + reply);
    const std::optional<QString> improved = textprocessing::parsePolish(reply);
    if (!improved) {
        createMessage(request.cleaned, request.timestamp, request.recordingFile, std::nullopt);
        return;
    }
    const QString answer = textprocessing::cleanReply(improved->toLower(), *m_context.scripts);
    createMessage(request.cleaned + replySeparator + answer, request.timestamp,
                  request.recordingFile, std::nullopt);
}

// A parsed reply without an improved result still gives a note of transcript, separator and an
// empty answer.
void WhisperState::handlePolishWithHashtag(const QString &reply, const Request &request)
{
    console::print(QStringLiteral("PrettifyThenHashtagJSON: ") + reply);
    const auto parsed = textprocessing::parsePolishWithHashtag(reply);
    if (!parsed) {
        createMessage(request.cleaned, request.timestamp, request.recordingFile, std::nullopt);
        return;
    }
    // No topic in the reply gives no tag rather than one empty tag.
    const QString topic = parsed->hashtag.value_or(QString());
    const std::optional<QStringList> tags =
        topic.trimmed().isEmpty() ? std::nullopt
                                  : std::optional<QStringList>(textprocessing::splitTags(
                                        m_context.scripts->convertChineseScript(topic)));
    const QString answer = textprocessing::cleanReply(
        parsed->improvedResult.value_or(QString()).toLower(), *m_context.scripts);
    createMessage(request.cleaned + replySeparator + answer, request.timestamp,
                  request.recordingFile, tags);
}

// The tags are published as the created message's hashtags at once. They are applied to the stored
// note by id on a later turn, after the queued append of that note.
void WhisperState::handleHashtag(const QString &reply, const QUuid &id)
{
    console::print(QStringLiteral("Hashtags: ") + reply);
    // A failed or empty topic reply adds no tag: an empty "#" would be stored and exported.
    if (reply.trimmed().isEmpty())
        return;
    const QStringList tags =
        textprocessing::splitTags(m_context.scripts->convertChineseScript(reply));
    setCreatedMessageHashtag(tags);
    console::print(QStringLiteral("hashtags: ") + reply);
    QMetaObject::invokeMethod(
        this, [this, id, tags] { applyHashtags(id, tags); }, Qt::QueuedConnection);
}

// Paired with requestEnded; leaveProcessingIfIdle lowers isProcessing only when this count is back
// to zero.
void WhisperState::requestStarted()
{
    ++m_requestsInFlight;
    emit requestsInFlightChanged();
}

void WhisperState::requestEnded()
{
    --m_requestsInFlight;
    emit requestsInFlightChanged();
}

void WhisperState::leaveProcessingIfIdle()
{
    if (m_requestsInFlight == 0)
        setIsProcessing(false);
}

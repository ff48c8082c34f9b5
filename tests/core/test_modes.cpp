/*
 * Tests how WhisperState turns one transcript into a note under each mode, and what it sends and
 * prints along the way. `applyModes` sets the mode flags. `processTranscript` then gets the
 * transcript, a timestamp, an optional recording path and a completion callback. The FlowFixture
 * relay answers each request with a scripted reply keyed by service name, either a queued one or
 * the default. Each test then checks the recorded requests, the notes in `messages()` and the
 * captured console lines. `settle()` runs queued work, and `waitForNotes`/`waitForRequests` block
 * until asynchronous replies have arrived, so checks come after them.
 */
#include "core/prompts.h"
#include "core/textprocessing.h"
#include "expectedprompts.h"
#include "flowfixture.h"

#include <QRegularExpression>

namespace {

// The text that interpretation both speaks and stores when no usable result comes out of the
// reply. The interpretation rows compare the speech request body and the note against it.
const QString errorText = QStringLiteral("ERROR. Please check your language setting.");
// The transcript most rows feed in. Its brackets and trailing ideographic full stop make
// `cleanTranscript` give `cleaned`, which the first cleanTranscript row confirms.
const QString original = QStringLiteral("Hello (world)。");
const QString cleaned = QStringLiteral("Hello world");

// Modes by the settings that choose them.
void applyModes(WhisperState &state, const QStringList &modes)
{
    // Each setter gets true only when its key is in the list, so a call also turns off every mode
    // it does not name. Which of several set modes wins is decided by processTranscript, not here.
    state.setAutoTranslate(modes.contains("translate"));
    state.setVoiceInterpretation(modes.contains("interpret"));
    state.setImproveExpression(modes.contains("polish"));
    state.setNoteHashTag(modes.contains("hashtag"));
    state.setAnswerMode(modes.contains("answer"));
    state.setIsSearching(modes.contains("search"));
}

} // namespace

class TestModes : public QObject {
    Q_OBJECT
private slots:
    // The rows pin the cleaning rules: a bracket pair is dropped only when both ends are on one
    // line; each line is trimmed; one trailing comma or full stop, ASCII or full-width, is
    // removed; a final line feed goes.
    void cleanTranscript_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("brackets and full stop") << "Hello (world)。"
                                                << "Hello world";
        QTest::newRow("lines trimmed, comma") << "  first line \n\n second line ,"
                                              << "first line\nsecond line";
        // Matching is not greedy: "(a) and (b)" loses both pairs, giving "a and b" rather than "a)
        // and (b".
        QTest::newRow("shortest bracket") << "(a) and (b)"
                                          << "a and b";
        QTest::newRow("bracket across lines stays") << "(a\nb)"
                                                    << "(a\nb)";
        QTest::newRow("full-width comma") << "你好，"
                                          << "你好";
        // "done,," keeps one comma, so exactly one trailing mark is stripped, not a run of them.
        QTest::newRow("only one trailing mark") << "done,,"
                                                << "done,";
        QTest::newRow("trailing line feed") << "one\n"
                                            << "one";
        // A whitespace-only middle line is trimmed to empty but is still kept as a line, so "a\n
        // \nb" keeps both line breaks.
        QTest::newRow("blank line becomes empty line") << "a\n   \nb"
                                                       << "a\n\nb";
        QTest::newRow("empty") << ""
                               << "";
    }

    void cleanTranscript()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        // Static, so no fixture or settings are needed for these rows.
        QCOMPARE(WhisperState::cleanTranscript(input), output);
    }

    void promptsAreSentByteForByte_data()
    {
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<int>("expected"); // index into expectedPrompts
        // The rows fix precedence. Translate plus interpret gives the translate-only prompt (index
        // 0). Answer plus translate gives the answer prompt (5). Polish plus hashtag gives one
        // combined prompt (3) rather than two requests.
        QTest::newRow("translation") << QStringList{"translate"} << 0;
        QTest::newRow("translation, improving") << QStringList{"translate", "polish"} << 1;
        QTest::newRow("translation beats interpretation")
            << QStringList{"translate", "interpret"} << 0;
        QTest::newRow("interpretation") << QStringList{"interpret"} << 2;
        QTest::newRow("polish with topic") << QStringList{"polish", "hashtag"} << 3;
        QTest::newRow("polish") << QStringList{"polish"} << 4;
        QTest::newRow("answer") << QStringList{"answer", "translate"} << 5;
        QTest::newRow("topic") << QStringList{"hashtag"} << 6;
    }

    void promptsAreSentByteForByte()
    {
        QFETCH(QStringList, modes);
        QFETCH(int, expected);
        FlowFixture f;
        // Fixed language names make the prompt text deterministic, so it can be compared with the
        // stored expected bytes.
        f.platform.settings().setString("nativeLanguage", "Japanese");
        f.platform.settings().setString("foreignLanguage", "English");
        f.platform.settings().setBool("archiveSound", false);
        applyModes(*f.state, modes);
        f.relay.setDefaultReply(FlowFixture::chatReply("ok"));
        // No recording path and an empty callback: only the chat request is observed.
        f.state->processTranscript(original, "2026-12-13 18:00", {}, {});
        f.settle();
        // The prompt comes from the first recorded request, so this wait must pass before
        // `requests()[0]` is indexed.
        QVERIFY(f.relay.waitForRequests(1));
        const QString prompt = FlowFixture::promptOf(f.relay.requests()[0]);
        QCOMPARE(prompt, QString::fromUtf8(expectedPrompts[expected].text));
        QVERIFY(f.console.contains(prompt));
        // The first console line is the raw, uncleaned transcript followed by " \n". The
        // empty-transcript test shows the same line with nothing before it.
        QCOMPARE(f.console.lines().value(0), original + " \n");
        const QJsonObject body = QJsonDocument::fromJson(f.relay.requests()[0].body).object();
        QCOMPARE(body["model"].toString(), QStringLiteral("gpt-3.5-turbo"));
    }

    // Search set together with answer and translate still takes the search path, and it finishes
    // synchronously. The cleaned text goes to `voiceSearchText`, the processing flag clears and
    // the callback runs once before any waiting. No request is sent and no note is made.
    void searchWinsOverEveryMode()
    {
        FlowFixture f;
        applyModes(*f.state, {"search", "answer", "translate"});
        f.state->setIsProcessing(true);
        int completions = 0;
        f.state->processTranscript(original, "t", {}, [&] { ++completions; });
        QCOMPARE(f.state->voiceSearchText(), cleaned);
        QVERIFY(!f.state->isProcessing());
        QCOMPARE(completions, 1);
        // The 50 ms pause gives any asynchronous request a chance to be recorded before checking
        // that none was sent.
        QTest::qWait(50);
        QVERIFY(f.relay.requests().isEmpty());
        QVERIFY(f.state->messages().isEmpty());
    }

    // With an empty transcript, processing is cleared but the completion callback is never called.
    // The only console output is the bare " \n" line.
    void emptyTranscriptEndsSilentlyAndLeavesProcessing()
    {
        FlowFixture f;
        f.state->setIsProcessing(true);
        int completions = 0;
        f.state->processTranscript("", "t", {}, [&] { ++completions; });
        f.settle();
        QCOMPARE(completions, 0);
        QVERIFY(!f.state->isProcessing());
        QCOMPARE(f.console.lines(), QStringList{" \n"});
    }

    // Answer mode sends the raw transcript with "?" appended inside triple backticks, brackets and
    // trailing comma included. The note stores the cleaned question, then "-------", then the
    // reply with its outer quotes removed, while the console shows the reply still quoted.
    void answerPromptKeepsTheTranscriptUncleaned()
    {
        FlowFixture f;
        f.platform.settings().setBool("archiveSound", false);
        applyModes(*f.state, {"answer"});
        f.relay.setDefaultReply(FlowFixture::chatReply("\"It was a festival.\""));
        const QString raw = QStringLiteral("What was (Woodstock),");
        f.state->processTranscript(raw, "t", {}, {});
        QVERIFY(f.waitForNotes(1));
        QVERIFY(
            FlowFixture::promptOf(f.relay.requests()[0]).contains("```What was (Woodstock),?```"));
        QCOMPARE(f.state->messages()[0].text,
                 QStringLiteral("What was Woodstock-------It was a festival."));
        QVERIFY(f.console.contains("Answer: \"It was a festival.\""));
    }

    // A translation note is cleaned transcript + "-------" + processed reply. Code fences and end
    // quotes go, and the second row loses two closing quotes but keeps the inner one. Surrounding
    // spaces stay, traditional characters become their simplified forms, and status 500 leaves the
    // translation part empty.
    void translationReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("note");
        QTest::newRow("fences and quotes removed")
            << 200 << "```\"Hola mundo\"```" << cleaned + "-------Hola mundo";
        QTest::newRow("inner quotes kept")
            << 200 << "\"Say \"hi\"\"" << cleaned + "-------Say \"hi";
        QTest::newRow("spaces kept") << 200 << " Hola " << cleaned + "------- Hola ";
        QTest::newRow("traditional converted")
            << 200 << "我們今天下午去圖書館看書，然後一起吃晚飯。"
            << cleaned + "-------我们今天下午去图书馆看书，然后一起吃晚饭。";
        QTest::newRow("chat failure keeps the transcript")
            << 500 << "ignored" << cleaned + "-------";
    }

    void translationReplies()
    {
        QFETCH(int, status);
        QFETCH(QString, content);
        QFETCH(QString, note);
        FlowFixture f;
        f.platform.settings().setBool("archiveSound", false);
        applyModes(*f.state, {"translate"});
        // The status is overridden after building a normal chat body. The reply is queued for
        // "openai-gpt" rather than set as the default, so it answers one request.
        ScriptedReply reply = FlowFixture::chatReply(content);
        reply.status = status;
        f.relay.enqueue("openai-gpt", reply);
        f.state->processTranscript(original, "2026-12-13 18:00", {}, {});
        QVERIFY(f.waitForNotes(1));
        QCOMPARE(f.state->messages()[0].text, note);
        // The note keeps the timestamp passed to processTranscript, not the time the reply
        // arrived.
        QCOMPARE(f.state->messages()[0].timestamp, QStringLiteral("2026-12-13 18:00"));
        QVERIFY(f.console.anyStartsWith("Translated: "));
        QCOMPARE(f.requestsFor("azure-text2speech").size(), 0); // both sound settings off
        // A current UUID is set once the note exists.
        QVERIFY(!f.state->currentUUID().isEmpty());
    }

    // The speech voice follows the reply's target language, matched case-insensitively against
    // either configured language. Text around the JSON object is tolerated. When no object is
    // found, the error text is spoken in the foreign language's voice. A known target with a
    // missing result keeps the target's voice.
    void interpretationVoice_data()
    {
        QTest::addColumn<QString>("native");
        QTest::addColumn<QString>("foreign");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("result");
        const QString japaneseReply =
            R"({"inputLanguageName":"english","targetLanguageName":"japanese","translationResult":"こんにちは"})";
        QTest::newRow("target is N (lower case)")
            << "Japanese"
            << "English" << japaneseReply << "ja-JP-MayuNeural"
            << "こんにちは";
        QTest::newRow("target is F") << "English"
                                     << "Japanese" << japaneseReply << "ja-JP-MayuNeural"
                                     << "こんにちは";
        QTest::newRow("text around the JSON") << "Japanese"
                                              << "English"
                                              << "Sure! " + japaneseReply + " Done."
                                              << "ja-JP-MayuNeural"
                                              << "こんにちは";
        QTest::newRow("no JSON: error in F's voice") << "Japanese"
                                                     << "English"
                                                     << "no braces here"
                                                     << "en-US-JennyNeural" << errorText;
        QTest::newRow("braces reversed") << "Japanese"
                                         << "English"
                                         << "} oops {"
                                         << "en-US-JennyNeural" << errorText;
        QTest::newRow("missing result") << "Japanese"
                                        << "English"
                                        << R"({"targetLanguageName":"Japanese"})"
                                        << "ja-JP-MayuNeural" << errorText;
        // A non-string `translationResult` makes every member count as absent. The "Japanese"
        // target is then ignored too, and the foreign voice is used, unlike the "missing result"
        // row.
        QTest::newRow("number member: all absent")
            << "Japanese"
            << "English"
            << R"({"targetLanguageName":"Japanese","translationResult":5})"
            << "en-US-JennyNeural" << errorText;
    }

    void interpretationVoice()
    {
        QFETCH(QString, native);
        QFETCH(QString, foreign);
        QFETCH(QString, reply);
        QFETCH(QString, voice);
        QFETCH(QString, result);
        FlowFixture f;
        f.platform.settings().setString("nativeLanguage", native);
        f.platform.settings().setString("foreignLanguage", foreign);
        // With archiveSound on and a recording from `writeRecording()`, the flow logs "New file: "
        // and sends exactly one speech request, as checked below.
        f.platform.settings().setBool("archiveSound", true);
        applyModes(*f.state, {"interpret"});
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply(reply));
        f.relay.enqueue("azure-text2speech",
                        ScriptedReply::bytes(200, "ID3 mp3 bytes", "audio/mpeg"));
        f.state->processTranscript(original, "t", f.writeRecording(), {});
        QVERIFY(f.waitForNotes(1));
        const auto speech = f.requestsFor("azure-text2speech");
        QCOMPARE(speech.size(), 1);
        // The voice travels in the X-Voice-ID header, and the request body is exactly the text to
        // speak.
        QCOMPARE(QString::fromUtf8(speech[0].header("X-Voice-ID")), voice);
        QCOMPARE(QString::fromUtf8(speech[0].body), result);
        QCOMPARE(f.state->messages()[0].text, cleaned + "-------" + result);
        QVERIFY(f.console.anyStartsWith("New file: "));
        QVERIFY(f.console.anyStartsWith("Interpreted: "));
    }

    void polishReplies_data()
    {
        QTest::addColumn<bool>("withTopic");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QVariant>("tags"); // invalid: none
        // Polish lower-cases `improvedResult` ("Hello There." becomes "hello there."). Without
        // usable JSON the note is just the cleaned transcript, with no separator. With a topic,
        // `hashtag` is split on commas with no trimming and empty pieces kept. A missing topic
        // gives no tag at all.
        QTest::newRow("polish lower-cased")
            << false << R"({"languageName":"English","improvedResult":"Hello There."})"
            << cleaned + "-------hello there." << QVariant();
        QTest::newRow("polish without JSON") << false << "Hello There." << cleaned << QVariant();
        QTest::newRow("polish, number member")
            << false << R"({"improvedResult":"Hi","n":1})" << cleaned << QVariant();
        QTest::newRow("polish, unparsable") << false << "{not json}" << cleaned << QVariant();
        QTest::newRow("topic split, spaces kept")
            << true << R"({"improvedResult":"Hi.","hashtag":"Travel, Food"})"
            << cleaned + "-------hi." << QVariant(QStringList{"Travel", " Food"});
        // No topic gives no tag: an empty "#" would be stored and exported.
        QTest::newRow("topic absent: no tag")
            << true << R"({"improvedResult":"Hi."})" << cleaned + "-------hi." << QVariant();
        // With a topic, a number member makes all members absent, yet the note still gets the
        // separator with an empty result. Without a topic, the same reply gives the bare
        // transcript.
        QTest::newRow("topic, number member: all absent, no tag")
            << true << R"({"improvedResult":"Hi","n":1})" << cleaned + "-------" << QVariant();
        QTest::newRow("topic without JSON") << true << "nothing" << cleaned << QVariant();
        QTest::newRow("topic, empty pieces kept")
            << true << R"({"improvedResult":"x","hashtag":"a,,b,"})" << cleaned + "-------x"
            << QVariant(QStringList{"a", "", "b", ""});
    }

    void polishReplies()
    {
        QFETCH(bool, withTopic);
        QFETCH(QString, reply);
        QFETCH(QString, note);
        QFETCH(QVariant, tags);
        FlowFixture f;
        applyModes(*f.state, withTopic ? QStringList{"polish", "hashtag"} : QStringList{"polish"});
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply(reply));
        f.state->processTranscript(original, "t", {}, {});
        QVERIFY(f.waitForNotes(1));
        const Message &m = f.state->messages()[0];
        QCOMPARE(m.text, note);
        // Presence of tags must match the row's QVariant validity, and the lists are compared only
        // when tags are expected.
        QCOMPARE(m.hashtags.has_value(), tags.isValid());
        if (tags.isValid())
            QCOMPARE(*m.hashtags, tags.toStringList());
        QVERIFY(
            f.console.anyStartsWith(withTopic ? "PrettifyThenHashtagJSON: " : "Improved JSON: "));
        // The wait lets any stray second request arrive, so a count of one proves the topic came
        // in the same reply as the polish.
        QTest::qWait(20);
        QCOMPARE(f.relay.requests().size(), 1); // no speech, no topic request
    }

    // In hashtag-only mode the note is stored and the callback runs at once, before the chat
    // reply. The reply "Greeting,Hi" is split on its comma, first into `createdMessageHashtag`,
    // then onto the stored note after a settle. Both console spellings are logged.
    void plainNoteGetsItsTagsLater()
    {
        FlowFixture f;
        applyModes(*f.state, {"hashtag"});
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply("Greeting,Hi"));
        int completions = 0;
        f.state->processTranscript(original, "t", {}, [&] { ++completions; });
        QCOMPARE(completions, 1);
        QVERIFY(f.state->createdMessageId()); // set at once in plain mode
        f.settle();
        QCOMPARE(f.state->messages().size(), 1);
        QVERIFY(!f.state->messages()[0].hashtags);
        QTRY_COMPARE(f.state->createdMessageHashtag(),
                     std::optional<QStringList>({"Greeting", "Hi"}));
        f.settle();
        QCOMPARE(f.state->messages()[0].hashtags, std::optional<QStringList>({"Greeting", "Hi"}));
        QVERIFY(f.console.contains("Hashtags: Greeting,Hi"));
        QVERIFY(f.console.contains("hashtags: Greeting,Hi"));
    }

    // A failed topic reply adds no tag (an empty "#" would be stored and exported).
    void failedTopicReplyAddsNoTag()
    {
        FlowFixture f;
        applyModes(*f.state, {"hashtag"});
        // Status 500: the console still logs "Hashtags: " with nothing after it, but neither the
        // created-message tag nor the note gets a value.
        f.relay.enqueue("openai-gpt", ScriptedReply::json(500, "{}"));
        f.state->processTranscript(original, "t", {}, {});
        QTRY_VERIFY(f.console.contains("Hashtags: "));
        f.settle();
        QVERIFY(!f.state->createdMessageHashtag());
        QVERIFY(!f.state->messages()[0].hashtags);
    }

    // The first reply is delayed 300 ms, so the second transcript's note is stored first. Notes
    // are appended in reply order, yet each keeps the transcript, reply and timestamp of its own
    // request.
    void repliesOutOfOrderKeepTheirOwnRequests()
    {
        FlowFixture f;
        f.platform.settings().setBool("archiveSound", false);
        applyModes(*f.state, {"translate"});
        ScriptedReply slow = FlowFixture::chatReply("first");
        slow.delay = std::chrono::milliseconds(300);
        f.relay.enqueue("openai-gpt", slow);
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply("second"));
        f.state->processTranscript("one", "2026-12-13 10:00", {}, {});
        f.state->processTranscript("two", "2026-12-13 10:01", {}, {});
        QVERIFY(f.waitForNotes(2));
        QCOMPARE(f.state->messages()[0].text, QStringLiteral("two-------second"));
        QCOMPARE(f.state->messages()[0].timestamp, QStringLiteral("2026-12-13 10:01"));
        QCOMPARE(f.state->messages()[1].text, QStringLiteral("one-------first"));
    }
};

// Runs with a QCoreApplication and no GUI. The fixture's relay and timers still need its event
// loop.
QTEST_GUILESS_MAIN(TestModes)
#include "test_modes.moc"

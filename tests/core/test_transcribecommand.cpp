/*
 * Runs the headless command-line entry point against a fake relay and a temporary home directory
 * to check the transcribe command end to end. Each run builds a fresh DesktopPlatform over the
 * same home, so settings written by one run are seen by the next. Each run captures its exit
 * status, standard output and standard error. Tests queue relay replies in the order the command
 * sends its requests. They then check the printed JSON note, the stored notes, request bodies and
 * headers, the error text and request count for each failure, and how a long recording is cut into
 * pieces.
 */
#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "audio/audiofixtures.h"
#include "audio/wavreader.h"
#include "audio/wavwriter.h"
#include "core/message.h"
#include "sentaudio.h"
#include "support/fakerelay.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exit status of one command run, with its captured standard output and error text.
struct Result {
    int status;
    QString out;
    QString err;
};

// A successful transcription reply: a JSON object whose text field holds the transcript.
ScriptedReply transcript(const QString &text)
{
    return ScriptedReply::json(200, QJsonDocument(QJsonObject{{"text", text}}).toJson());
}

// A successful chat reply with one choice, whose assistant message carries the content.
ScriptedReply chat(const QString &content)
{
    const QJsonObject choice{{"index", 0},
                             {"message", QJsonObject{{"role", "assistant"}, {"content", content}}},
                             {"finish_reason", "stop"}};
    return ScriptedReply::json(
        200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson());
}

struct Fixture {
    // Writes input.wav in the default format with 32000 bytes of sample data, so every test has a
    // file to transcribe.
    Fixture() { WavWriter::writeFile(wav(), WavFormat{}, QByteArray(32000, '\x01')); }

    QString wav() const { return QDir(home.path()).filePath("input.wav"); }

    Result run(const QStringList &arguments)
    {
        // A new platform per run over the same home, pointed at the fake relay's URL, so state
        // persists only through files on disk.
        DesktopPlatform platform(DataRoot::underHome(home.path()), relay.url().toString());
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        // The parser expects a program name first, as in argv, so one is put before the arguments.
        const int status = runHeadlessCommand(parseCommandLine(QStringList{"talvio"} + arguments),
                                              platform, outStream, errStream);
        // The streams buffer their text, so they are flushed before the captured strings are
        // returned.
        outStream.flush();
        errStream.flush();
        return {status, out, err};
    }

    void set(const QString &key, const QString &value)
    {
        // Settings are changed through the command itself, and that command must succeed.
        QCOMPARE(run({"settings", "set", key, value}).status, 0);
    }

    QTemporaryDir home;
    FakeRelay relay;
};

// The length in seconds of the WAV recording a request's multipart body carries.
double secondsSent(const RecordedRequest &request)
{
    // Divides the number of samples found in the request by the fixture sample rate.
    return double(samplesSent(request)) / audiofixtures::rate;
}

QJsonObject noteOf(const Result &result)
{
    // Parses the printed note; output that is not a JSON object gives an empty object, so later
    // field checks fail.
    return QJsonDocument::fromJson(result.out.toUtf8()).object();
}

} // namespace

class TestTranscribeCommand : public QObject {
    Q_OBJECT
private slots:
    void plainNote()
    {
        Fixture f;
        f.relay.enqueue("openai-whisper", transcript("Buy milk (two litres),"));
        const Result r = f.run({"transcribe", f.wav()});
        QCOMPARE(r.status, 0);
        const QJsonObject note = noteOf(r);
        // The delivered text loses its brackets and trailing comma: "Buy milk (two litres),"
        // becomes "Buy milk two litres".
        QCOMPARE(note["text"].toString(), QStringLiteral("Buy milk two litres"));
        const QString audio = note["audioFilename"].toString();
        QVERIFY(audio.endsWith(".wav"));
        QVERIFY(QFile::exists(QDir(f.home.path()).filePath("Documents/" + audio)));
        // The multipart body carries the file's bytes unchanged.
        QFile input(f.wav());
        QVERIFY(input.open(QIODevice::ReadOnly));
        QVERIFY(f.relay.requests()[0].body.contains(input.readAll()));
        // Stored as printed.
        const Result list = f.run({"notes", "list", "--json"});
        // The first stored note, listed as JSON, must equal the note that was printed.
        QCOMPARE(QJsonDocument::fromJson(list.out.toUtf8()).array()[0].toObject(), note);
    }

    void spokenTranslationWaitsForEveryRequest()
    {
        Fixture f;
        f.set("autoTranslate", "true");
        f.relay.enqueue("openai-whisper", transcript("Where is the station"));
        f.relay.enqueue("openai-gpt", chat("¿Dónde está la estación?"));
        f.relay.enqueue("azure-text2speech", ScriptedReply::bytes(200, "ID3-mp3", "audio/mpeg"));
        // Spanish as the foreign language selects the Spanish voice checked in the synthesis
        // request's header.
        f.set("foreignLanguage", "Spanish");
        const Result r = f.run({"transcribe", f.wav()});
        QCOMPARE(r.status, 0);
        const QJsonObject note = noteOf(r);
        QCOMPARE(note["text"].toString(),
                 QStringLiteral("Where is the station-------¿Dónde está la estación?"));
        QVERIFY(note["audioFilename"].toString().endsWith(".mp3"));
        // Transcription, translation and synthesis all finish before the note is printed.
        QCOMPARE(f.relay.requests().size(), 3);
        QCOMPARE(f.relay.requests()[2].header("X-Voice-ID"), QByteArray("es-ES-LaiaNeural"));
    }

    void topicTagsArriveBeforePrinting()
    {
        Fixture f;
        f.set("noteHashTag", "true");
        f.relay.enqueue("openai-whisper", transcript("Book the flight to Rome"));
        ScriptedReply tags = chat("Travel");
        // The tag reply is delayed by 150 ms, and the command must still wait for it before
        // printing the note.
        tags.delay = std::chrono::milliseconds(150);
        f.relay.enqueue("openai-gpt", tags);
        const Result r = f.run({"transcribe", f.wav()});
        QCOMPARE(r.status, 0);
        QCOMPARE(noteOf(r)["hashtags"].toArray(), QJsonArray({"Travel"}));
    }

    // The answer prompt carries the transcript exactly as the relay delivered it, white space
    // and brackets included, while the note starts with the cleaned transcript.
    void answerPromptKeepsTheTranscriptAsDelivered_data()
    {
        QTest::addColumn<QString>("delivered");
        QTest::newRow("leading space") << QStringLiteral(" what time is it in Rome,");
        QTest::newRow("leading and trailing") << QStringLiteral("\t (what) time is it  ");
        QTest::newRow("plain") << QStringLiteral("what time is it");
    }
    void answerPromptKeepsTheTranscriptAsDelivered()
    {
        QFETCH(QString, delivered);
        Fixture f;
        f.set("answerMode", "true");
        f.set("archiveSound", "false");
        f.relay.enqueue("openai-whisper", transcript(delivered));
        f.relay.enqueue("openai-gpt", chat("Noon."));
        const Result r = f.run({"transcribe", f.wav()});
        QCOMPARE(r.status, 0);
        QCOMPARE(f.relay.requests().size(), 2);
        const QJsonObject chatRequest =
            QJsonDocument::fromJson(f.relay.requests()[1].body).object();
        const QString prompt =
            chatRequest["messages"].toArray().last().toObject()["content"].toString();
        // The delivered text is kept unchanged, with a question mark added inside triple
        // backticks; for example, "in Rome," becomes "in Rome,?".
        QVERIFY2(prompt.contains("```" + delivered + "?```"), qPrintable(prompt));
        QVERIFY(noteOf(r)["text"].toString().endsWith("-------Noon."));
    }

    void voiceSearchPrintsTheSearchText()
    {
        Fixture f;
        f.relay.enqueue("openai-whisper", transcript("groceries (list)"));
        const Result r = f.run({"transcribe", "--search", f.wav()});
        QCOMPARE(r.status, 0);
        // A voice search prints only the cleaned text and stores no note.
        QCOMPARE(r.out, QStringLiteral("groceries list\n"));
        QCOMPARE(f.run({"notes", "list", "--json"}).out, QStringLiteral("[]\n"));
    }

    void noNote_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        // The number of relay requests sent before the failure; the cap, a corrupt file, non-audio
        // text and a missing file fail before any request.
        QTest::addColumn<int>("requests");
        QTest::newRow("cap reached") << "cap"
                                     << "monthly limit" << 0;
        QTest::newRow("transcription failed") << "fail"
                                              << "Transcription failed" << 1;
        QTest::newRow("empty transcript") << "empty"
                                          << "The transcript is empty." << 1;
        QTest::newRow("corrupt file") << "corrupt"
                                      << "Cannot transcribe" << 0;
        QTest::newRow("not audio") << "text"
                                   << "Cannot transcribe" << 0;
        QTest::newRow("second piece failed") << "piece"
                                             << "Transcription failed (piece 2 of 3)" << 2;
        QTest::newRow("missing file") << "missing"
                                      << "Cannot transcribe" << 0;
    }

    void noNote()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(int, requests);
        Fixture f;
        QString file = f.wav();
        if (setup == "cap") {
            // Marks the current month as already used 1000 times, which reaches the monthly limit.
            f.set("LastUsedMonth", QDate::currentDate().toString("yyyy/MM"));
            f.set("useCountThisMonth", "1000");
        } else if (setup == "fail") {
            f.relay.enqueue("openai-whisper", ScriptedReply::json(500, R"({"error":"x"})"));
        } else if (setup == "empty") {
            f.relay.enqueue("openai-whisper", transcript(""));
        } else if (setup == "corrupt") {
            QFile bad(file);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            // A RIFF header with too little valid data to be read as a recording.
            bad.write("RIFF\x10\x00\x00\x00WAVEjunk");
        } else if (setup == "text") {
            QFile bad(file);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("Shopping list: milk, bread\n");
        } else if (setup == "piece") {
            // 400 s of sound with no quiet stretches is cut into three pieces; the second piece
            // fails, so the third is never sent.
            QVERIFY(audiofixtures::writeWav(file, audiofixtures::soundWithQuiet(400, {})));
            f.relay.enqueue("openai-whisper", transcript("first"));
            f.relay.enqueue("openai-whisper", ScriptedReply::json(500, R"({"error":"x"})"));
        } else {
            // A path inside the home that was never written.
            file = QDir(f.home.path()).filePath("nothing.wav");
        }
        const Result r = f.run({"transcribe", file});
        // Every failure here exits with 1, prints nothing on standard output, and explains the
        // failure on standard error.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(f.relay.requests().size(), requests);
    }

    // A long mp3 goes out as pieces cut in its quiet moments; their texts make one note.
    void longFileInPieces_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("note");
        QTest::newRow("spaced") << QStringList{"Welcome to the lecture.", " ", "Thank you."}
                                << "Welcome to the lecture. Thank you.";
        // Pieces joined with no space between Chinese texts; a whitespace-only piece in the row
        // above gives just one space.
        QTest::newRow("chinese") << QStringList{"我们今天", "讨论天气", "谢谢"}
                                 << "我们今天讨论天气谢谢";
        QTest::newRow("japanese") << QStringList{"こんにちは。", "今日は", "Talvioです"}
                                  << "こんにちは。今日は Talvioです";
    }
    void longFileInPieces()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, note);
        Fixture f;
        const QString wav = QDir(f.home.path()).filePath("lecture.wav");
        QVERIFY(audiofixtures::writeWav(
            wav, audiofixtures::soundWithQuiet(400, {{150, 1}, {170, 2}, {330, 1}})));
        const QString mp3 = QDir(f.home.path()).filePath("lecture.mp3");
        // Needs the lame encoder installed to make the mp3 at 64 kbit/s.
        QVERIFY(audiofixtures::run("lame", {"--quiet", "-b", "64", wav, mp3}));
        for (const QString &text : texts)
            f.relay.enqueue("openai-whisper", transcript(text));

        const Result r = f.run({"transcribe", mp3});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(noteOf(r)["text"].toString(), note);
        // Progress for each piece goes to standard error.
        QVERIFY(r.err.contains("piece 1 of 3\n"));
        QVERIFY(r.err.contains("piece 3 of 3\n"));
        QCOMPARE(f.relay.requests().size(), 3);
        // Cut in the middle of the longest quiet stretch before each three minutes (mp3 adds a
        // few milliseconds of its own at the start).
        const QList<double> expected{171, 159.5, 69.5};
        double total = 0;
        for (int i = 0; i < 3; ++i) {
            const double seconds = secondsSent(f.relay.requests()[i]);
            QVERIFY2(qAbs(seconds - expected[i]) < 0.1, qPrintable(QString::number(seconds)));
            total += seconds;
        }
        QVERIFY(qAbs(total - 400) < 0.1);
        // The note keeps the whole recording.
        WavInfo info;
        QVERIFY(!WavReader::inspect(
            QDir(f.home.path()).filePath("Documents/" + noteOf(r)["audioFilename"].toString()),
            &info));
        // The stored audio lasts as long as all the pieces sent, within 10 ms.
        QVERIFY(qAbs(info.seconds() - total) < 0.01);
    }

    void usage()
    {
        Fixture f;
        // Usage errors, with no file or with two files, exit with 2 rather than the failure code
        // 1.
        QCOMPARE(f.run({"transcribe"}).status, 2);
        QCOMPARE(f.run({"transcribe", "a.wav", "b.wav"}).status, 2);
    }
};

QTEST_GUILESS_MAIN(TestTranscribeCommand)
#include "test_transcribecommand.moc"

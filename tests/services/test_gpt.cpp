/*
 * Tests the chat completion client against a fake relay: the JSON body it sends, which reply
 * statuses it accepts, which choice's content it returns, and how it handles replies with no
 * choices, replies it cannot decode and transport failures. Fixture builds the relay, the
 * transport and the client in that order. Each test scripts a reply, calls request and then
 * expectOneReply. In every failing case the callback gets exactly one empty string and the console
 * gets exactly one line starting with "Error: ".
 */
#include "relaytestsupport.h"
#include "services/openaigptapi.h"
#include "services/relaytransport.h"
#include "support/consolecapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The exact line for absent, null or empty choices. undecodableReplies requires its error line to
// differ from this one, so the two failure paths stay apart.
const QString choicesMissing = "Error: choices key not found in the response.";

// Splices content in as raw JSON, unquoted, so callers pass a quoted string such as R"("Fine.")"
// or a bare token such as null or 42. For example, choice(R"("x")", 1) yields
// {"index":1,"message":{"role":"assistant","content":"x"},"finish_reason":"stop"}.
QByteArray choice(const QByteArray &content, int index = 0)
{
    return R"({"index":)" + QByteArray::number(index) +
           R"(,"message":{"role":"assistant","content":)" + content +
           R"(},"finish_reason":"stop"})";
}

// Wraps raw choices array text in a full completion object whose extra id, object and usage
// members the client has to tolerate.
QByteArray withChoices(const QByteArray &choices)
{
    return R"({"id":"chatcmpl-1","object":"chat.completion","choices":)" + choices +
           R"(,"usage":{"total_tokens":9}})";
}

class Fixture {
public:
    // The timeout reaches the client through settingsFor; transportFailures passes 300 ms so the
    // silent case ends quickly.
    explicit Fixture(std::chrono::milliseconds timeout = relay::defaultTransferTimeout)
        : client(network, settingsFor(relay, timeout))
    {}

    // The lambda captures replies by reference, so the caller's list must outlive the callback;
    // each test waits for the reply inside that list's scope.
    void request(QStringList &replies, const QString &prompt = "Hi",
                 GPTModel model = GPTModel::gpt3_5Turbo)
    {
        client.requestCompletion(prompt, model,
                                 [&replies](const QString &reply) { replies << reply; });
    }

    // The declaration order is the construction order: relay and network must exist before
    // client's initializer reads them.
    FakeRelay relay;
    RelayTransport network;
    OpenAIGPTAPI client;
};

} // namespace

class TestGpt : public QObject {
    Q_OBJECT
private slots:
    // Clears captured lines before each data row, so exact comparisons see only that row's output.
    void init() { m_console.clear(); }
    void requestBody_data();
    void requestBody();
    void statusRule_data();
    void statusRule();
    void firstChoiceContent_data();
    void firstChoiceContent();
    void noChoices_data();
    void noChoices();
    void undecodableReplies_data();
    void undecodableReplies();
    void transportFailures_data();
    void transportFailures();
    void twoRequestsInFlight();

private:
    // Waits for the one reply and checks that no second one follows.
    static void expectOneReply(const QStringList &replies);
    ConsoleCapture m_console;
};

void TestGpt::expectOneReply(const QStringList &replies)
{
    // Waits for the first callback, gives a duplicate 100 ms to show up, then checks that the
    // count is still 1.
    QTRY_COMPARE(replies.size(), 1);
    settle();
    QCOMPARE(replies.size(), 1);
}

void TestGpt::requestBody_data()
{
    QTest::addColumn<GPTModel>("model");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("gpt-3.5-turbo") << GPTModel::gpt3_5Turbo << "gpt-3.5-turbo"
                                   << "Hello";
    QTest::newRow("gpt-4") << GPTModel::gpt4 << "gpt-4"
                           << "Hello";
    // Quote, backslash, newline, tab, CJK, accented and U+2028 characters must be escaped so the
    // body stays one-line JSON and decodes back to the same prompt.
    QTest::newRow("characters to escape")
        << GPTModel::gpt4 << "gpt-4"
        << QString::fromUtf8("Say \"hi\" \\ back\nthen\ttab 你好 émigré \u2028 end");
    QTest::newRow("empty prompt") << GPTModel::gpt3_5Turbo << "gpt-3.5-turbo"
                                  << "";
}

void TestGpt::requestBody()
{
    QFETCH(GPTModel, model);
    QFETCH(QString, modelName);
    QFETCH(QString, prompt);

    Fixture fixture;
    QStringList replies;
    fixture.request(replies, prompt, model);
    // No reply is scripted, because only the recorded body is inspected.
    QVERIFY(fixture.relay.waitForRequests(1));

    const QByteArray body = fixture.relay.requests().first().body;
    // Requires compact JSON. A raw newline can only appear if the prompt's newline was left
    // unescaped.
    QVERIFY2(!body.contains('\n') && !body.contains(": ") && !body.contains(", "), body);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(body, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // QJsonObject::keys returns sorted keys, so this checks the exact key set rather than the
    // order on the wire.
    QCOMPARE(object.keys(), (QStringList{"messages", "model", "temperature"}));
    QCOMPARE(object.value("model").toString(), modelName);
    QVERIFY(object.value("temperature").isDouble());
    QCOMPARE(object.value("temperature").toDouble(), 0.1);
    // Checks the literal text as well, so the number must be written as 0.1 and not as a longer
    // decimal expansion.
    QVERIFY(body.contains(R"("temperature":0.1)"));
    const QJsonArray messages = object.value("messages").toArray();
    QCOMPARE(messages.size(), 1);
    const QJsonObject message = messages.first().toObject();
    QCOMPARE(message.keys(), (QStringList{"content", "role"}));
    QCOMPARE(message.value("role").toString(), "user");
    QVERIFY(message.value("content").isString());
    QCOMPARE(message.value("content").toString(), prompt);
}

// Only exactly 200 is accepted; other 2xx codes such as 201, 204 and 299 count as bad responses.
void TestGpt::statusRule_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("200") << 200 << true;
    QTest::newRow("201") << 201 << false;
    QTest::newRow("204") << 204 << false;
    QTest::newRow("299") << 299 << false;
    QTest::newRow("400") << 400 << false;
    QTest::newRow("429") << 429 << false;
    QTest::newRow("500") << 500 << false;
}

void TestGpt::statusRule()
{
    QFETCH(int, status);
    QFETCH(bool, accepted);

    Fixture fixture;
    // A well-formed body every time: only the status decides.
    fixture.relay.enqueue(
        ScriptedReply::json(status, withChoices("[" + choice(R"("Fine.")") + "]")));
    QStringList replies;
    fixture.request(replies);
    expectOneReply(replies);

    if (accepted) {
        QCOMPARE(replies.first(), "Fine.");
        QVERIFY(!m_console.anyStartsWith("Error"));
    } else {
        // A rejected status yields an empty reply and a single fixed line, even though the body is
        // valid.
        QCOMPARE(replies.first(), QString());
        QCOMPARE(m_console.lines(), QStringList{"Error: Bad server response."});
    }
}

void TestGpt::firstChoiceContent_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reply");

    QTest::newRow("one choice") << withChoices("[" + choice(R"("Hola.")") + "]") << "Hola.";
    QTest::newRow("two choices give the first")
        << withChoices("[" + choice(R"("first")") + "," + choice(R"("second")", 1) + "]")
        << "first";
    // The choice at index 1 comes first in the array and is the one returned, so array position
    // decides and the index member is ignored.
    QTest::newRow("position wins over index")
        << withChoices("[" + choice(R"("at zero")", 1) + "," + choice(R"("index zero")", 0) + "]")
        << "at zero";
    // The decoded content is returned untrimmed, including the leading spaces and the unescaped
    // quotes.
    QTest::newRow("leading spaces and quotes kept")
        << withChoices("[" + choice(R"("  \"quoted\" ")") + "]") << "  \"quoted\" ";
    QTest::newRow("empty content") << withChoices("[" + choice(R"("")") + "]") << "";
    // This body has no id or usage, finish_reason is "length", and logprobs and refusal are
    // present; none of these cause rejection.
    QTest::newRow("extra members ignored")
        << QByteArray(R"({"choices":[{"index":0,"logprobs":null,"finish_reason":"length",)"
                      R"("message":{"role":"assistant","content":"ok","refusal":null}}]})")
        << "ok";
}

void TestGpt::firstChoiceContent()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, reply);

    Fixture fixture;
    fixture.relay.enqueue(ScriptedReply::json(200, body));
    QStringList replies;
    fixture.request(replies);
    expectOneReply(replies);

    QCOMPARE(replies.first(), reply);
    // Success writes nothing at all to the console.
    QVERIFY(m_console.lines().isEmpty());
}

void TestGpt::noChoices_data()
{
    QTest::addColumn<QByteArray>("body");
    // Each of these rows counts as missing choices. A provider error object has no choices either,
    // so its message is not surfaced.
    QTest::newRow("absent") << QByteArray(R"({"id":"x"})");
    QTest::newRow("null") << QByteArray(R"({"choices":null})");
    QTest::newRow("empty") << QByteArray(R"({"choices":[]})");
    QTest::newRow("provider error object")
        << QByteArray(R"({"error":{"message":"Rate limit","type":"requests"}})");
}

void TestGpt::noChoices()
{
    QFETCH(QByteArray, body);

    Fixture fixture;
    fixture.relay.enqueue(ScriptedReply::json(200, body));
    QStringList replies;
    fixture.request(replies);
    expectOneReply(replies);

    QCOMPARE(replies.first(), QString());
    QCOMPARE(m_console.lines(), QStringList{choicesMissing});
}

void TestGpt::undecodableReplies_data()
{
    QTest::addColumn<QByteArray>("body");

    const QByteArray message = R"("message":{"role":"assistant","content":"x"})";
    // Every row breaks one decoding rule, from unparsable text to a wrongly typed member.
    QTest::newRow("not JSON") << QByteArray("upstream timed out");
    QTest::newRow("truncated JSON") << QByteArray(R"({"choices":[{"index":0,)");
    QTest::newRow("empty body") << QByteArray();
    QTest::newRow("top-level array") << QByteArray("[]");
    QTest::newRow("choices an object") << QByteArray(R"({"choices":{"index":0}})");
    QTest::newRow("choice not an object") << QByteArray(R"({"choices":["x"]})");
    QTest::newRow("index missing")
        << QByteArray(R"({"choices":[{)" + message + R"(,"finish_reason":"stop"}]})");
    QTest::newRow("index a string")
        << QByteArray(R"({"choices":[{"index":"0",)" + message + R"(,"finish_reason":"stop"}]})");
    // The index must be a whole number; 0.5 is rejected.
    QTest::newRow("index not whole")
        << QByteArray(R"({"choices":[{"index":0.5,)" + message + R"(,"finish_reason":"stop"}]})");
    QTest::newRow("message missing")
        << QByteArray(R"({"choices":[{"index":0,"finish_reason":"stop"}]})");
    QTest::newRow("message a string")
        << QByteArray(R"({"choices":[{"index":0,"message":"x","finish_reason":"stop"}]})");
    QTest::newRow("role missing") << withChoices(
        R"([{"index":0,"message":{"content":"x"},"finish_reason":"stop"}])");
    QTest::newRow("content missing")
        << withChoices(R"([{"index":0,"message":{"role":"assistant"},"finish_reason":"stop"}])");
    QTest::newRow("content null") << withChoices("[" + choice("null") + "]");
    QTest::newRow("content a number") << withChoices("[" + choice("42") + "]");
    QTest::newRow("content an array") << withChoices("[" + choice(R"(["x"])") + "]");
    // A finish_reason that is missing or null makes the choice undecodable.
    QTest::newRow("finish_reason missing")
        << QByteArray(R"({"choices":[{"index":0,)" + message + "}]}");
    QTest::newRow("finish_reason null")
        << QByteArray(R"({"choices":[{"index":0,)" + message + R"(,"finish_reason":null}]})");
    // The first choice is fine but the reply is still rejected, so every choice is checked, not
    // only the one returned.
    QTest::newRow("second choice broken")
        << withChoices("[" + choice(R"("good")") + "," + choice("null", 1) + "]");
}

void TestGpt::undecodableReplies()
{
    QFETCH(QByteArray, body);

    Fixture fixture;
    fixture.relay.enqueue(ScriptedReply::json(200, body));
    QStringList replies;
    fixture.request(replies);
    expectOneReply(replies);

    QCOMPARE(replies.first(), QString());
    QCOMPARE(m_console.lines().size(), 1);
    const QString line = m_console.lines().first();
    // The line needs text after the 7-character "Error: " prefix and must not be the
    // missing-choices line.
    QVERIFY2(line.startsWith("Error: ") && line.size() > 7 && line != choicesMissing,
             qPrintable(line));
}

void TestGpt::transportFailures_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("line"); // empty: any "Error: " line

    // Announces one byte past 16 mebibytes but sends only "{" and keeps the connection open. The
    // error can only come from the announced length, since waiting for the body would end in a
    // timeout instead.
    ScriptedReply huge = ScriptedReply::json(200, "{");
    huge.announcedLength = 16 * relay::mebibyte + 1;
    huge.ending = ScriptedReply::Ending::holdAfterBody;

    // For these two rows any "Error: " line is enough, because line is empty.
    QTest::newRow("connection dropped") << ScriptedReply::dropped() << QString();
    QTest::newRow("closed mid-body")
        << ScriptedReply::truncated(200, withChoices("[" + choice(R"("x")") + "]"), 50)
        << QString();
    QTest::newRow("announced past 16 MiB") << huge << "Error: The reply is larger than 16 MiB.";
    QTest::newRow("streamed past 16 MiB")
        << ScriptedReply::endless() << "Error: The reply is larger than 16 MiB.";
    QTest::newRow("silence past the timeout")
        << ScriptedReply::silent() << "Error: The request timed out.";
}

void TestGpt::transportFailures()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, line);

    // A 300 ms transfer timeout makes the silent reply fail fast. setDefaultReply answers any
    // request with the same script.
    Fixture fixture(300ms);
    fixture.relay.setDefaultReply(reply);
    QStringList replies;
    fixture.request(replies);
    expectOneReply(replies);

    QCOMPARE(replies.first(), QString());
    QCOMPARE(m_console.lines().size(), 1);
    QVERIFY(m_console.lines().first().startsWith("Error: "));
    if (!line.isEmpty())
        QCOMPARE(m_console.lines().first(), line);
}

// The first request gets the 300 ms delayed reply and the second gets the immediate 500. Each
// callback must receive its own result even though they finish in reverse order.
void TestGpt::twoRequestsInFlight()
{
    Fixture fixture;
    ScriptedReply slow = ScriptedReply::json(200, withChoices("[" + choice(R"("slow")") + "]"));
    slow.delay = 300ms;
    fixture.relay.enqueue(slow);
    fixture.relay.enqueue(ScriptedReply::json(500, "{}"));
    QStringList first;
    QStringList second;
    fixture.request(first, "one");
    // Waiting until the first request is recorded makes the relay hand the queued replies out in
    // the intended order.
    QVERIFY(fixture.relay.waitForRequests(1));
    fixture.request(second, "two");

    QTRY_COMPARE(second.size(), 1);
    // The second request has already finished while the first is still pending, which proves they
    // completed out of order.
    QCOMPARE(first.size(), 0);
    QTRY_COMPARE(first.size(), 1);
    QCOMPARE(first, QStringList{"slow"});
    QCOMPARE(second, QStringList{QString()});
}

QTEST_GUILESS_MAIN(TestGpt)
#include "test_gpt.moc"

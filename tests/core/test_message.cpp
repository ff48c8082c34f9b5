/*
 * Pins the stored JSON form of notes. encodeMessages and encodeMessage produce compact bytes with
 * a fixed set and order of members. decodeMessages and decodeMessage accept those forms, and they
 * refuse a whole list if any element is malformed. sample builds one fully populated Message whose
 * text exercises JSON escaping, and element wraps member text into a one-object array.
 * Table-driven cases list which variants of hashtags and segments decode and which are refused
 * with an error message.
 */
#include "core/message.h"
#include "core/messagedecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
Message sample(std::optional<QStringList> tags)
{
    Message m;
    // The id is given in lower case, yet the encoded id checked below is upper case, so encoding
    // normalises it.
    m.id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    // Holds a quote, a newline, a backslash, CJK characters, a dash run, a tab and the control
    // byte 0x01. All of these must survive JSON escaping and decode back unchanged.
    m.text = QStringLiteral("Hello \"there\"\n\\ 你好 -------bye\t\x01");
    m.timestamp = QStringLiteral("2026-12-13 18:00");
    m.isCopied = false;
    m.audioFilename = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E.wav");
    // nullopt omits the hashtags member entirely. roundTrip shows that an empty list comes back as
    // an empty list, distinct from nullopt.
    m.hashtags = tags;
    return m;
}

QByteArray element(const char *members)
{
    // The caller passes members without braces, and the result is a one-element array of one
    // object holding them.
    return QByteArray("[{") + members + "}]";
}
} // namespace

class TestMessage : public QObject {
    Q_OBJECT
private slots:
    void encodedFormIsTheStoredForm()
    {
        const QByteArray bytes =
            encodeMessages({sample(std::nullopt), sample(QStringList{"a", " b", ""})});
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // No newline anywhere shows the output is compact. The text's own newline is escaped
        // inside its string.
        QVERIFY(!bytes.contains('\n')); // compact
        const QJsonArray array = doc.array();
        QCOMPARE(array.size(), 2);
        const QJsonObject first = array[0].toObject();
        QCOMPARE(first.value("id").toString(),
                 QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
        QCOMPARE(first.value("text").toString(), sample(std::nullopt).text);
        QCOMPARE(first.value("timestamp").toString(), QStringLiteral("2026-12-13 18:00"));
        QCOMPARE(first.value("isCopied"), QJsonValue(false));
        QCOMPARE(first.value("audioFilename").toString(), sample(std::nullopt).audioFilename);
        QVERIFY(!first.contains("hashtags"));
        // Without hashtags, exactly the five base members are written.
        QCOMPARE(first.keys().size(), 5);
        QCOMPARE(array[1].toObject().value("hashtags").toArray(), QJsonArray({"a", " b", ""}));
    }

    void roundTrip()
    {
        const QList<Message> list{sample(std::nullopt), sample(QStringList{"Travel", " Food"}),
                                  sample(QStringList{})};
        const auto decoded = decodeMessages(encodeMessages(list));
        QVERIFY(decoded);
        QCOMPARE(*decoded, list);
        // An empty array decodes to an engaged, empty list, whereas malformed input yields
        // nullopt.
        QCOMPARE(decodeMessages("[]"), std::optional<QList<Message>>(QList<Message>{}));
    }

    // A note's sentence times: the exact bytes after the other members, absent when the note
    // has none (so that every note of before is stored byte for byte as it was), and read back.
    void segmentsAreStoredAfterTheOtherMembers()
    {
        Message plain = sample(QStringList{"a"});
        const QByteArray withoutSegments = encodeMessage(plain);
        // With no segments, hashtags is the last member, so the encoding ends with it and the
        // closing brace.
        QVERIFY(withoutSegments.endsWith(R"("hashtags":["a"]})"));
        QVERIFY(!withoutSegments.contains("segments"));

        Message timed = plain;
        timed.segments = {
            {0, 1.2, "Hello there."}, {1.2, 4.8499999, "Bye \"now\""}, {3661.5, 3662, "你好"}};
        const QByteArray withSegments = encodeMessage(timed);
        const QByteArray expectedSegments =
            ",\"segments\":[{\"start\":0,\"end\":1.2,\"text\":\"Hello there.\"},"
            "{\"start\":1.2,\"end\":4.85,\"text\":\"Bye \\\"now\\\"\"},"
            "{\"start\":3661.5,\"end\":3662,\"text\":\"" +
            QString("你好").toUtf8() + "\"}]}";
        // The segments member is appended: the plain encoding minus its final brace, plus the
        // segments member, so every byte before it is unchanged.
        QCOMPARE(withSegments, withoutSegments.chopped(1) + expectedSegments);
        const auto decoded = decodeMessage(withSegments);
        QVERIFY(decoded);
        // Decoding returns the rounded 4.85, so the expectation is adjusted before the comparison.
        timed.segments[1].end = 4.85; // kept to the millisecond
        QCOMPARE(*decoded, timed);
    }

    void decodesSegments_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<int>("count"); // -1: the note is refused
        // 2e0 is an exponent-form number and still decodes, as 2.0.
        QTest::newRow("two")
            << QByteArray(
                   R"("segments":[{"start":0,"end":1.5,"text":"a"},{"start":1.5,"end":2e0,"text":"b"}])")
            << 2;
        QTest::newRow("empty") << QByteArray(R"("segments":[])") << 0;
        // An explicit null is treated like an empty list.
        QTest::newRow("null") << QByteArray(R"("segments":null)") << 0;
        // Unknown members inside a segment, even nested arrays and objects, are skipped.
        QTest::newRow("other members of a segment passed over")
            << QByteArray(R"("segments":[{"words":[1,{"x":2}],"start":0,"end":1,"text":"a"}])")
            << 1;
        // Times must be JSON numbers: a numeric string refuses the whole note.
        QTest::newRow("a time as text")
            << QByteArray(R"("segments":[{"start":"0","end":1,"text":"a"}])") << -1;
        QTest::newRow("no text") << QByteArray(R"("segments":[{"start":0,"end":1}])") << -1;
        QTest::newRow("not a list") << QByteArray(R"("segments":{"start":0})") << -1;
        QTest::newRow("an element not an object") << QByteArray(R"("segments":[3])") << -1;
        QTest::newRow("truncated") << QByteArray(R"("segments":[{"start":0,"end")") << -1;
    }

    void decodesSegments()
    {
        QFETCH(QByteArray, member);
        QFETCH(int, count);
        // The shared members of a valid note. The trailing comma lets the row's member follow
        // directly.
        const QByteArray base = R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"t",)"
                                R"("timestamp":"x","isCopied":false,"audioFilename":"",)";
        QString error;
        const auto decoded = decodeMessages(element((base + member).constData()), &error);
        // A negative count marks a row that must fail with a non-empty error.
        if (count < 0) {
            QVERIFY(!decoded);
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(decoded->first().segments.size(), count);
        // Checks that the exponent-form end in the two-segment row decoded to 2.0.
        if (count == 2)
            QCOMPARE(decoded->first().segments[1], (Segment{1.5, 2.0, "b"}));
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("hasTags");
        const char *base =
            R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"t","timestamp":"2026-01-01 00:00","isCopied":true,"audioFilename":"")";
        QTest::newRow("no hashtags") << element(base) << true << false;
        QTest::newRow("null hashtags")
            << element(QByteArray(base) + R"(,"hashtags":null)") << true << false;
        QTest::newRow("tags") << element(QByteArray(base) + R"(,"hashtags":["x"])") << true << true;
        // Ids in lower case are accepted as well.
        QTest::newRow("lower-case id")
            << element(
                   R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e","text":"t","timestamp":"","isCopied":false,"audioFilename":"")")
            << true << false;
        QTest::newRow("extra member ignored")
            << element(QByteArray(base) + R"(,"extra":5)") << true << false;
        // isCopied and audioFilename are required even when every other member is valid.
        QTest::newRow("missing isCopied")
            << element(
                   R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"t","timestamp":"","audioFilename":"")")
            << false << false;
        QTest::newRow("missing audioFilename")
            << element(
                   R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"t","timestamp":"","isCopied":false)")
            << false << false;
        // Types are strict: 0 is not accepted as false, and null is not accepted as text.
        QTest::newRow("isCopied as number")
            << element(
                   R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"t","timestamp":"","isCopied":0,"audioFilename":"")")
            << false << false;
        QTest::newRow("text null")
            << element(
                   R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":null,"timestamp":"","isCopied":false,"audioFilename":"")")
            << false << false;
        QTest::newRow("id not a uuid")
            << element(
                   R"("id":"hello","text":"t","timestamp":"","isCopied":false,"audioFilename":"")")
            << false << false;
        QTest::newRow("tag not a string")
            << element(QByteArray(base) + R"(,"hashtags":[1])") << false << false;
        QTest::newRow("hashtags a string")
            << element(QByteArray(base) + R"(,"hashtags":"x")") << false << false;
        // The third element lacks required members, so the two valid elements are discarded with
        // it: decoding is all or nothing.
        QTest::newRow("one bad element fails all")
            << (QByteArray("[{") + base + "},{" + base + R"(},{"text":"only text"}])") << false
            << false;
        QTest::newRow("object not array") << QByteArray("{}") << false << false;
        // Chopping three bytes removes the closing quote, brace and bracket, which leaves an
        // unterminated string.
        QTest::newRow("truncated") << element(base).chopped(3) << false << false;
        QTest::newRow("empty bytes") << QByteArray() << false << false;
    }

    void decodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(bool, hasTags);
        QString error;
        const auto decoded = decodeMessages(json, &error);
        QCOMPARE(decoded.has_value(), ok);
        // hashtags is checked only when decoding succeeds; a failure must instead carry an error
        // message.
        if (ok)
            QCOMPARE(decoded->first().hashtags.has_value(), hasTags);
        else
            QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMessage)
#include "test_message.moc"

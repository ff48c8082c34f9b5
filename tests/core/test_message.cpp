#include "core/message.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
Message sample(std::optional<QStringList> tags)
{
    Message m;
    m.id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    m.text = QStringLiteral("Hello \"there\"\n\\ 你好 -------bye\t\x01");
    m.timestamp = QStringLiteral("2026-12-13 18:00");
    m.isCopied = false;
    m.audioFilename = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E.wav");
    m.hashtags = tags;
    return m;
}

QByteArray element(const char *members)
{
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
        QCOMPARE(decodeMessages("[]"), std::optional<QList<Message>>(QList<Message>{}));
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
        QTest::newRow("lower-case id")
            << element(
                   R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e","text":"t","timestamp":"","isCopied":false,"audioFilename":"")")
            << true << false;
        QTest::newRow("extra member ignored")
            << element(QByteArray(base) + R"(,"extra":5)") << true << false;
        QTest::newRow("missing isCopied")
            << element(
                   R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"t","timestamp":"","audioFilename":"")")
            << false << false;
        QTest::newRow("missing audioFilename")
            << element(
                   R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"t","timestamp":"","isCopied":false)")
            << false << false;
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
        QTest::newRow("one bad element fails all")
            << (QByteArray("[{") + base + "},{" + base + R"(},{"text":"only text"}])") << false
            << false;
        QTest::newRow("object not array") << QByteArray("{}") << false << false;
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
        if (ok)
            QCOMPARE(decoded->first().hashtags.has_value(), hasTags);
        else
            QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMessage)
#include "test_message.moc"

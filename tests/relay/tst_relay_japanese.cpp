// Japanese speech from the built-in engine: kanji are read as kana before espeak-ng speaks, so a
// kanji sentence takes as long to say as the same sentence written in kana, not a "Chinese letter"
// per kanji.
#include "engines/japanese_reading.h"
#include "mp3_frames.h"
#include "relay_harness.h"

#include <QtTest>

using namespace relaytest;

class JapaneseSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void readsKanjiAsKana_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kana");
        QTest::newRow("words in kanji") << "東京で会議があります。"
                                        << "とうきょうでかいぎがあります。";
        QTest::newRow("kanji with okurigana") << "明日の朝、友達に会う。"
                                              << "あしたのあさ、ともだちにあう。";
        QTest::newRow("kana and latin letters untouched") << "こんにちは、ＯＫ and ok"
                                                          << "こんにちは、ＯＫ and ok";
        QTest::newRow("spaces kept") << "今日 は 晴れ"
                                     << "きょう は はれ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void readsKanjiAsKana()
    {
        QFETCH(QString, text);
        QFETCH(QString, kana);
        auto &reading = relay::JapaneseReading::instance();
        QVERIFY(reading.isReady());
        const std::string out = reading.toKana(text.toStdString());
        QCOMPARE(QString::fromStdString(out), kana);
        QVERIFY(!relay::containsKanji(out));
    }

    void kanaHelpers()
    {
        QCOMPARE(QString::fromStdString(relay::katakanaToHiragana("トウキョウ ラーメン abc")),
                 QString("とうきょう らーめん abc"));
        QVERIFY(relay::containsKanji("ひらがなと漢字"));
        QVERIFY(relay::containsKanji("人々"));
        QVERIFY(!relay::containsKanji("ひらがなとカタカナ and ASCII"));
    }

    void kanjiSentenceTakesAsLongAsItsKana()
    {
        RelayHarness relay(RelayHarness::baseConfig());
        QVERIFY2(relay.started(), relay.startError().c_str());
        auto client = relay.client();
        const std::string kanji =
            "今日は東京で大切な会議があります。明日の朝、駅の近くの喫茶店で友達に会う予定です。";
        const std::string kana = "きょうはとうきょうでたいせつなかいぎがあります。あしたのあさ、"
                                 "えきのちかくのきっさてんでともだちにあうよていです。";
        double seconds[2] = {};
        int i = 0;
        for (const std::string &text : {kanji, kana}) {
            auto res = postSpeech(client, text, "ja-JP-MayuNeural");
            QVERIFY(res);
            QCOMPARE(res->status, 200);
            const Mp3Scan scan = scanMp3(res->body);
            QVERIFY(scan.contiguous);
            seconds[i++] = scan.seconds;
        }
        qInfo("kanji sentence %.1f s, kana sentence %.1f s", seconds[0], seconds[1]);
        QVERIFY2(seconds[0] > 0.8 * seconds[1] && seconds[0] < 1.25 * seconds[1],
                 qPrintable(QString("%1 s against %2 s").arg(seconds[0]).arg(seconds[1])));
        // Read kana by kana, 54 of them take a few seconds, not the half minute that a
        // "Chinese letter" per kanji took.
        QVERIFY(seconds[0] > 3 && seconds[0] < 15);
    }
};

QTEST_GUILESS_MAIN(JapaneseSpeechTest)
#include "tst_relay_japanese.moc"

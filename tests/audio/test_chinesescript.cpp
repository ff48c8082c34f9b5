/*
 * Tests telling simplified from traditional Chinese and converting text to the script the reader
 * prefers. Each case builds a FakePlatform, sets its preferred languages in locale.preferred, and
 * calls the scripts object from its context. One case builds a ChineseScriptConverter directly
 * with a dictionary folder that does not exist.
 */
#include "audio/chinesescript.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"

#include <QtTest>

namespace {
// This sentence and the next one are the same text in the two scripts, so converting either one
// gives the other.
const QString simplified = QStringLiteral("我们今天下午去图书馆看书，然后一起吃晚饭。");
const QString traditional = QStringLiteral("我們今天下午去圖書館看書，然後一起吃晚飯。");
} // namespace

class TestChineseScript : public QObject {
    Q_OBJECT
private slots:
    void detect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("script");
        QTest::newRow("simplified") << simplified << int(ChineseScript::simplified);
        QTest::newRow("traditional") << traditional << int(ChineseScript::traditional);
        // Even two or three characters are enough to tell the scripts apart.
        QTest::newRow("short simplified") << "你好" << int(ChineseScript::simplified);
        QTest::newRow("short traditional") << "妳好嗎" << int(ChineseScript::traditional);
        QTest::newRow("English") << "Hello there, how are you?" << int(ChineseScript::notChinese);
        QTest::newRow("empty") << "" << int(ChineseScript::notChinese);
    }

    void detect()
    {
        QFETCH(QString, text);
        QFETCH(int, script);
        FakePlatform platform;
        QCOMPARE(int(platform.context().scripts->detectChineseScript(text)), script);
    }

    void convert_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Text becomes traditional only when the first preferred language starts with "zh-Hant".
        // Every other list, including an empty one, gives simplified.
        QTest::newRow("traditional, reader zh-Hant-HK")
            << QStringList{"zh-Hant-HK"} << traditional << traditional;
        QTest::newRow("traditional, reader zh-Hans-CN")
            << QStringList{"zh-Hans-CN"} << traditional << simplified;
        QTest::newRow("traditional, reader en-US")
            << QStringList{"en-US"} << traditional << simplified;
        QTest::newRow("simplified, reader zh-Hant-TW")
            << QStringList{"zh-Hant-TW"} << simplified << traditional;
        QTest::newRow("simplified, reader zh-Hans-CN")
            << QStringList{"zh-Hans-CN"} << simplified << simplified;
        QTest::newRow("simplified, reader ja-JP")
            << QStringList{"ja-JP"} << simplified << simplified;
        // Only the first preferred language counts. A later "zh-Hant-TW" does not switch the
        // target.
        QTest::newRow("simplified, zh-Hant-TW only second")
            << QStringList{"en-US", "zh-Hant-TW"} << simplified << simplified;
        QTest::newRow("no preferred languages") << QStringList{} << traditional << simplified;
        // "zh-hant" in lower case does not match, so the text stays simplified.
        QTest::newRow("prefix is case-sensitive")
            << QStringList{"zh-hant-TW"} << simplified << simplified;
        QTest::newRow("English passes") << QStringList{"zh-Hant-TW"} << "Hello world, again."
                                        << "Hello world, again.";
        QTest::newRow("empty passes") << QStringList{"zh-Hant-TW"} << ""
                                      << "";
        // A few Chinese characters inside English text are left as they are, even for a
        // traditional-script reader.
        QTest::newRow("mostly English")
            << QStringList{"zh-Hant-TW"}
            << "I went to the market this morning and bought 饺子 for dinner with my friends"
            << "I went to the market this morning and bought 饺子 for dinner with my friends";
    }

    void convert()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        FakePlatform platform;
        platform.locale.preferred = preferred;
        QCOMPARE(platform.context().scripts->convertChineseScript(text), expected);
    }

    void taiwaneseIdioms()
    {
        // s2twp uses Taiwanese phrasing, not only characters: 软件 becomes 軟體.
        FakePlatform platform;
        platform.locale.preferred = {"zh-Hant-TW"};
        QCOMPARE(platform.context().scripts->convertChineseScript("我们的软件很好用"),
                 QStringLiteral("我們的軟體很好用"));
    }

    void missingDictionariesLeaveTextUnchanged()
    {
        FakePlatform platform;
        platform.locale.preferred = {"zh-Hans-CN"};
        // The dictionary folder does not exist. The converter then returns the text unchanged and
        // prints nothing to the console.
        ChineseScriptConverter converter(*platform.context().recognizer, platform.locale,
                                         QStringLiteral("/nonexistent/opencc"));
        ConsoleCapture console;
        QCOMPARE(converter.convertChineseScript(traditional), traditional);
        QVERIFY(console.lines().isEmpty());
    }

    void cachedConverterGivesSameResults()
    {
        FakePlatform platform;
        platform.locale.preferred = {"zh-Hant-TW"};
        // Repeated calls must give the same result as the first one.
        const QString first = platform.context().scripts->convertChineseScript(simplified);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(platform.context().scripts->convertChineseScript(simplified), first);
        // Changing the preferred language after earlier calls changes the target script, so
        // conversion follows the current locale.
        platform.locale.preferred = {"zh-Hans-CN"};
        QCOMPARE(platform.context().scripts->convertChineseScript(first), simplified);
    }
};

QTEST_GUILESS_MAIN(TestChineseScript)
#include "test_chinesescript.moc"

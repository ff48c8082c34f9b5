/*
 * Data-driven tests for two locale helpers: languageTagWithScript, which turns locale names into
 * language tags that carry a script, and the recognizer in a FakePlatform context, which picks the
 * dominant language of a text. Each test slot pairs with a _data slot. QtTest runs that slot's
 * rows one by one, and the test fetches the columns by name.
 */
#include "audio/chinesescript.h"
#include "platform/cld2languagerecognizer.h"
#include "platform/locale.h"
#include "support/fakeplatform.h"

#include <QtTest>

class TestLocale : public QObject {
    Q_OBJECT
private slots:
    // Rows mix underscore locale names with dash tags. Only the start of the result is checked, so
    // a region may follow: zh_TW may yield zh-Hant-TW and still match zh-Hant.
    void tagsCarryTheirScript_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Linux Taiwan") << "zh_TW"
                                      << "zh-Hant";
        QTest::newRow("Linux Hong Kong") << "zh_HK"
                                         << "zh-Hant";
        QTest::newRow("Linux mainland") << "zh_CN"
                                        << "zh-Hans";
        QTest::newRow("tag with script") << "zh-Hant-TW"
                                         << "zh-Hant-TW";
        QTest::newRow("English") << "en_US"
                                 << "en-Latn-US";
        QTest::newRow("Japanese") << "ja"
                                  << "ja-Jpan";
    }

    void tagsCarryTheirScript()
    {
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        // The message prints the tag actually produced, so a failing row shows what came back.
        QVERIFY2(languageTagWithScript(name).startsWith(prefix),
                 qPrintable(languageTagWithScript(name)));
    }

    void dominantLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag"); // empty: no dominant language
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("punctuation only") << "?! 123"
                                          << "";
        // The two- and three-character rows expect even very short Chinese to be told apart as
        // simplified or traditional.
        QTest::newRow("short simplified") << "你好"
                                          << "zh-Hans";
        QTest::newRow("short traditional") << "妳好嗎"
                                           << "zh-Hant";
        QTest::newRow("long simplified") << "我们今天下午去图书馆看书，然后一起吃晚饭，好吗？"
                                         << "zh-Hans";
        QTest::newRow("long traditional") << "我們今天下午去圖書館看書，然後一起吃晚飯，好嗎？"
                                          << "zh-Hant";
        QTest::newRow("English with a few Chinese words")
            << "I went to the market this morning and bought some 饺子 for dinner with friends"
            << "en";
        // Kanji mixed with kana is expected as ja, not as a Chinese tag.
        QTest::newRow("Japanese with kana") << "今日は図書館で本を読みました。"
                                            << "ja";
        QTest::newRow("English") << "The quick brown fox jumps over the lazy dog."
                                 << "en";
    }

    void dominantLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        // Each row builds its own fake platform, so no row depends on another.
        FakePlatform platform;
        const auto result = platform.context().recognizer->dominantLanguage(text);
        // No result (nullopt) becomes an empty string, which matches the empty tag column of rows
        // with no dominant language.
        QCOMPARE(result.value_or(QString()), tag);
    }
};

// QTEST_GUILESS_MAIN runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestLocale)
#include "test_locale.moc"

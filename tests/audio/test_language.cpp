/*
 * Checks the language catalogue with data-driven Qt tests: each _data method fills a table, and
 * its test method runs once per row, fetching the columns by name. The catalogue test pins the
 * order, raw value, code and both voices of every language. The other tests pin how voice lookup,
 * language codes and device locales fall back to English when nothing matches.
 */
#include "audio/language.h"

#include <QtTest>

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // One row per language, in the order allCases() must return them; the row index is the
    // expected position, and the raw value names the row.
    void catalogue_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("female");
        QTest::addColumn<QString>("male");
        // Each entry holds the raw value, code, female voice and male voice, in the column order
        // added above.
        const QList<QStringList> rows{
            {"English", "en", "en-US-JennyNeural", "en-US-DavisNeural"},
            {"Chinese", "zh", "zh-CN-XiaoxiaoNeural", "zh-CN-YunxiNeural"},
            {"Spanish", "es", "es-ES-LaiaNeural", "es-ES-AlvaroNeural"},
            {"French", "fr", "fr-FR-BrigitteNeural", "fr-FR-AlainNeural"},
            {"Italian", "it", "it-IT-FiammaNeural", "it-IT-BenignoNeural"},
            {"German", "de", "de-DE-ElkeNeural", "de-DE-ConradNeural"},
            {"Japanese", "ja", "ja-JP-MayuNeural", "ja-JP-DaichiNeural"},
            {"Korean", "ko", "ko-KR-SoonBokNeural", "ko-KR-BongJinNeural"},
            {"Arabic", "ar", "ar-SA-HodaNeural", "ar-SA-HamedNeural"},
            {"Portuguese", "pt", "pt-BR-ElzaNeural", "pt-BR-DonatoNeural"},
            {"Hindi", "hi", "hi-IN-SwaraNeural", "hi-IN-MadhurNeural"},
            {"Russian", "ru", "ru-RU-DariyaNeural", "ru-RU-DmitryNeural"},
            {"Indonesian", "id", "id-ID-GadisNeural", "id-ID-ArdiNeural"},
            {"Turkish", "tr", "tr-TR-SevinNeural", "tr-TR-AnilNeural"},
            {"Thai", "th", "th-TH-PremwadeeNeural", "th-TH-AkkaratNeural"},
            {"Malay", "ms", "ms-MY-OsmanNeural", "ms-MY-IsmailNeural"},
            {"Dutch", "nl", "nl-NL-ColetteNeural", "nl-NL-MaartenNeural"},
            {"Swedish", "sv", "sv-SE-HilleviNeural", "sv-SE-MikaelNeural"},
            {"Polish", "pl", "pl-PL-ZofiaNeural", "pl-PL-AndrzejNeural"},
            {"Danish", "da", "da-DK-ChristelNeural", "da-DK-JeppeNeural"},
            {"Finnish", "fi", "fi-FI-SelmaNeural", "fi-FI-HeikkiNeural"},
            {"Vietnamese", "vi", "vi-VN-HoaiMyNeural", "vi-VN-NamMinhNeural"},
        };
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(rows[i][0]))
                << i << rows[i][0] << rows[i][1] << rows[i][2] << rows[i][3];
    }

    void catalogue()
    {
        QFETCH(int, position);
        QFETCH(QString, raw);
        QFETCH(QString, code);
        QFETCH(QString, female);
        QFETCH(QString, male);
        // The count is checked in every row, so a language added to the enum without a row here
        // makes the test fail.
        QCOMPARE(languages::allCases().size(), 22);
        const Language language = languages::allCases().at(position);
        QCOMPARE(languages::rawValue(language), raw);
        QCOMPARE(languages::code(language), code);
        // Raw-value lookup is case-sensitive: every raw value starts with a capital, so
        // lower-casing always changes it (English to english), and the changed name must find
        // nothing.
        QCOMPARE(languages::fromRawValue(raw), std::optional<Language>(language));
        QCOMPARE(languages::fromRawValue(raw.toLower()), std::nullopt);
        // Voice lookup ignores case, unlike fromRawValue: the upper-cased name with male set still
        // yields the male voice.
        QCOMPARE(languages::voiceName(raw, false), female);
        QCOMPARE(languages::voiceName(raw.toUpper(), true), male);
    }

    void voiceFallbacks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("voice");
        QTest::newRow("lower-case english male") << "english" << true << "en-US-DavisNeural";
        // An unknown or empty name falls back to an English voice. The female fallback differs
        // from the catalogue's English female voice, while the male fallback equals English male.
        QTest::newRow("unknown female") << "Klingon" << false << "en-US-AriaNeural";
        QTest::newRow("unknown male") << "Klingon" << true << "en-US-DavisNeural";
        QTest::newRow("empty female") << "" << false << "en-US-AriaNeural";
    }

    void voiceFallbacks()
    {
        QFETCH(QString, name);
        QFETCH(bool, male);
        QFETCH(QString, voice);
        QCOMPARE(languages::voiceName(name, male), voice);
    }

    void fromLanguageCode_data()
    {
        QTest::addColumn<QString>("code"); // "<none>" stands for no code
        QTest::addColumn<QString>("language");
        // Only these twelve codes map to their own language; find_if's result is dereferenced
        // directly, so each code listed here must exist in the catalogue.
        const QStringList recognised{"en", "zh", "es", "fr", "it", "de",
                                     "ja", "ko", "ar", "pt", "hi", "ru"};
        for (const QString &code : recognised) {
            const Language expected =
                *std::find_if(languages::allCases().begin(), languages::allCases().end(),
                              [&](Language l) { return languages::code(l) == code; });
            QTest::newRow(qPrintable(code)) << code << languages::rawValue(expected);
        }
        // These codes are in the catalogue, yet fromLanguageCode does not recognise them and gives
        // English.
        for (const char *code : {"vi", "id", "tr", "th", "ms", "nl", "sv", "pl", "da", "fi"})
            QTest::newRow(code) << code << "English";
        // Code matching is case-sensitive, so JA falls back to English rather than Japanese.
        QTest::newRow("upper case") << "JA"
                                    << "English";
        QTest::newRow("none") << "<none>"
                              << "English";
    }

    void fromLanguageCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        // The sentinel becomes an absent code, which must also give English.
        const std::optional<QString> given =
            code == "<none>" ? std::nullopt : std::optional<QString>(code);
        QCOMPARE(languages::rawValue(languages::fromLanguageCode(given)), language);
    }

    void fromDeviceLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("Japanese") << "ja_JP"
                                  << "Japanese";
        // Region and script are ignored: both the Taiwan locale and the explicitly simplified one
        // map to Chinese.
        QTest::newRow("traditional Chinese, Taiwan") << "zh_TW"
                                                     << "Chinese";
        QTest::newRow("simplified Chinese") << "zh-Hans-CN"
                                            << "Chinese";
        QTest::newRow("Brazil") << "pt_BR"
                                << "Portuguese";
        // Although Vietnamese is in the catalogue, its locale still falls back to English.
        QTest::newRow("Vietnamese is not recognised") << "vi_VN"
                                                      << "English";
        // QLocale("C") is the C locale, which names no real language and so falls back to English.
        QTest::newRow("C locale") << "C"
                                  << "English";
    }

    void fromDeviceLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(languages::rawValue(languages::fromDeviceLocale(QLocale(locale))), language);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"

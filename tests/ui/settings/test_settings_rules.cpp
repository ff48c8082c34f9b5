// The rules behind the settings and introduction screens, without QML: the Chinese-locale check,
// the choice of translation, the sample's sound name, the wave path and the link configuration.
#include "platform/resources.h"
#include "ui/onboarding/sinewave.h"
#include "ui/settings/applinks.h"
#include "ui/settings/chineselocale.h"
#include "ui/settings/localisedtexts.h"
#include "ui/settings/samplesound.h"
#include "ui/shell/apptranslations.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsRules : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void chineseLocaleCodes_data();
    void chineseLocaleCodes();
    void chineseLocaleOfQLocale_data();
    void chineseLocaleOfQLocale();
    void translationChoice_data();
    void translationChoice();
    void appLanguageOverridesTheSystem_data();
    void appLanguageOverridesTheSystem();
    void installedTranslationAndFallback();
    void sampleSoundNames();
    void sineWavePoints_data();
    void sineWavePoints();
    void sineWaveLastPointOfAFractionalWidth();
    void sineWaveOfNoWidthIsEmpty();
    void linkConfiguration();
    void linksThatCanBeOpened_data();
    void linksThatCanBeOpened();
    void sampleSoundsAreShipped();
    void picturesAreShipped_data();
    void picturesAreShipped();
};

void TestSettingsRules::cleanup()
{
    // An empty preference list installs no translation, so every test begins with the untranslated
    // English texts.
    apptranslations::install(*QCoreApplication::instance(), {});
}

void TestSettingsRules::chineseLocaleCodes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("chinese");
    // Only language "zh" with script "Hans" or "Hant", matched exactly and case-sensitively,
    // counts as Chinese.
    QTest::newRow("simplified") << "zh"
                                << "Hans" << true;
    QTest::newRow("traditional") << "zh"
                                 << "Hant" << true;
    QTest::newRow("no script") << "zh"
                               << "" << false;
    QTest::newRow("other script") << "zh"
                                  << "Latn" << false;
    QTest::newRow("japanese") << "ja"
                              << "Jpan" << false;
    QTest::newRow("cantonese, traditional") << "yue"
                                            << "Hant" << false;
    QTest::newRow("case matters") << "ZH"
                                  << "hans" << false;
}

void TestSettingsRules::chineseLocaleCodes()
{
    QFETCH(QString, language);
    QFETCH(QString, script);
    QFETCH(bool, chinese);
    QCOMPARE(isChineseLocale(language, script), chinese);
}

void TestSettingsRules::chineseLocaleOfQLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("chinese");
    // QLocale supplies the likely script, so zh_CN and zh_TW pass even though their names contain
    // no script.
    QTest::newRow("zh_CN") << QLocale(QStringLiteral("zh_CN")) << true;
    QTest::newRow("zh_TW") << QLocale(QStringLiteral("zh_TW")) << true;
    QTest::newRow("zh-Hant-HK") << QLocale(QStringLiteral("zh-Hant-HK")) << true;
    QTest::newRow("ja_JP") << QLocale(QStringLiteral("ja_JP")) << false;
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << false;
    QTest::newRow("C") << QLocale::c() << false;
}

void TestSettingsRules::chineseLocaleOfQLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, chinese);
    QCOMPARE(isChineseLocale(locale), chinese);
}

void TestSettingsRules::translationChoice_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // Chinese entries map to zh_CN for a simplified script, the mainland or a bare "zh", and to
    // zh_TW for a traditional script, Taiwan or Hong Kong. A script beats the region, as
    // zh-Hans-SG shows. Other languages reduce to the language code, and "_" separators and
    // ".UTF-8" suffixes are accepted.
    QTest::newRow("simplified") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("mainland, no script") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("bare zh") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("traditional script") << QStringList{"zh-Hant-TW"} << "zh_TW";
    QTest::newRow("Taiwan, no script") << QStringList{"zh_TW.UTF-8"} << "zh_TW";
    QTest::newRow("Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
    QTest::newRow("simplified in Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN";
    QTest::newRow("japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("spanish of Mexico") << QStringList{"es-MX"} << "es";
    QTest::newRow("french of Canada") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("portuguese of Brazil") << QStringList{"pt_BR.UTF-8"} << "pt";
    QTest::newRow("arabic of Egypt") << QStringList{"ar-EG"} << "ar";
    QTest::newRow("malay") << QStringList{"ms-MY"} << "ms";
    // English gives "", meaning no translation, and it ends the search, so the later Japanese
    // entry is not used. Languages with no translation are skipped.
    QTest::newRow("english first wins") << QStringList{"en-US", "ja-JP"} << "";
    QTest::newRow("unknown first is skipped") << QStringList{"nb-NO", "es-ES"} << "es";
    QTest::newRow("nothing known") << QStringList{"he-IL", "nb"} << "";
    QTest::newRow("empty") << QStringList{} << "";
}

void TestSettingsRules::translationChoice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(apptranslations::choose(uiLanguages), chosen);
}

void TestSettingsRules::appLanguageOverridesTheSystem_data()
{
    QTest::addColumn<QString>("appLanguage");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    // preferring puts the app's language ahead of the system list. "en" then wins as "no
    // translation", and a stored value that is not a known name falls through to the system's
    // list.
    QTest::newRow("none chosen: the system's") << "" << QStringList{"ja-JP"} << "ja";
    QTest::newRow("french over japanese") << "fr" << QStringList{"ja-JP"} << "fr";
    QTest::newRow("english over japanese") << "en" << QStringList{"ja-JP"} << "";
    QTest::newRow("traditional Chinese over english") << "zh_TW" << QStringList{"en-US"} << "zh_TW";
    QTest::newRow("simplified Chinese over traditional")
        << "zh_CN" << QStringList{"zh-Hant-TW"} << "zh_CN";
    QTest::newRow("unknown stored value: the system's") << "xx" << QStringList{"de-DE"} << "de";
    QTest::newRow("a language name is no translation name")
        << "French" << QStringList{"es-ES"} << "es";
}

void TestSettingsRules::appLanguageOverridesTheSystem()
{
    QFETCH(QString, appLanguage);
    QFETCH(QStringList, system);
    QFETCH(QString, chosen);
    QCOMPARE(apptranslations::choose(apptranslations::preferring(appLanguage, system)), chosen);
    // Every name the setting accepts is a translation the app chooses.
    for (const QString &name : apptranslations::names())
        QCOMPARE(apptranslations::choose({name}), name == QLatin1String("en") ? QString() : name);
}

void TestSettingsRules::installedTranslationAndFallback()
{
    auto &app = *QCoreApplication::instance();
    // Captured before any translation is installed, to compare with after "en-GB".
    const QString english = localisedtexts::woodstockDescription();
    QVERIFY(english.startsWith(QLatin1String("Woodstock was a music festival")));
    QVERIFY(english.count(u'\n') >= 2);

    // install returns the name it chose.
    QCOMPARE(apptranslations::install(app, {QStringLiteral("ja-JP")}), QStringLiteral("ja"));
    QCOMPARE(QCoreApplication::translate("GeneralSection", "Clear All"),
             QStringLiteral("すべて消去"));
    QVERIFY(localisedtexts::woodstockDescription().contains(QStringLiteral("ウッドストック")));
    // A text the file does not have shows in English.
    QCOMPARE(QCoreApplication::translate("GeneralSection", "Not in any file"),
             QStringLiteral("Not in any file"));

    // A second install replaces the first.
    QCOMPARE(apptranslations::install(app, {QStringLiteral("zh-Hant-TW")}),
             QStringLiteral("zh_TW"));
    QCOMPARE(QCoreApplication::translate("GeneralSection", "Clear All"),
             QStringLiteral("全部清除"));
    QCOMPARE(QCoreApplication::translate("ClearAllDialog", "Clear All Messages?"),
             QStringLiteral("清除所有訊息？"));

    // A language with no translation installs nothing, returns empty, and brings the English texts
    // back.
    QCOMPARE(apptranslations::install(app, {QStringLiteral("en-GB")}), QString());
    QCOMPARE(QCoreApplication::translate("GeneralSection", "Clear All"),
             QStringLiteral("Clear All"));
    QCOMPARE(localisedtexts::woodstockDescription(), english);
}

void TestSettingsRules::sampleSoundNames()
{
    QCOMPARE(samplesound::key(true), QStringLiteral("en2es"));
    // The key depends only on the flag: true gives one sample name and false the other.
    QCOMPARE(samplesound::key(false), QStringLiteral("en2esman"));
    // No language names other resources: every translation plays the shipped samples.
    for (const char *language : {"es", "ja", "zh-Hans", "zh-Hant", "de", "ar", "th"}) {
        // Each install is replaced by the next one and reset by cleanup().
        apptranslations::install(*QCoreApplication::instance(), {QLatin1String(language)});
        QCOMPARE(samplesound::resourceName(true), QStringLiteral("en2es"));
        QCOMPARE(samplesound::resourceName(false), QStringLiteral("en2esman"));
    }
}

void TestSettingsRules::sineWavePoints_data()
{
    QTest::addColumn<qreal>("frequency");
    QTest::addColumn<int>("x");
    QTest::addColumn<qreal>("y");
    // One full period across 100 points, 60 high, amplitude 10.
    QTest::newRow("f2 start") << 2.0 << 0 << 30.0;
    QTest::newRow("f2 quarter") << 2.0 << 25 << 40.0;
    QTest::newRow("f2 middle") << 2.0 << 50 << 30.0;
    QTest::newRow("f2 three quarters") << 2.0 << 75 << 20.0;
    QTest::newRow("f2 end") << 2.0 << 100 << 30.0;
    // Two periods: the first peak at an eighth of the width.
    QTest::newRow("f4 first peak") << 4.0 << 12 << 30.0 + std::sin(12 / 100.0 * M_PI * 4) * 10;
    QTest::newRow("f4 middle") << 4.0 << 50 << 30.0;
    // sin(3π) is not exactly zero in floating point, which the 1e-9 tolerance below absorbs.
    QTest::newRow("f6 sixth") << 6.0 << 50 << 30.0 + std::sin(M_PI * 3) * 10;
}

void TestSettingsRules::sineWavePoints()
{
    QFETCH(qreal, frequency);
    QFETCH(int, x);
    QFETCH(qreal, y);
    const QList<QPointF> points = SineWave::points(QSizeF(100, 60), frequency, 10);
    // One point for each x from 0 to 100.
    QCOMPARE(points.size(), 101);
    const QPointF point = points.at(x);
    QCOMPARE(point.x(), qreal(x));
    QVERIFY2(qAbs(point.y() - y) < 1e-9, qPrintable(QString::number(point.y())));
    // The stroked path starts on the middle line at the left edge and ends at the last point.
    const QPainterPath path = SineWave::path(QSizeF(100, 60), frequency, 10);
    QCOMPARE(path.elementAt(0).isMoveTo(), true);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 30));
    // The path ends at the last of the points, so the points and the path agree.
    QCOMPARE(path.currentPosition(), points.constLast());
}

void TestSettingsRules::sineWaveLastPointOfAFractionalWidth()
{
    // A width of 100.5 still yields points at 0 to 100 only, with the last at x = 100.
    const QList<QPointF> points = SineWave::points(QSizeF(100.5, 60), 2, 10);
    QCOMPARE(points.size(), 101);
    QCOMPARE(points.constLast().x(), 100.0);
}

void TestSettingsRules::sineWaveOfNoWidthIsEmpty()
{
    // A zero or negative width yields no points and an empty path.
    QVERIFY(SineWave::points(QSizeF(0, 60), 2, 10).isEmpty());
    QVERIFY(SineWave::path(QSizeF(0, 60), 2, 10).isEmpty());
    QVERIFY(SineWave::points(QSizeF(-5, 60), 2, 10).isEmpty());
    // The narrowest wave with a width has its one point at x = 0, on the middle line.
    QCOMPARE(SineWave::points(QSizeF(0.5, 60), 2, 10), QList<QPointF>{QPointF(0, 30)});
}

void TestSettingsRules::linkConfiguration()
{
    // The shipped file: every link present and openable.
    AppLinks shipped;
    // Every link address in the shipped configuration must pass canOpen.
    for (const QString &address :
         {shipped.twitterAddress(), shipped.discordAddress(), shipped.privacyPolicyAddress(),
          shipped.termsOfUseAddress(), shipped.creditsAddress()})
        QVERIFY2(AppLinks::canOpen(address), qPrintable(address));
    QVERIFY(!shipped.twitterShortForm().isEmpty());
    QVERIFY(!shipped.discordShortForm().isEmpty());

    // A partial configuration: keys it leaves out read as empty strings, and moreApps keeps each
    // entry's fields.
    const auto config = QJsonDocument::fromJson(R"({
        "twitter": {"address": "https://example.org/@me", "shortForm": "@me"},
        "moreApps": [{"name": "Other", "symbol": "flag", "address": "https://example.org/other"}]
    })")
                            .object();
    AppLinks links(config);
    QCOMPARE(links.twitterAddress(), QStringLiteral("https://example.org/@me"));
    QCOMPARE(links.twitterShortForm(), QStringLiteral("@me"));
    QCOMPARE(links.discordAddress(), QString());
    QCOMPARE(links.moreApps().size(), 1);
    const QVariantMap app = links.moreApps().constFirst().toMap();
    QCOMPARE(app.value("name").toString(), QStringLiteral("Other"));
    QCOMPARE(app.value("symbol").toString(), QStringLiteral("flag"));
    QCOMPARE(app.value("address").toString(), QStringLiteral("https://example.org/other"));
}

void TestSettingsRules::linksThatCanBeOpened_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("openable");
    // Only http and https addresses with a host that parse cleanly count as openable.
    QTest::newRow("https") << "https://example.org/page" << true;
    QTest::newRow("http") << "http://example.org" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no scheme") << "example.org/page" << false;
    QTest::newRow("other scheme") << "file:///etc/passwd" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("broken") << "https://exa mple.org" << false;
}

void TestSettingsRules::linksThatCanBeOpened()
{
    QFETCH(QString, address);
    QFETCH(bool, openable);
    QCOMPARE(AppLinks::canOpen(address), openable);
}

void TestSettingsRules::sampleSoundsAreShipped()
{
    QTemporaryDir cache;
    // Resources are written under a temporary cache folder that is removed at the end of the test.
    QtResources resources(cache.path());
    QByteArray bytes[2];
    for (bool female : {true, false}) {
        // file() is tested for presence before being dereferenced, so a missing sample fails with
        // its key.
        const auto file = resources.file(samplesound::key(female), samplesound::extension());
        QVERIFY2(file, qPrintable(samplesound::key(female)));
        QFile sound(*file);
        QVERIFY(sound.open(QIODevice::ReadOnly));
        const QByteArray data = sound.readAll();
        // An MPEG audio frame (no ID3 tag from lame here): the 11-bit frame sync first.
        QVERIFY(data.size() > 4000);
        QCOMPARE(quint8(data[0]), quint8(0xFF));
        // The first byte has all bits set and the second its top three, which makes 11 set bits in
        // a row.
        QCOMPARE(quint8(data[1]) & 0xE0, 0xE0);
        bytes[female ? 0 : 1] = data;
    }
    // Two voices, two recordings.
    QVERIFY(bytes[0] != bytes[1]);
}

void TestSettingsRules::picturesAreShipped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("TwitterAvatar") << "TwitterAvatar";
    QTest::newRow("DiscordIcon") << "DiscordIcon";
}

void TestSettingsRules::picturesAreShipped()
{
    QFETCH(QString, name);
    const QImage picture(QStringLiteral(":/resources/images/%1.svg").arg(name));
    // Loads through Qt's image reading, so a null image means the SVG is missing or could not be
    // read. Each picture has to be square.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.width(), picture.height());
}

QTEST_MAIN(TestSettingsRules)
#include "test_settings_rules.moc"

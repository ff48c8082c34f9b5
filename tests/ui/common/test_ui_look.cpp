// The look: every symbol the screens use has a glyph in the icon font, every named colour has
// a light and a dark value, and a note in each of the 22 languages renders with real glyphs.
#include "ui/common/fonts.h"
#include "ui/common/motion.h"
#include "ui/common/palette.h"
#include "ui/common/symbols.h"
#include "ui/datacolumn.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// Checks the icon font, palette, fonts and record spring through their public helpers; each _data
// slot gives one row per case.
class TestUiLook : public QObject {
    Q_OBJECT
private slots:
    void everySymbolHasAGlyph_data();
    void everySymbolHasAGlyph();
    void unknownSymbolHasNoGlyph();
    void symbolsSeenTogetherDiffer_data();
    void symbolsSeenTogetherDiffer();
    void namedColours_data();
    void namedColours();
    void schemeColour();
    void textPairsReadInBothAppearances_data();
    void textPairsReadInBothAppearances();
    void focusRingStandsOutOnEveryGround();
    void namedFonts();
    void recordSpringSettlesWithoutVisibleOvershoot();
    void facesActuallyUsed_data();
    void facesActuallyUsed();
    void notesRenderInEveryLanguage_data();
    void notesRenderInEveryLanguage();
};

void TestUiLook::everySymbolHasAGlyph_data()
{
    QTest::addColumn<QString>("name");
    // The symbols of the main, settings and onboarding screens.
    const QStringList used = {"plus.circle.fill",
                              "pause.circle.fill",
                              "magnifyingglass",
                              "gearshape",
                              "speaker.wave.2",
                              "speaker.wave.2.fill",
                              "pause",
                              "play",
                              "xmark",
                              "waveform.path.ecg",
                              "doc.on.clipboard.fill",
                              "trash",
                              "trash.fill",
                              "checkmark.circle.fill",
                              "speaker.fill",
                              "speaker.slash.fill",
                              "archivebox.fill",
                              "archivebox",
                              "number",
                              "wand.and.stars",
                              "wand.and.stars.inverse",
                              "character.book.closed.fill",
                              "character.book.closed",
                              "questionmark.circle",
                              "flag.checkered",
                              "flag",
                              "star.fill",
                              "arrow.down",
                              "arrow.right"};
    for (const QString &name : used)
        QTest::newRow(qPrintable(name)) << name;
}

void TestUiLook::everySymbolHasAGlyph()
{
    const QString glyph = Symbols::glyph(DATA(QString, name));
    // toUcs4 counts code points, so a glyph outside the Basic Multilingual Plane still counts as
    // one rather than two UTF-16 units.
    QCOMPARE(glyph.toUcs4().size(), 1);
    QFont font(Symbols::fontFamily());
    // QFontInfo reports the family actually resolved, so a fallback font would show a different
    // name here.
    QVERIFY2(QFontInfo(font).family() == Symbols::fontFamily(), "the icon font is not installed");
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY2(raw.supportsCharacter(glyph.toUcs4().constFirst()),
             qPrintable(QStringLiteral("no glyph U+%1").arg(glyph.toUcs4().constFirst(), 0, 16)));
}

void TestUiLook::unknownSymbolHasNoGlyph()
{
    // An unknown name gives an empty string, not a placeholder glyph.
    QCOMPARE(Symbols::glyph(QStringLiteral("no.such.symbol")), QString());
}

void TestUiLook::symbolsSeenTogetherDiffer_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    // The two looks of one control, or two controls on one screen.
    QTest::newRow("sample row, before and after a tap") << "speaker.wave.2"
                                                        << "speaker.wave.2.fill";
    QTest::newRow("sample row and voice search") << "speaker.wave.2.fill"
                                                 << "waveform.path.ecg";
    QTest::newRow("play control and voice search") << "speaker.wave.2"
                                                   << "waveform.path.ecg";
    QTest::newRow("sound rows") << "speaker.fill"
                                << "speaker.wave.2";
    QTest::newRow("sound on and off") << "speaker.fill"
                                      << "speaker.slash.fill";
    QTest::newRow("record control") << "plus.circle.fill"
                                    << "pause.circle.fill";
}

void TestUiLook::symbolsSeenTogetherDiffer()
{
    // Compares the glyph strings, so two names mapped to the same code point fail.
    QVERIFY(Symbols::glyph(DATA(QString, one)) != Symbols::glyph(DATA(QString, other)));
}

void TestUiLook::namedColours_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"bgBlack", "bgTF", "bgYellow", "textWhite", "bgGray", "bgPink",
                             "bgBlue", "bgPurple", "bgRed", "systemGray6"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestUiLook::namedColours()
{
    const QString name = DATA(QString, name);
    const QColor light = AppPalette::named(name, false);
    const QColor dark = AppPalette::named(name, true);
    QVERIFY(light.isValid());
    QVERIFY(dark.isValid());
    // Each named colour must change with the scheme.
    QVERIFY(light != dark);
    AppPalette palette;
    palette.setDark(false);
    QCOMPARE(palette.named(name), light);
    palette.setDark(true);
    QCOMPARE(palette.named(name), dark);
    // The colours are also readable as properties of the same name, which follow the palette's
    // current scheme.
    QCOMPARE(palette.property(qPrintable(name)).value<QColor>(), dark);
}

void TestUiLook::schemeColour()
{
    AppPalette palette;
    palette.setDark(true);
    QCOMPARE(palette.scheme(), QColor(Qt::white));
    palette.setDark(false);
    QCOMPARE(palette.scheme(), QColor(Qt::black));
    // Text on the backgrounds stays readable in both schemes.
    for (bool dark : {false, true}) {
        const qreal text = AppPalette::named("textWhite", dark).lightnessF();
        const qreal back = AppPalette::named("bgBlack", dark).lightnessF();
        // Lightness runs from 0 to 1, so the text and the background must be more than 0.6 apart
        // in each scheme.
        QVERIFY(qAbs(text - back) > 0.6);
    }
}

void TestUiLook::textPairsReadInBothAppearances_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("dark");
    // Known ratios first, so that the measure itself is held.
    QCOMPARE(AppPalette::contrast(Qt::black, Qt::white), 21.0);
    QCOMPARE(AppPalette::contrast(QColor(0x777777), QColor(0x777777)), 1.0);
    QVERIFY(qAbs(AppPalette::contrast(QColor(0x767676), Qt::white) - 4.54) < 0.01);
    // Two rows per pair, such as "textWhite on bgBlack, dark" and the same in light.
    for (const AppPalette::TextPair &pair : AppPalette::textPairs())
        for (bool dark : {false, true})
            QTest::addRow("%s on %s, %s", qPrintable(pair.text), qPrintable(pair.background),
                          dark ? "dark" : "light")
                << pair.text << pair.background << dark;
}

void TestUiLook::textPairsReadInBothAppearances()
{
    const QString text = DATA(QString, text);
    const QString background = DATA(QString, background);
    const bool dark = DATA(bool, dark);
    const QColor fore = AppPalette::named(text, dark);
    const QColor back = AppPalette::named(background, dark);
    QVERIFY(fore.isValid() && back.isValid());
    const double ratio = AppPalette::contrast(fore, back);
    // 4.5:1 is the WCAG AA bar for normal text.
    QVERIFY2(
        ratio >= 4.5,
        qPrintable(
            QStringLiteral("%1 on %2: %3:1").arg(fore.name(), back.name()).arg(ratio, 0, 'f', 2)));
}

// The ring around the control with the keyboard: 3:1 or more against the grounds of the
// palette in both schemes (in the scheme's own ring colour there), and against any other ground
// (the introduction's gradients, a light window under them).
void TestUiLook::focusRingStandsOutOnEveryGround()
{
    const QStringList grounds = {"bgBlack",   "bgGray",      "systemGray6",
                                 "bgSurface", "bgHighlight", "bgNotice"};
    for (bool dark : {false, true}) {
        AppPalette palette;
        palette.setDark(dark);
        const QColor ring = AppPalette::named(QStringLiteral("focusRing"), dark);
        for (const QString &name : grounds) {
            const QColor ground = AppPalette::named(name, dark);
            // On the palette's own grounds the ring chosen must be the scheme's focusRing colour
            // itself.
            QCOMPARE(palette.focusRingOn(ground), ring);
            QVERIFY2(AppPalette::contrast(ring, ground) >= 3.0,
                     qPrintable(QStringLiteral("%1 ring on %2").arg(ring.name(), name)));
        }
        // Steps of 51 give six values per channel (0 to 255), so 216 grounds per scheme and 432 in
        // all.
        for (int r = 0; r <= 255; r += 51)
            for (int g = 0; g <= 255; g += 51)
                for (int b = 0; b <= 255; b += 51) {
                    const QColor ground(r, g, b);
                    const QColor chosen = palette.focusRingOn(ground);
                    QVERIFY2(AppPalette::contrast(chosen, ground) >= 3.0,
                             qPrintable(QStringLiteral("%1 on %2 (%3)")
                                            .arg(chosen.name(), ground.name())
                                            .arg(AppPalette::contrast(chosen, ground))));
                }
    }
}

void TestUiLook::namedFonts()
{
    const QFont light = AppFonts::named(QStringLiteral("AppleSDGothicNeo-Light"), 12);
    const QFont regular = AppFonts::named(QStringLiteral("AppleSDGothicNeo"), 13);
    QCOMPARE(QFontInfo(light).family(), AppFonts::family()); // installed, not a fallback
    // The "-Light" name yields a Light weight; the plain name yields Normal.
    QCOMPARE(light.weight(), QFont::Light);
    QCOMPARE(light.pixelSize(), 12);
    QCOMPARE(regular.weight(), QFont::Normal);
    QCOMPARE(regular.pixelSize(), 13);
}

void TestUiLook::recordSpringSettlesWithoutVisibleOvershoot()
{
    const QEasingCurve curve = Motion::recordSpring();
    QCOMPARE(curve.valueForProgress(0), 0.0);
    QCOMPARE(curve.valueForProgress(1), 1.0);
    double peak = 0;
    // 101 samples from 0 to 1 find the curve's highest point.
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, curve.valueForProgress(i / 100.0));
    // Damping fraction 0.825 overshoots by about 1 %: unseen. A bouncy spring goes far past.
    QVERIFY2(peak > 1.0 && peak < 1.02, qPrintable(QString::number(peak)));
    // Response 0.5 s: most of the way there by a quarter of a second, settled by the end.
    QVERIFY(Motion::springProgress(0.25) > 0.8);
    // recordSpringDuration is in milliseconds; springProgress takes seconds, hence the division by
    // 1000.
    QVERIFY(qAbs(Motion::springProgress(Motion::recordSpringDuration() / 1000.0) - 1) < 0.005);
}

void TestUiLook::facesActuallyUsed_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<bool>("byText"); // familyFor(text), or the family of light texts
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    const int light = QFont::Light, regular = QFont::Normal, medium = QFont::Medium;
    // An empty uiLanguage keeps the default, and byText false uses family() whatever the text.
    QTest::newRow("light Latin") << "" << false << "3-minute recording limit" << light
                                 << "Noto Sans CJK SC"
                                 << "Light";
    QTest::newRow("regular Latin") << "" << false << "Meet Anna" << regular << "Noto Sans CJK SC"
                                   << "Regular";
    QTest::newRow("medium demonstration")
        << "" << false << "I'd like a coffee" << medium << "Noto Sans CJK SC"
        << "Medium";
    QTest::newRow("Japanese, English UI")
        << "" << true << "ミルク入りのコーヒー" << regular << "Noto Sans CJK JP"
        << "Regular";
    QTest::newRow("light Japanese")
        << "" << true << "明日の正午に駅で会いましょう" << light << "Noto Sans CJK JP"
        << "Light";
    QTest::newRow("Korean") << "" << true << "내일 정오에 역에서" << light << "Noto Sans CJK KR"
                            << "Light";
    QTest::newRow("Han, Japanese UI") << "ja" << true << "東京駅" << regular << "Noto Sans CJK JP"
                                      << "Regular";
    QTest::newRow("Han, Traditional Chinese UI")
        << "zh_TW" << true << "車站見面" << light << "Noto Sans CJK TC"
        << "Light";
    // Latin text falls to whatever family a default QFont resolves to on this system.
    QTest::newRow("Latin note: default family")
        << "" << true << "Meet Anna" << regular << QFontInfo(QFont()).family() << "Regular";
    QTest::newRow("Han, Simplified Chinese UI")
        << "zh_CN" << true << "车站见面" << regular << "Noto Sans CJK SC"
        << "Regular";
}

// The face the text is drawn with, not the one asked for: a missing weight would come back as
// Regular, a missing regional face as another region's.
void TestUiLook::facesActuallyUsed()
{
    const QString text = DATA(QString, text);
    // The UI language must be set before the family is chosen; it is reset right after so later
    // rows start from the default, and the font keeps the family already picked.
    AppFonts::setUiLanguage(DATA(QString, uiLanguage));
    QFont font(DATA(bool, byText) ? AppFonts::familyFor(text) : AppFonts::family());
    font.setWeight(QFont::Weight(DATA(int, weight)));
    font.setPixelSize(16);
    AppFonts::setUiLanguage(QString());

    QCOMPARE(QFontInfo(font).family(), DATA(QString, family));
    QCOMPARE(QFontInfo(font).styleName(), DATA(QString, style));
    // One laid-out line: each glyph run names the raw font really used, which catches
    // per-character fallback that QFontInfo would not show.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        QCOMPARE(run.rawFont().familyName(), DATA(QString, family));
        QCOMPARE(run.rawFont().styleName(), DATA(QString, style));
    }
}

void TestUiLook::notesRenderInEveryLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << "Meet Anna at the station at noon";
    QTest::newRow("Chinese") << "明天中午在車站見面，记得带伞";
    QTest::newRow("Spanish") << "¿Nos vemos mañana en la estación?";
    QTest::newRow("French") << "Ça marche, à demain près de la gare";
    QTest::newRow("Italian") << "Però è così: ci vediamo là";
    QTest::newRow("German") << "Grüße aus der Straße, übermorgen";
    QTest::newRow("Japanese") << "明日の正午に駅で会いましょう。カタカナ";
    QTest::newRow("Korean") << "내일 정오에 역에서 만나요";
    QTest::newRow("Arabic") << "نلتقي غدا في المحطة عند الظهر";
    QTest::newRow("Portuguese") << "Não se esqueça da reunião às três";
    QTest::newRow("Hindi") << "कल दोपहर स्टेशन पर मिलते हैं";
    QTest::newRow("Russian") << "Встретимся завтра на вокзале в полдень";
    QTest::newRow("Indonesian") << "Sampai jumpa besok di stasiun";
    QTest::newRow("Turkish") << "Yarın öğlen İstanbul garında buluşalım";
    QTest::newRow("Thai") << "พบกันพรุ่งนี้ที่สถานีตอนเที่ยง";
    QTest::newRow("Malay") << "Jumpa esok di stesen pada tengah hari";
    QTest::newRow("Dutch") << "Tot morgen op het station, één uur";
    QTest::newRow("Swedish") << "Vi ses i morgon på stationen, så klart";
    QTest::newRow("Polish") << "Zażółć gęślą jaźń na dworcu";
    QTest::newRow("Danish") << "Vi ses i morgen på stationen, rødgrød";
    QTest::newRow("Finnish") << "Nähdään huomenna asemalla, hyvää päivää";
    QTest::newRow("Vietnamese") << "Hẹn gặp lại vào trưa mai ở nhà ga";
}

void TestUiLook::notesRenderInEveryLanguage()
{
    const QString text = DATA(QString, text);
    // The app's regular named font at 16 px, as a note would be drawn.
    QTextLayout layout(text, AppFonts::named(QStringLiteral("AppleSDGothicNeo"), 16));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            // Glyph 0 is the font's "missing" box.
            QVERIFY2(index != 0,
                     qPrintable(
                         QStringLiteral("a box in %1 (%2)").arg(text, run.rawFont().familyName())));
            ++glyphs;
        }
    }
    // At least one glyph, so an empty layout cannot pass.
    QVERIFY(glyphs > 0);
}

QTEST_MAIN(TestUiLook)
#include "test_ui_look.moc"

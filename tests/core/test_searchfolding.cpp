/*
 * Checks that fold and matches find notes despite differences in case, accents, width, Chinese
 * script and kana, and that other differences still block a match. fold turns a note and a search
 * into forms where containment decides a match. matches returns ranges in the note as written. One
 * table runs each rule in both directions and then near-misses that must stay apart. A loop over
 * every substring confirms that whatever the old uppercase-then-casefold comparison found is still
 * found. A second table checks that ranges index the unfolded note even when folding changes
 * lengths.
 */
#include "core/searchfolding.h"

#include <QtTest>

using searchfolding::Range;

class TestSearchFolding : public QObject {
    Q_OBJECT
private slots:
    // Each folding rule in both directions, and the near-misses that must stay apart.
    void matching_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("found");
        // Adds two rows for one pair with note and search swapped, so every rule is checked in
        // both directions; the suffix keeps the second row's name unique.
        auto both = [](const char *name, const QString &a, const QString &b) {
            QTest::addRow("%s", name) << a << b << true;
            QTest::addRow("%s, reversed", name) << b << a << true;
        };
        // What the case-insensitive search found.
        both("ascii case", "Buy MILK", "buy milk");
        both("sharp s", "Straße", "STRASSE");
        both("final sigma", "ΟΔΟΣ", "οδος");
        both("cyrillic case", "Привет", "ПРИВЕТ");
        // Marks.
        both("acute", "Café", "cafe");
        both("circumflex", "plaît", "plait");
        both("umlaut and case", "Überblick", "uberblick");
        // The note writes the accent as a combining mark after a plain e, while the search uses
        // the precomposed é, so both spellings must fold to the same text.
        both("decomposed accent", QStringLiteral("Cafe\u0301"), QStringLiteral("café"));
        both("cedilla", "Garçon", "garcon");
        both("greek tonos", "Καλημέρα", "καλημερα");
        both("vietnamese", "Tiếng Việt", "tieng viet");
        // Width and compatibility forms.
        both("full-width latin", "ＡＢＣ", "abc");
        both("full-width digits", "１２３", "123");
        both("ligature", "ﬁle", "file");
        both("half-width katakana", "ｶﾀｶﾅ", "カタカナ");
        both("half-width voiced katakana", "ｶﾞｲﾄﾞ", "ガイド");
        // Chinese script.
        both("simplified and traditional", "我們", "我们");
        both("traditional phrase", "這個問題", "这个问题");
        both("mixed scripts", "学習", "學习");
        // Kana.
        both("katakana and hiragana", "カタカナ", "かたかな");
        both("voiced kana", "ガイド", "がいど");
        both("prolonged mark word", "コーヒー", "こーひー");
        // Inside longer notes.
        QTest::newRow("accent in a sentence") << "s'il vous plaît"
                                              << "plait" << true;
        QTest::newRow("width in a sentence") << "ＡＢＣ会议"
                                             << "abc" << true;
        QTest::newRow("script in a sentence") << "我們今天開會"
                                              << "我们今天" << true;
        // Near-misses.
        QTest::newRow("different letters") << "Café"
                                           << "cafa" << false;
        // Folding removes only the marks: caféé becomes cafee, one letter longer than the note, so
        // it cannot be found.
        QTest::newRow("base letter does not find its accent twice") << "cafe"
                                                                    << "caféé" << false;
        QTest::newRow("voiced kana is another kana") << "ガイド"
                                                     << "かいど" << false;
        QTest::newRow("unvoiced kana is another kana") << "かいど"
                                                       << "が" << false;
        QTest::newRow("han: different character") << "我們"
                                                  << "你们" << false;
        // The Devanagari vowel sign is kept, unlike Latin accents, so the shorter word is not
        // found in the longer one.
        QTest::newRow("hindi vowel sign kept") << "काम"
                                               << "कम" << false;
        QTest::newRow("thai tone mark kept") << "ไม่"
                                             << "ไม" << true; // found inside, as before
        // Because the tone mark is kept, the marked search is longer than the plain note and is
        // not found, while the reverse row above succeeds only because ไม is a prefix.
        QTest::newRow("thai: marked search in plain note") << "ไม"
                                                           << "ไม่" << false;
        // A precomposed syllable must not match another syllable that only shares its start.
        QTest::newRow("hangul syllables") << "각"
                                          << "가" << false;
        QTest::newRow("full-width is not another letter") << "ＡＢＣ"
                                                          << "abd" << false;
        // A line break between letters is not folded away, so a word split across lines is not
        // found.
        QTest::newRow("word across a line") << "ca\nfe"
                                            << "cafe" << false;
    }
    void matching()
    {
        QFETCH(QString, note);
        QFETCH(QString, search);
        QFETCH(bool, found);
        // Both entry points must agree on every row: containment of folded strings, and a
        // non-empty range list from matches.
        QCOMPARE(searchfolding::fold(note).contains(searchfolding::fold(search)), found);
        QCOMPARE(!searchfolding::matches(note, search).isEmpty(), found);
    }

    // Everything the old case-insensitive search found is still found.
    void oldMatchesStay()
    {
        // Each note has characters whose case mapping changes form or length, such as titlecase
        // digraphs, dotted capital I, final sigma, full-width letters and ligatures.
        const QStringList notes{"Meeting at 10", "STRASSE", "Ǆemal",   "İstanbul", "ΣΊΣΥΦΟΣ",
                                "Ａｂｃ",        "ǰ",       "Ωmega ℃", "ﬃ"};
        for (const QString &note : notes) {
            // Reproduces the old comparison on the note; it is computed once, and each substring
            // is compared against it the same way.
            const QString old = note.toUpper().toCaseFolded();
            for (qsizetype from = 0; from < note.size(); ++from) {
                // Tries every substring by start and length; the notes are short, so the quadratic
                // number of searches stays small.
                for (qsizetype length = 1; from + length <= note.size(); ++length) {
                    const QString search = note.mid(from, length);
                    // Substrings the old comparison missed are skipped, because only earlier
                    // matches must stay found.
                    if (!old.contains(search.toUpper().toCaseFolded()))
                        continue;
                    QVERIFY2(searchfolding::fold(note).contains(searchfolding::fold(search)),
                             qPrintable(note + " / " + search));
                }
            }
        }
    }

    // Ranges point into the note as written, whatever the folding did to lengths.
    void ranges_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<Range>>("ranges");
        // A Range is start and length in the note's UTF-16 units: Café starts at 9 and takes 4
        // units, so it ends at the note's end, 13.
        QTest::newRow("two plain") << "cafe and Café"
                                   << "CAFE" << QList<Range>{{0, 4}, {9, 4}};
        QTest::newRow("decomposed")
            << QStringLiteral("xcafe\u0301y") << "café" << QList<Range>{{1, 5}};
        QTest::newRow("sharp s") << "Straße!"
                                 << "strasse" << QList<Range>{{0, 6}};
        QTest::newRow("half-width voiced") << "ｶﾞｲﾄﾞです"
                                           << "がいど" << QList<Range>{{0, 5}};
        QTest::newRow("beyond the basic plane")
            << QStringLiteral("\U0001F600 𠀋abc") << "ABC" << QList<Range>{{5, 3}};
        QTest::newRow("matches side by side") << "aaaaa"
                                              << "aa" << QList<Range>{{0, 2}, {2, 2}};
        QTest::newRow("empty search") << "anything"
                                      << "" << QList<Range>{};
    }
    void ranges()
    {
        QFETCH(QString, note);
        QFETCH(QString, search);
        QFETCH(QList<Range>, ranges);
        QCOMPARE(searchfolding::matches(note, search), ranges);
    }
};

QTEST_GUILESS_MAIN(TestSearchFolding)
#include "test_searchfolding.moc"

#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

// How note texts and search texts are brought to one form before a search compares them, so
// that what does not matter to the reader does not matter to the search:
//  - letter case, fully folded ("STRASSE" finds "Straße");
//  - accents and other marks ("cafe" finds "Café", "plait" finds "plaît"), by canonical
//    decomposition with the marks dropped; the marks that make a different letter in scripts
//    written with them (Indic, Thai, Lao, Myanmar, Khmer vowel signs, the kana voicing marks)
//    are kept;
//  - width and other compatibility forms (full-width "ＡＢＣ" finds "abc", half-width katakana);
//  - Chinese script (traditional characters folded to simplified with OpenCC: "我们" finds
//    "我們");
//  - kana (katakana folded to hiragana).
// The folding works character by character, so whatever the old case-insensitive search found
// is still found.
namespace searchfolding {

QString fold(QStringView text);

// The folded text, with for each of its UTF-16 units the original units it came from.
struct Folded {
    QString text;
    std::vector<qsizetype> from; // start in the original
    std::vector<qsizetype> to;   // end (exclusive) in the original
};
Folded foldWithOrigins(QStringView text);

struct Range {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const Range &) const = default;
};
// Where the search text matches in text, as ranges of text itself (for highlighting), in
// order and not overlapping. Empty when the search text folds to nothing.
QList<Range> matches(QStringView text, QStringView search);

} // namespace searchfolding

#pragma once

#include <string>

namespace MeCab {
class Model;
class Tagger;
} // namespace MeCab

namespace relay {

// Japanese text as espeak-ng can read it: every word written with kanji replaced by its reading
// in hiragana, found by MeCab with the IPA dictionary. espeak-ng reads kana but says "Chinese
// letter" for each kanji. Words MeCab does not know keep their spelling. Safe to use from many
// threads at once.
class JapaneseReading {
public:
    explicit JapaneseReading(const std::string &dictionaryDir);
    ~JapaneseReading();
    JapaneseReading(const JapaneseReading &) = delete;
    JapaneseReading &operator=(const JapaneseReading &) = delete;

    // The process-wide reader with the dictionary chosen at build time.
    static JapaneseReading &instance();

    bool isReady() const { return tagger_ != nullptr; }
    std::string toKana(const std::string &text) const;

private:
    MeCab::Model *model_ = nullptr;
    MeCab::Tagger *tagger_ = nullptr;
};

// True when `text` holds a CJK ideograph (a kanji).
bool containsKanji(const std::string &text);
// Katakana turned into hiragana; everything else unchanged.
std::string katakanaToHiragana(const std::string &text);

} // namespace relay

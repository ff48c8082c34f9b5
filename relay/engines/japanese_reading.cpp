#include "engines/japanese_reading.h"

#include <mecab.h>

#include <memory>
#include <sstream>
#include <vector>

namespace relay {

namespace {

// Decodes one UTF-8 sequence at `at`, advancing it; invalid bytes come back as themselves.
char32_t nextCodePoint(const std::string &s, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (at + extra >= s.size())
        extra = 0; // a sequence cut short at the end

    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i)
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    at += 1 + extra;
    return cp;
}

void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isKanji(char32_t cp)
{
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x2FA1F) ||
           cp == 0x3005; // 々, the repetition mark
}

// Field `index` of MeCab's comma-separated feature string, or "" when it has fewer fields.
std::string featureField(const char *feature, int index)
{
    std::istringstream in(feature ? feature : "");
    std::string field;
    for (int i = 0; std::getline(in, field, ','); ++i) {
        if (i == index)
            return field;
    }
    return {};
}

constexpr int kReadingField = 7; // IPA dictionary: part of speech ×6, base form, reading, sound

} // namespace

bool containsKanji(const std::string &text)
{
    for (std::size_t at = 0; at < text.size();) {
        if (isKanji(nextCodePoint(text, at)))
            return true;
    }
    return false;
}

std::string katakanaToHiragana(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = nextCodePoint(text, at);
        if (cp >= 0x30A1 && cp <= 0x30F6)
            cp -= 0x60;
        appendUtf8(out, cp);
    }
    return out;
}

JapaneseReading::JapaneseReading(const std::string &dictionaryDir)
{
    const std::string args = "-d " + dictionaryDir;
    model_ = MeCab::createModel(args.c_str());
    if (model_)
        tagger_ = model_->createTagger();
}

JapaneseReading::~JapaneseReading()
{
    delete tagger_;
    delete model_;
}

JapaneseReading &JapaneseReading::instance()
{
    static JapaneseReading reading(TALVIO_MECAB_DICTIONARY_DIR);
    return reading;
}

std::string JapaneseReading::toKana(const std::string &text) const
{
    if (!tagger_ || !containsKanji(text))
        return text;
    // A lattice per call: the model and tagger are shared, the lattice holds one parse.
    std::unique_ptr<MeCab::Lattice> lattice(model_->createLattice());
    lattice->set_sentence(text.c_str());
    if (!tagger_->parse(lattice.get()))
        return text;
    std::string out;
    for (const MeCab::Node *node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        // The spaces MeCab skipped before this word, then the word itself.
        const char *spaceStart = node->surface - (node->rlength - node->length);
        out.append(spaceStart, node->rlength - node->length);
        const std::string surface(node->surface, node->length);
        const std::string reading = featureField(node->feature, kReadingField);
        if (containsKanji(surface) && !reading.empty() && reading != "*")
            out += katakanaToHiragana(reading);
        else
            out += surface;
    }
    return out;
}

} // namespace relay

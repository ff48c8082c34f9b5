#include "core/searchfolding.h"

#include <QHash>
#include <memory>
#include <opencc/SimpleConverter.hpp>

namespace searchfolding {

namespace {

bool isHan(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that tell letters apart rather than decorate them.
bool keptMark(char32_t c)
{
    return c == 0x3099 || c == 0x309A ||   // kana voicing: か is not が
           (c >= 0x0900 && c <= 0x0DFF) || // Indic vowel signs and viramas
           (c >= 0x0E00 && c <= 0x0EFF) || // Thai, Lao
           (c >= 0x1000 && c <= 0x109F) || // Myanmar
           (c >= 0x1780 && c <= 0x17FF);   // Khmer
}

bool droppedMark(char32_t c)
{
    const auto category = QChar::category(c);
    return (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) &&
           !keptMark(c);
}

// Traditional to simplified, one character at a time (so the folding stays per character),
// remembered once asked: OpenCC is slow per call, notes use a few thousand characters.
QString simplifiedHan(char32_t c)
{
    thread_local std::unique_ptr<opencc::SimpleConverter> converter;
    thread_local bool tried = false;
    thread_local QHash<char32_t, QString> known;
    if (const auto it = known.constFind(c); it != known.constEnd())
        return *it;
    const QString original = QString::fromUcs4(&c, 1);
    QString result = original;
    if (!tried) {
        tried = true;
        try {
            converter = std::make_unique<opencc::SimpleConverter>("t2s.json");
        } catch (...) {
        }
    }
    if (converter) {
        try {
            result = QString::fromStdString(converter->Convert(original.toStdString()));
        } catch (...) {
        }
    }
    known.insert(c, result);
    return result;
}

// One character's folded form, appended to out.
void foldCharacter(char32_t c, QString &out)
{
    if (c < 0x80) {
        out += QChar(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        return;
    }
    if (isHan(c)) {
        out += simplifiedHan(c);
        return;
    }
    if (c >= 0xAC00 && c <= 0xD7A3) { // Hangul syllables: nothing to fold, never decomposed
        out += QChar(c);
        return;
    }
    const QString decomposed =
        QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUpper().toCaseFolded();
    // Case folding can bring out new decomposable letters ("ǰ" folds to j with a caron).
    for (char32_t d : decomposed.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (droppedMark(d))
            continue;
        if (d >= 0x30A1 && d <= 0x30F6) // katakana to hiragana
            d -= 0x60;
        else if (d == 0x30FD || d == 0x30FE) // the iteration marks too
            d -= 0x60;
        if (isHan(d)) {
            out += simplifiedHan(d);
            continue;
        }
        const char32_t one[1] = {d};
        out += QString::fromUcs4(one, 1);
    }
}

bool isVoicingMark(QChar c)
{
    return c.unicode() == 0x3099 || c.unicode() == 0x309A;
}

} // namespace

Folded foldWithOrigins(QStringView text)
{
    Folded folded;
    folded.text.reserve(text.size());
    folded.from.reserve(size_t(text.size()));
    folded.to.reserve(size_t(text.size()));
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        ++i;
        const qsizetype before = folded.text.size();
        foldCharacter(c, folded.text);
        qsizetype added = folded.text.size() - before;
        // A voicing mark joins the kana before it again, however the two were written
        // (が, ガ, ｶﾞ all become one character).
        if (added > 0 && folded.text.size() >= 2 && isVoicingMark(folded.text.back())) {
            const QString pair = folded.text.right(2).normalized(QString::NormalizationForm_C);
            if (pair.size() == 1) {
                folded.text.chop(2);
                folded.text += pair;
                --added;
            }
        }
        // A character that folds to nothing (a dropped mark) or only joined the one before
        // belongs to the folded character before it, so a match covers it too.
        if (added == 0 && !folded.to.empty())
            folded.to.back() = i;
        for (qsizetype k = 0; k < added; ++k) {
            folded.from.push_back(start);
            folded.to.push_back(i);
        }
    }
    return folded;
}

QString fold(QStringView text)
{
    // Most notes are plain ASCII: lower case is all their folding.
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        QString out(text.size(), Qt::Uninitialized);
        QChar *o = out.data();
        for (QChar c : text) {
            const char16_t u = c.unicode();
            *o++ = QChar(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
        }
        return out;
    }
    return foldWithOrigins(text).text;
}

QList<Range> matches(QStringView text, QStringView search)
{
    const QString needle = fold(search);
    if (needle.isEmpty())
        return {};
    const Folded folded = foldWithOrigins(text);
    QList<Range> found;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = folded.text.indexOf(needle, from);
        if (at < 0)
            break;
        const qsizetype start = folded.from[size_t(at)];
        const qsizetype end = folded.to[size_t(at + needle.size() - 1)];
        if (!found.isEmpty() && start < found.back().start + found.back().length)
            found.back().length = std::max(found.back().length, end - found.back().start);
        else
            found.append({start, end - start});
        from = at + needle.size();
    }
    return found;
}

} // namespace searchfolding

#include "ui/main/textsearch.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Common characters of running text, most common first; anything else counts as rare.
int commonness(QChar c)
{
    static constexpr QStringView common = u" etaoinsrhldcumfpgwybvkxjqz";
    const qsizetype at = common.indexOf(c);
    return at < 0 ? 0 : int(common.size() - at);
}

// Where c first occurs in text at or after from, or -1. Notes are short, so the set-up of a
// general search costs as much as the scan: this one compares eight characters at a time
// with no more preparation than a bounds check.
qsizetype findCharacter(QStringView text, QChar c, qsizetype from)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(c.unicode()));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, wanted));
        if (mask != 0)
            return i + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    for (; i < size; ++i)
        if (data[i] == c.unicode())
            return i;
    return -1;
}

std::uint64_t characterBit(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return std::uint64_t(1) << (c - u'a');
    if (c >= u'0' && c <= u'9')
        return std::uint64_t(1) << (26 + c - u'0');
    return std::uint64_t(1) << (36 + c % 28);
}

} // namespace

std::uint64_t TextSearch::characterMask(QStringView text)
{
    std::uint64_t mask = 0;
    for (const QChar c : text)
        mask |= characterBit(c.unicode());
    return mask;
}

TextSearch::TextSearch(QStringView needle) : m_needle(needle), m_mask(characterMask(needle))
{
    int best = 1 << 30;
    for (qsizetype i = 0; i < needle.size(); ++i) {
        const int c = commonness(needle[i]);
        if (c < best) {
            best = c;
            m_anchor = i;
        }
    }
}

qsizetype TextSearch::indexIn(QStringView haystack, qsizetype from) const
{
    const qsizetype n = m_needle.size();
    if (n == 0)
        return from <= haystack.size() ? from : -1;
    const QChar anchor = m_needle[m_anchor];
    // For a match starting at s the anchor sits at s + m_anchor, and s runs from `from` to
    // size - n.
    const qsizetype lastAnchor = haystack.size() - n + m_anchor;
    qsizetype next = from + m_anchor;
    while (next <= lastAnchor) {
        const qsizetype at = findCharacter(haystack, anchor, next);
        if (at < 0 || at > lastAnchor)
            return -1;
        if (haystack.mid(at - m_anchor, n) == m_needle)
            return at - m_anchor;
        next = at + 1;
    }
    return -1;
}

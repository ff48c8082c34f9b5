#include "ui/main/textsearch.h"

namespace {

// Common characters of running text, most common first; anything else counts as rare.
int commonness(QChar c)
{
    static constexpr QStringView common = u" etaoinsrhldcumfpgwybvkxjqz";
    const qsizetype at = common.indexOf(c);
    return at < 0 ? 0 : int(common.size() - at);
}

} // namespace

TextSearch::TextSearch(QStringView needle) : m_needle(needle)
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
        const qsizetype at = haystack.indexOf(anchor, next);
        if (at < 0 || at > lastAnchor)
            return -1;
        if (haystack.mid(at - m_anchor, n) == m_needle)
            return at - m_anchor;
        next = at + 1;
    }
    return -1;
}

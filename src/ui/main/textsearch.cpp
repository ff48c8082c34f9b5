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

bool TextSearch::foundIn(QStringView haystack) const
{
    const qsizetype n = m_needle.size();
    if (n == 0)
        return true;
    const QChar anchor = m_needle[m_anchor];
    // The anchor can sit from m_anchor to (size - n + m_anchor).
    const qsizetype lastAnchor = haystack.size() - n + m_anchor;
    qsizetype from = m_anchor;
    while (from <= lastAnchor) {
        const qsizetype at = haystack.indexOf(anchor, from);
        if (at < 0 || at > lastAnchor)
            return false;
        if (haystack.mid(at - m_anchor, n) == m_needle)
            return true;
        from = at + 1;
    }
    return false;
}

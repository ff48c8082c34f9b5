#pragma once

#include <QStringView>
#include <cstdint>

// A substring search tuned for the note filter: it jumps with the vectorised character search
// to the needle's least common character (by a rough ranking of letters in running text) and
// compares the whole needle around it. Much faster than a general search on short needles.
class TextSearch {
public:
    explicit TextSearch(QStringView needle = {});

    // Which characters a text holds, one bit per letter a-z and digit, the rest shared among
    // the remaining bits: a text whose mask lacks a bit of the needle's cannot contain it.
    static std::uint64_t characterMask(QStringView text);
    std::uint64_t mask() const { return m_mask; }
    // Whether a text with this character mask may contain the needle.
    bool mayBeIn(std::uint64_t textMask) const { return (textMask & m_mask) == m_mask; }
    bool isEmpty() const { return m_needle.isEmpty(); }
    bool foundIn(QStringView haystack) const { return indexIn(haystack) >= 0; }
    // Where the needle first occurs in haystack at or after from; -1 when it does not.
    qsizetype indexIn(QStringView haystack, qsizetype from = 0) const;

private:
    QStringView m_needle;
    qsizetype m_anchor = 0;
    std::uint64_t m_mask = 0;
};

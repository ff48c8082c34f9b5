#pragma once

#include <QStringView>

// A substring search tuned for the note filter: it jumps with the vectorised character search
// to the needle's least common character (by a rough ranking of letters in running text) and
// compares the whole needle around it. Much faster than a general search on short needles.
class TextSearch {
public:
    explicit TextSearch(QStringView needle = {});
    bool isEmpty() const { return m_needle.isEmpty(); }
    bool foundIn(QStringView haystack) const { return indexIn(haystack) >= 0; }
    // Where the needle first occurs in haystack at or after from; -1 when it does not.
    qsizetype indexIn(QStringView haystack, qsizetype from = 0) const;

private:
    QStringView m_needle;
    qsizetype m_anchor = 0;
};

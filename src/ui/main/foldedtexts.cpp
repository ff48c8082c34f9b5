/*
 * Keeps every row's folded text in one growing buffer, with a table of where each text lies and
 * its character mask; each change appends its text to the buffer and edits only the table.
 */
#include "ui/main/foldedtexts.h"

#include "ui/main/textsearch.h"

void FoldedTexts::reset(const std::vector<QString> &texts)
{
    clear();
    // Summing the lengths first lets the buffer be reserved once instead of growing with each
    // text.
    qsizetype total = 0;
    for (const QString &t : texts)
        total += t.size();
    m_buffer.reserve(total);
    m_rows.reserve(texts.size());
    for (const QString &t : texts)
        m_rows.push_back(append(t));
}

void FoldedTexts::clear()
{
    m_buffer.clear();
    m_rows.clear();
}

FoldedTexts::Row FoldedTexts::append(const QString &folded)
{
    const Row row{m_buffer.size(), folded.size(), TextSearch::characterMask(folded)};
    m_buffer.append(folded);
    return row;
}

void FoldedTexts::insert(qsizetype row, const QString &folded)
{
    // The text still goes at the buffer's end, wherever the row is put.
    m_rows.insert(m_rows.begin() + row, append(folded));
}

void FoldedTexts::prepend(const std::vector<QString> &texts)
{
    std::vector<Row> rows;
    rows.reserve(texts.size());
    for (const QString &t : texts)
        rows.push_back(append(t));
    m_rows.insert(m_rows.begin(), rows.begin(), rows.end());
}

void FoldedTexts::remove(qsizetype row)
{
    m_rows.erase(m_rows.begin() + row);
}

void FoldedTexts::replace(qsizetype row, const QString &folded)
{
    m_rows[size_t(row)] = append(folded);
}

#include "ui/main/foldedtexts.h"

#include "ui/main/textsearch.h"

void FoldedTexts::reset(const std::vector<QString> &texts)
{
    clear();
    qsizetype total = 0;
    for (const QString &t : texts)
        total += t.size();
    m_buffer.reserve(total);
    m_start.reserve(texts.size());
    m_length.reserve(texts.size());
    m_mask.reserve(texts.size());
    for (const QString &t : texts) {
        m_start.push_back(append(t));
        m_length.push_back(t.size());
        m_mask.push_back(TextSearch::characterMask(t));
    }
}

void FoldedTexts::clear()
{
    m_buffer.clear();
    m_start.clear();
    m_length.clear();
    m_mask.clear();
}

qsizetype FoldedTexts::append(const QString &folded)
{
    const qsizetype start = m_buffer.size();
    m_buffer.append(folded);
    return start;
}

void FoldedTexts::insert(qsizetype row, const QString &folded)
{
    m_start.insert(m_start.begin() + row, append(folded));
    m_length.insert(m_length.begin() + row, folded.size());
    m_mask.insert(m_mask.begin() + row, TextSearch::characterMask(folded));
}

void FoldedTexts::prepend(const std::vector<QString> &texts)
{
    std::vector<qsizetype> starts;
    std::vector<qsizetype> lengths;
    std::vector<std::uint64_t> masks;
    starts.reserve(texts.size());
    lengths.reserve(texts.size());
    masks.reserve(texts.size());
    for (const QString &t : texts) {
        starts.push_back(append(t));
        lengths.push_back(t.size());
        masks.push_back(TextSearch::characterMask(t));
    }
    m_start.insert(m_start.begin(), starts.begin(), starts.end());
    m_length.insert(m_length.begin(), lengths.begin(), lengths.end());
    m_mask.insert(m_mask.begin(), masks.begin(), masks.end());
}

void FoldedTexts::remove(qsizetype row)
{
    m_start.erase(m_start.begin() + row);
    m_length.erase(m_length.begin() + row);
    m_mask.erase(m_mask.begin() + row);
}

void FoldedTexts::replace(qsizetype row, const QString &folded)
{
    m_start[size_t(row)] = append(folded);
    m_length[size_t(row)] = folded.size();
    m_mask[size_t(row)] = TextSearch::characterMask(folded);
}

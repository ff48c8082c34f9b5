#include "ui/main/foldedtexts.h"

void FoldedTexts::reset(const std::vector<QString> &texts)
{
    clear();
    qsizetype total = 0;
    for (const QString &t : texts)
        total += t.size();
    m_buffer.reserve(total);
    m_start.reserve(texts.size());
    m_length.reserve(texts.size());
    for (const QString &t : texts) {
        m_start.push_back(append(t));
        m_length.push_back(t.size());
    }
}

void FoldedTexts::clear()
{
    m_buffer.clear();
    m_start.clear();
    m_length.clear();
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
}

void FoldedTexts::prepend(const std::vector<QString> &texts)
{
    std::vector<qsizetype> starts;
    std::vector<qsizetype> lengths;
    starts.reserve(texts.size());
    lengths.reserve(texts.size());
    for (const QString &t : texts) {
        starts.push_back(append(t));
        lengths.push_back(t.size());
    }
    m_start.insert(m_start.begin(), starts.begin(), starts.end());
    m_length.insert(m_length.begin(), lengths.begin(), lengths.end());
}

void FoldedTexts::remove(qsizetype row)
{
    m_start.erase(m_start.begin() + row);
    m_length.erase(m_length.begin() + row);
}

void FoldedTexts::replace(qsizetype row, const QString &folded)
{
    m_start[size_t(row)] = append(folded);
    m_length[size_t(row)] = folded.size();
}

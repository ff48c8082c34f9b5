#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// The case-folded texts of the notes, one per row, kept side by side in one buffer: a search
// through 100,000 notes then reads memory in order instead of chasing 100,000 allocations.
// Removed and replaced texts leave their old characters behind until the next reset.
class FoldedTexts {
public:
    void reset(const std::vector<QString> &texts);
    void clear();
    void insert(qsizetype row, const QString &folded);
    // Puts texts, in their order, before every row.
    void prepend(const std::vector<QString> &texts);
    void remove(qsizetype row);
    void replace(qsizetype row, const QString &folded);

    qsizetype size() const { return qsizetype(m_start.size()); }
    QStringView at(qsizetype row) const
    {
        return QStringView(m_buffer).mid(m_start[size_t(row)], m_length[size_t(row)]);
    }
    // The row's TextSearch::characterMask, so that most notes without a search text's letters
    // are passed over without reading them.
    std::uint64_t mask(qsizetype row) const { return m_mask[size_t(row)]; }

private:
    qsizetype append(const QString &folded);

    QString m_buffer;
    std::vector<qsizetype> m_start;
    std::vector<qsizetype> m_length;
    std::vector<std::uint64_t> m_mask;
};

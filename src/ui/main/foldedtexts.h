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

    qsizetype size() const { return qsizetype(m_rows.size()); }
    QStringView at(qsizetype row) const
    {
        const Row &r = m_rows[size_t(row)];
        return QStringView(m_buffer).mid(r.start, r.length);
    }
    // The row's TextSearch::characterMask, so that most notes without a search text's letters
    // are passed over without reading them.
    std::uint64_t mask(qsizetype row) const { return m_rows[size_t(row)].mask; }

private:
    // Where a row's text lies in the buffer, and which characters it holds.
    struct Row {
        qsizetype start = 0;
        qsizetype length = 0;
        std::uint64_t mask = 0;
    };
    // Appends the text to the buffer.
    Row append(const QString &folded);

    QString m_buffer;
    std::vector<Row> m_rows;
};

#include "ui/main/notesfiltermodel.h"

NotesFilterModel::NotesFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void NotesFilterModel::setNotes(NotesModel *notes)
{
    if (notes == m_notes)
        return;
    if (m_notes)
        disconnect(m_notes, nullptr, this, nullptr);
    m_notes = notes;
    if (m_notes) {
        // Any change of the source makes the stored decisions stale; rows that come and go
        // are then judged one by one.
        auto stale = [this] {
            m_decided = false;
            m_matchesValid = false;
        };
        connect(m_notes, &QAbstractItemModel::rowsAboutToBeInserted, this, stale);
        connect(m_notes, &QAbstractItemModel::rowsAboutToBeRemoved, this, stale);
        connect(m_notes, &QAbstractItemModel::modelAboutToBeReset, this, stale);
        connect(m_notes, &QAbstractItemModel::dataChanged, this, stale);
    }
    m_decided = false;
    m_matchesValid = false;
    m_reversed.setSourceModel(notes);
    setSourceModel(&m_reversed);
    emit notesChanged();
}

void NotesFilterModel::setSelectedHashtag(const QString &tag)
{
    if (tag == m_selectedHashtag)
        return;
    m_selectedHashtag = tag;
    refilter(true, m_searchText);
    emit selectedHashtagChanged();
}

void NotesFilterModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    const QString previous = m_searchText;
    m_searchText = text;
    m_foldedSearch = NotesModel::foldCase(text);
    m_search = TextSearch(m_foldedSearch);
    refilter(false, previous);
    emit searchTextChanged();
}

bool NotesFilterModel::hasTag(int notesRow) const
{
    if (m_selectedHashtag.isEmpty())
        return true;
    const auto &tags = m_notes->note(notesRow).hashtags;
    return tags && tags->contains(m_selectedHashtag);
}

bool NotesFilterModel::containsSearch(int notesRow) const
{
    return m_search.mayBeIn(m_notes->foldedMask(notesRow)) &&
           m_search.foundIn(m_notes->foldedText(notesRow));
}

bool NotesFilterModel::accepts(int notesRow) const
{
    return hasTag(notesRow) && containsSearch(notesRow);
}

namespace {
constexpr int prefetchDistance = 16;
}

void NotesFilterModel::refilter(bool tagChanged, const QString &previousSearch)
{
    if (!m_notes)
        return;
    const int rows = m_notes->rowCount();
    const QString previousFolded = NotesModel::foldCase(previousSearch);
    // A search text that contains the previous one can only hide rows; one contained in it
    // can only show rows. Otherwise every row is judged afresh.
    const bool canOnlyHide = m_decided && !tagChanged && m_foldedSearch.contains(previousFolded);
    const bool canOnlyShow = m_decided && !tagChanged && previousFolded.contains(m_foldedSearch);

    // Typing on at the end of the search text: a note's first match of the longer text cannot
    // start before its first match of the shorter one, so each shown note is searched from
    // there, which is mostly one comparison.
    const bool resumes = canOnlyHide && m_matchesValid && m_foldedSearch.startsWith(previousFolded);
    m_matchAt.resize(size_t(rows), 0);
    auto search = [this](int row, int notesRow, qsizetype from) {
        // No search text matches at once: a tag alone never reads the notes' texts.
        qsizetype at = from;
        if (!m_search.isEmpty())
            at = m_search.mayBeIn(m_notes->foldedMask(notesRow))
                     ? m_search.indexIn(m_notes->foldedText(notesRow), from)
                     : -1;
        m_matchAt[size_t(row)] = at;
        return at >= 0;
    };

    std::vector<char> accepted(size_t(rows), 0);
    int changes = 0;
    for (int row = 0; row < rows; ++row) {
        const int notesRow = rows - 1 - row;
        if (!m_search.isEmpty() && row + prefetchDistance < rows) {
            // Each row's text lies apart from the others'; asking for it early lets the loads
            // overlap instead of waiting on memory row after row.
            const int ahead = row + prefetchDistance;
            if (!resumes) {
                if (m_search.mayBeIn(m_notes->foldedMask(rows - 1 - ahead)))
                    __builtin_prefetch(m_notes->foldedText(rows - 1 - ahead).data());
            } else if (m_accepted[ahead] && m_matchAt[size_t(ahead)] >= 0)
                __builtin_prefetch(m_notes->foldedText(rows - 1 - ahead).data() +
                                   m_matchAt[size_t(ahead)]);
        }
        bool ok;
        if (canOnlyHide)
            ok = m_accepted[row] && search(row, notesRow, resumes ? m_matchAt[size_t(row)] : 0);
        else if (canOnlyShow)
            ok = m_accepted[row] || (hasTag(notesRow) && search(row, notesRow, 0));
        else
            ok = hasTag(notesRow) && search(row, notesRow, 0);
        accepted[row] = ok;
        if (!m_decided || ok != bool(m_accepted[row]))
            ++changes;
    }
    // Rows kept shown by a shorter search text still hold where the longer one matched.
    m_matchesValid = !canOnlyShow;
    const bool wasDecided = m_decided;
    m_accepted = std::move(accepted);
    // The proxy may ask for rows later (it builds its mapping lazily); the decisions hold
    // until the notes change.
    m_decided = true;
    if (changes > rowByRowLimit || !wasDecided)
        invalidate();
    else if (changes > 0)
        invalidateRowsFilter();
}

bool NotesFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_decided)
        return m_accepted[size_t(sourceRow)];
    return accepts(m_reversed.sourceRow(sourceRow));
}

#pragma once

#include "ui/main/notesmodel.h"
#include "ui/main/reversedrows.h"
#include "ui/main/textsearch.h"

#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <vector>

// The notes the list shows, newest first: with a tag selected only notes carrying exactly that
// tag, with a search text only notes whose text contains it, ignoring case.
//
// A keystroke must re-filter 100,000 notes within a frame. So a filter change first decides
// every row at once (a longer search text only re-checks the rows shown so far, from where the
// shorter text matched when it was typed on at the end; a shorter one only those hidden so far),
// then hands the decisions to the proxy: row by row when few rows change, so that the list keeps
// its delegates, as one layout change when many do.
class NotesFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotesModel *notes READ notes WRITE setNotes NOTIFY notesChanged)
    // Empty: no tag filter.
    Q_PROPERTY(QString selectedHashtag READ selectedHashtag WRITE setSelectedHashtag NOTIFY
                   selectedHashtagChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
public:
    // Above this many rows changing, a filter change is one layout change.
    static constexpr int rowByRowLimit = 500;

    explicit NotesFilterModel(QObject *parent = nullptr);

    NotesModel *notes() const { return m_notes; }
    void setNotes(NotesModel *notes);
    QString selectedHashtag() const { return m_selectedHashtag; }
    void setSelectedHashtag(const QString &tag);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

signals:
    void notesChanged();
    void selectedHashtagChanged();
    void searchTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // By row of the notes model (oldest first).
    bool accepts(int notesRow) const;
    bool hasTag(int notesRow) const;
    bool containsSearch(int notesRow) const;
    // Decides every row for the current filter and applies the decisions. previousSearch is
    // the search text the current decisions were made with.
    void refilter(bool tagChanged, const QString &previousSearch);

    NotesModel *m_notes = nullptr;
    // Newest first without sorting: the filter works on the notes upside down.
    ReversedRows m_reversed;
    QString m_selectedHashtag;
    QString m_searchText;
    QString m_foldedSearch;
    TextSearch m_search; // over m_foldedSearch
    // Every (reversed) row's decision under the filter last applied; only valid while m_decided.
    std::vector<char> m_accepted;
    bool m_decided = false;
    // Where the current search text first occurs in each shown row's folded text; valid for
    // the shown rows while m_matchesValid.
    std::vector<qsizetype> m_matchAt;
    bool m_matchesValid = false;
};

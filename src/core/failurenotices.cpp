/*
 * Acts as a list model of failure messages for the window, keeping at most one row per kind and at
 * most `maximum` rows in all. add() replaces or moves a row of the same kind, resolve() removes
 * rows whose cause cleared, and dismiss() removes one row by its id. Each change goes through the
 * model's begin/end calls, so views update row by row, and countChanged follows each change in the
 * number of rows.
 */
#include "core/failurenotices.h"

#include <algorithm>

int FailureNotices::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant FailureNotices::data(const QModelIndex &index, int role) const
{
    // Guards against indexes left over from a view after rows were removed.
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Item &item = m_items[index.row()];
    if (role == IdRole)
        return item.id;
    if (role == TextRole || role == Qt::DisplayRole)
        return item.text;
    return {};
}

QHash<int, QByteArray> FailureNotices::roleNames() const
{
    return {{IdRole, "noticeId"}, {TextRole, "text"}};
}

QStringList FailureNotices::texts() const
{
    QStringList result;
    for (const Item &item : m_items)
        result << item.text;
    return result;
}

void FailureNotices::add(FailureKind kind, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!m_items.isEmpty() && m_items.last().kind == kind) {
        // Already the newest: the text changes in place, without the row leaving and coming back.
        if (m_items.last().text == text)
            return;
        m_items.last().text = text;
        const QModelIndex last = index(int(m_items.size()) - 1);
        emit dataChanged(last, last, {TextRole, Qt::DisplayRole});
        return;
    }
    // An older row of this kind moves to the end, so at most one row per kind ever exists.
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items[i].kind == kind) {
            removeAt(i);
            break;
        }
    }
    // For example, with rows A, B and C and a new kind D, A is dropped and D appended, giving B, C
    // and D.
    if (m_items.size() >= maximum)
        removeAt(0);
    beginInsertRows({}, int(m_items.size()), int(m_items.size()));
    // Ids only grow, so dismiss() never removes a row that took the place of an earlier one.
    m_items.append({m_nextId++, kind, text});
    endInsertRows();
    emit countChanged();
}

void FailureNotices::resolve(std::initializer_list<FailureKind> kinds)
{
    // Walks backwards so that removing a row does not shift the rows still to be checked.
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        if (std::find(kinds.begin(), kinds.end(), m_items[i].kind) != kinds.end()) {
            removeAt(i);
            emit countChanged();
        }
    }
}

void FailureNotices::dismiss(int id)
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == id) {
            removeAt(i);
            emit countChanged();
            return;
        }
    }
}

void FailureNotices::removeAt(qsizetype row)
{
    // Emits no countChanged itself; each caller does so after its own change.
    beginRemoveRows({}, int(row), int(row));
    m_items.removeAt(row);
    endRemoveRows();
}

void FailureNotices::clear()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
    emit countChanged();
}

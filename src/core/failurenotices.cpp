#include "core/failurenotices.h"

int FailureNotices::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant FailureNotices::data(const QModelIndex &index, int role) const
{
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

void FailureNotices::add(const QString &text)
{
    if (text.isEmpty() || (!m_items.isEmpty() && m_items.last().text == text))
        return;
    if (m_items.size() >= maximum) {
        beginRemoveRows({}, 0, 0);
        m_items.removeFirst();
        endRemoveRows();
    }
    beginInsertRows({}, int(m_items.size()), int(m_items.size()));
    m_items.append({m_nextId++, text});
    endInsertRows();
    emit countChanged();
}

void FailureNotices::dismiss(int id)
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id != id)
            continue;
        beginRemoveRows({}, int(i), int(i));
        m_items.removeAt(i);
        endRemoveRows();
        emit countChanged();
        return;
    }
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

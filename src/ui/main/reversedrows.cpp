/*
 * Shows a flat source model's rows in reverse order, in a single column: the source's last row is
 * row 0 here. sourceRow converts a row in either direction, because r maps to n-1-r and back
 * again. setSourceModel wraps the swap in a reset and drops the previous source's connections. It
 * then forwards each source change with its row range reversed.
 */
#include "ui/main/reversedrows.h"

void ReversedRows::setSourceModel(QAbstractItemModel *source)
{
    // The reset begins before the old source is let go, so views stop reading through the old
    // mapping first.
    beginResetModel();
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // Rows first..last of n become rows n-first .. n-first+count-1 here (inserted) or
        // n-1-last .. n-1-first (removed).
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                                 [this](const QModelIndex &, int first, int last) {
                                     // The source has not inserted yet, so n is still the old
                                     // count. With n = 5 and first = 1, last = 2, proxy rows 4..5
                                     // are announced. After the insert there are 7 rows, and
                                     // source rows 2 and 1 land at proxy rows 4 and 5.
                                     const int n = rowCount();
                                     beginInsertRows({}, n - first, n - first + (last - first));
                                 });
        m_connections << connect(source, &QAbstractItemModel::rowsInserted, this,
                                 [this] { endInsertRows(); });
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                 [this](const QModelIndex &, int first, int last) {
                                     const int n = rowCount();
                                     // With n = 5 and source rows 1..2 going, proxy rows 2..3 are
                                     // announced, which are the places of source rows 2 and 1.
                                     beginRemoveRows({}, n - 1 - last, n - 1 - first);
                                 });
        m_connections << connect(source, &QAbstractItemModel::rowsRemoved, this,
                                 [this] { endRemoveRows(); });
        m_connections << connect(source, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QList<int> &roles) {
                                     // The source's top row maps to the larger proxy row, so the
                                     // two corners swap. Only column 0 exists here.
                                     emit dataChanged(index(sourceRow(bottomRight.row()), 0),
                                                      index(sourceRow(topLeft.row()), 0), roles);
                                 });
        m_connections << connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                 [this] { beginResetModel(); });
        m_connections << connect(source, &QAbstractItemModel::modelReset, this,
                                 [this] { endResetModel(); });
        // The note list never moves rows; should a source do it, start over.
        m_connections << connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                                 [this] { beginResetModel(); });
        m_connections << connect(source, &QAbstractItemModel::layoutChanged, this,
                                 [this] { endResetModel(); });
    }
    endResetModel();
}

QModelIndex ReversedRows::index(int row, int column, const QModelIndex &parent) const
{
    // Every row outside 0..count-1, every column other than 0, and every child index gives an
    // invalid index.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

int ReversedRows::rowCount(const QModelIndex &parent) const
{
    // A missing source or a valid parent gives 0, which keeps the list flat.
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int ReversedRows::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : 1;
}

QModelIndex ReversedRows::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    // With 5 rows, proxy row 0 becomes source row 4.
    return sourceModel()->index(sourceRow(proxyIndex.row()), proxyIndex.column());
}

QModelIndex ReversedRows::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    // This goes through index, so a row out of range gives an invalid index.
    return index(sourceRow(sourceIndex.row()), sourceIndex.column());
}

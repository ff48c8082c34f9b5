#pragma once

#include <QAbstractProxyModel>

// A flat list model upside down: the source's last row is row 0. Cheaper than sorting, and
// every source change maps to one change here.
class ReversedRows : public QAbstractProxyModel {
    Q_OBJECT
public:
    using QAbstractProxyModel::QAbstractProxyModel;

    void setSourceModel(QAbstractItemModel *source) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &) const override { return {}; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

    // The source row shown at a row, and back (the same arithmetic both ways).
    int sourceRow(int row) const { return rowCount() - 1 - row; }

private:
    QList<QMetaObject::Connection> m_connections;
};

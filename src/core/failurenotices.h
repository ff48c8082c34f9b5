#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The failure messages the window shows until the user dismisses them, newest last. The same
// text twice in a row is shown once; at most a few are kept, the oldest going first.
class FailureNotices : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TextRole };
    static constexpr int maximum = 3;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    QStringList texts() const;

    void add(const QString &text);
    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void clear();

signals:
    void countChanged();

private:
    struct Item {
        int id;
        QString text;
    };
    QList<Item> m_items;
    int m_nextId = 1;
};

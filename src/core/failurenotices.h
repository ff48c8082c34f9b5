#pragma once

#include "core/failure.h"

#include <QAbstractListModel>
#include <QStringList>
#include <initializer_list>

// The failure messages the window shows, newest last: one per kind of failure, with the newest
// text of that kind. A message goes when the user dismisses it or when its cause has cleared
// (the relay answered again, a recording started); at most a few are kept, the oldest going
// first.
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

    // Shows text for kind: a message of the same kind gives way to it.
    void add(FailureKind kind, const QString &text);
    // The causes of these kinds have cleared: their messages go.
    void resolve(std::initializer_list<FailureKind> kinds);
    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void clear();

signals:
    void countChanged();

private:
    struct Item {
        int id;
        FailureKind kind;
        QString text;
    };
    void removeAt(qsizetype row);

    QList<Item> m_items;
    int m_nextId = 1;
};

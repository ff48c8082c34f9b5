#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class QQuickItem;

// Named actions an item offers to assistive technology, beyond the press and toggle that Qt
// Quick's Accessible knows: a note's "copy", "play", "open" and "delete". Attached to an item
// (AccessibleActions.names, .labels, .onTriggered), it makes that item one item of the
// accessibility tree: its Accessible name, role and description as set in QML, its focus and
// selection, and these actions (AT-SPI's Action interface). Of what it holds inside, only its
// controls show as items of their own (the buttons the keyboard reaches): the name says the
// rest.
class AccessibleActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached only")
    QML_ATTACHED(AccessibleActions)
    // The actions' names, as assistive technology calls them ("copy").
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY namesChanged)
    // What each is called on screen, in the same order; a missing label reads as its name.
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY namesChanged)

public:
    explicit AccessibleActions(QObject *parent = nullptr);
    static AccessibleActions *qmlAttachedProperties(QObject *object);

    QStringList names() const { return m_names; }
    void setNames(const QStringList &names);
    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels);
    QString labelOf(const QString &name) const;

    // Runs an action as assistive technology asks for it; false for a name not offered.
    bool trigger(const QString &name);

    // Makes Qt's accessibility ask this type first for the items it is attached to. Called once
    // when the first item gets actions; safe to call again.
    static void installFactory();

signals:
    void namesChanged();
    void triggered(const QString &name);

private:
    QStringList m_names;
    QStringList m_labels;
};

#pragma once

#include <QObject>
#include <QQmlEngine>

// Where a note row's swipe ends when the pointer lets go: a short swipe only shows "Delete",
// a full swipe deletes, anything less than half the button goes back.
class SwipeRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal revealWidth READ revealWidth CONSTANT)
public:
    enum Outcome { Closed, Revealed, Deleted };
    Q_ENUM(Outcome)

    // The width of the "Delete" button a short swipe shows.
    static constexpr qreal buttonWidth = 88;
    // A full swipe covers this share of the row.
    static constexpr qreal fullShare = 0.6;

    using QObject::QObject;
    qreal revealWidth() const { return buttonWidth; }

    // distance: how far the row was pulled to the left; cancelled: the pointer was taken by
    // something else (the list scrolling) or the press was cancelled, which never deletes.
    Q_INVOKABLE static Outcome settle(qreal distance, qreal rowWidth, bool cancelled = false);
};

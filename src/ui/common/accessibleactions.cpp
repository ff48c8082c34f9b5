/*
 * Gives Qt's accessibility its own interface for every Qt Quick item that carries the
 * AccessibleActions attached object, and leaves all other items to Qt Quick. That interface reads
 * the item's name, role, description and flags from its Accessible attached object, and shows only
 * the item's focusable controls as its children. The actions are press, then set focus when the
 * item is in the tab chain, then the attached names. Named actions go back to QML through
 * triggered. Setting names drops whatever interface Qt already has for the item, so that the
 * factory is asked again.
 */
#include "ui/common/accessibleactions.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

namespace {

// The object behind an item's Accessible attached property (name, role, description and the
// state flags set in QML). Qt Quick creates it for every item assistive technology sees.
QObject *accessibleAttached(const QQuickItem *item)
{
    // The Accessible attached object is a child of the item, found by its class name; null when
    // QML sets no Accessible on the item.
    for (QObject *child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

AccessibleActions *actionsOf(QObject *object)
{
    // Passing false only looks up an existing attached object and never creates one, so items
    // without AccessibleActions in QML give null.
    return qobject_cast<AccessibleActions *>(
        qmlAttachedPropertiesObject<AccessibleActions>(object, false));
}

// One item with named actions, as assistive technology sees it: under the nearest ancestor Qt
// Quick shows, with what its Accessible attached property says, and its own controls as its
// children.
class ActionsAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ActionsAccessible(QQuickItem *item) : QAccessibleObject(item) {}

    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }

    QWindow *window() const override { return item()->window(); }

    // Skips ancestors that have no Accessible. Reaching the window's content item makes the window
    // the parent. Null when no ancestor qualifies, for example when the item has no window.
    QAccessibleInterface *parent() const override
    {
        QQuickWindow *window = item()->window();
        const QQuickItem *root = window ? window->contentItem() : nullptr;
        for (QQuickItem *up = item()->parentItem(); up; up = up->parentItem()) {
            if (up == root)
                return QAccessible::queryAccessibleInterface(window);
            if (accessibleAttached(up))
                return QAccessible::queryAccessibleInterface(up);
        }
        return nullptr;
    }
    // Its own controls (a note's Copy and Play buttons) are its children; its texts are not,
    // its name reads them.
    QAccessibleInterface *child(int index) const override
    {
        // Controls are found again on every call, so the indexes follow the live item tree.
        const QList<QQuickItem *> items = controls();
        return index >= 0 && index < items.size()
                   ? QAccessible::queryAccessibleInterface(items.at(index))
                   : nullptr;
    }
    int childCount() const override { return int(controls().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Gives -1 for a null child and for any child whose object is not one of the current
        // controls.
        return child ? int(controls().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The first control in tree order whose screen rect holds the point wins.
        for (QQuickItem *control : controls()) {
            QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(control);
            if (inner && inner->rect().contains(x, y))
                return inner;
        }
        return nullptr;
    }

    // The items under it that assistive technology sees (as Qt Quick finds them: the nearest
    // ones with an Accessible of their own, not ignored) that are controls: focusable.
    QList<QQuickItem *> controls() const
    {
        QList<QQuickItem *> found;
        // A std::function so that the lambda can call itself. An item with its own non-ignored
        // Accessible ends the descent whether or not it is a control, so controls nested inside it
        // are not found. Items without one are looked through.
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *under) {
            for (QQuickItem *child : under->childItems()) {
                const QObject *attached = accessibleAttached(child);
                if (attached && !attached->property("ignored").toBool()) {
                    if (child->activeFocusOnTab() || attached->property("focusable").toBool() ||
                        child->inherits("QQuickAbstractButton"))
                        found << child;
                } else {
                    visit(child);
                }
            }
        };
        visit(item());
        return found;
    }

    QRect rect() const override
    {
        const QQuickItem *self = item();
        if (!self->window())
            return {};
        // Maps the item's box to scene coordinates, then to the screen. For example, an item at
        // (10, 20) in a window at (100, 200) gives a rect at (110, 220).
        const QRectF scene = self->mapRectToScene(QRectF(0, 0, self->width(), self->height()));
        return {self->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
    }

    QAccessible::Role role() const override
    {
        if (const QObject *attached = accessibleAttached(item())) {
            // An unset role reads as NoRole, which falls back to ListItem.
            const int role = attached->property("role").toInt();
            if (role != QAccessible::NoRole)
                return QAccessible::Role(role);
        }
        return QAccessible::ListItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QQuickItem *self = item();
        const QObject *attached = accessibleAttached(self);
        const auto flag = [attached](const char *name) {
            return attached && attached->property(name).toBool();
        };
        state.focusable = self->activeFocusOnTab() || flag("focusable");
        state.focused = self->hasActiveFocus();
        state.selectable = flag("selectable");
        state.selected = flag("selected");
        state.disabled = !self->isEnabled();
        state.invisible = !self->isVisible();
        const QWindow *window = self->window();
        // Offscreen when there is no window, or when the item's rect misses the window's rect on
        // screen.
        state.offscreen =
            !window || !QRect(window->mapToGlobal(QPoint()), window->size()).intersects(rect());
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QObject *attached = accessibleAttached(item());
        if (!attached)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return attached->property("name").toString();
        case QAccessible::Description:
            return attached->property("description").toString();
        default:
            return {};
        }
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    // Press runs the item's Accessible.onPressAction; the others are the attached names.
    QStringList actionNames() const override
    {
        // Press is always listed, even for an item without an Accessible; doAction then does
        // nothing for it.
        QStringList names{pressAction()};
        if (item()->activeFocusOnTab())
            names << setFocusAction();
        if (const AccessibleActions *actions = actionsOf(object()))
            names << actions->names();
        return names;
    }
    QString localizedActionName(const QString &name) const override
    {
        // A name the attached list does not hold, such as press, gets Qt's standard name.
        if (const AccessibleActions *actions = actionsOf(object());
            actions && actions->names().contains(name))
            return actions->labelOf(name);
        return QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return localizedActionName(name);
    }
    // The standard names are checked first, so an attached action that shares a name with press or
    // set focus never reaches triggered.
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (QObject *attached = accessibleAttached(item()))
                QMetaObject::invokeMethod(attached, "pressAction");
        } else if (name == setFocusAction()) {
            item()->forceActiveFocus(Qt::OtherFocusReason);
        } else if (AccessibleActions *actions = actionsOf(object())) {
            actions->trigger(name);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// Returning null leaves the object to the other factories and to Qt Quick's own interfaces.
QAccessibleInterface *actionsFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item && actionsOf(item))
        return new ActionsAccessible(item);
    return nullptr;
}

} // namespace

// Every attached object calls this; the static in installFactory makes only the first call install
// anything.
AccessibleActions::AccessibleActions(QObject *parent) : QObject(parent)
{
    installFactory();
}

AccessibleActions *AccessibleActions::qmlAttachedProperties(QObject *object)
{
    return new AccessibleActions(object);
}

void AccessibleActions::setNames(const QStringList &names)
{
    if (names == m_names)
        return;
    m_names = names;
    emit namesChanged();
    // The item may have been seen before it had actions (as it was made): what assistive
    // technology knows of it is made again, now with them.
    if (QAccessible::isActive()) {
        // Only while accessibility is active. An interface that is not already ours is deleted, so
        // the next query for the item goes through the factory again.
        if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(parent());
            known && !dynamic_cast<ActionsAccessible *>(known))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
}

void AccessibleActions::setLabels(const QStringList &labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    // Labels share namesChanged with names.
    emit namesChanged();
}

QString AccessibleActions::labelOf(const QString &name) const
{
    const qsizetype at = m_names.indexOf(name);
    // Falls back to the name when the name is not offered or has no label at its index. For
    // example, names [copy, play] with labels [Copy] give "play" for play.
    return at >= 0 && at < m_labels.size() ? m_labels.at(at) : name;
}

bool AccessibleActions::trigger(const QString &name)
{
    if (!m_names.contains(name))
        return false;
    emit triggered(name);
    return true;
}

void AccessibleActions::installFactory()
{
    // A function-local static, so the install runs once per process, even when called from several
    // threads.
    static const bool installed = [] {
        QAccessible::installFactory(actionsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

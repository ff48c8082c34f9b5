/*
 * Runs the real window on a fake platform for UI tests and searches its item tree by objectName.
 * The constructor clears the first-launch flag, storeNotes writes encoded notes into the same
 * settings, and load builds a fresh window, collects every QML warning the engine reports and
 * waits until the window has settled. The lookup helpers go through quickWindow(), which
 * dereferences the window, so they may only be called between load and unload. The static helpers
 * (find, inBubble, isShown) work on any item and need no window.
 */
#include "uiharness.h"

#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "ui/main/notebubble.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

UiHarness::UiHarness()
{
    // With the flag false, a load with an empty screen opens the main screen; the first-launch
    // test removes the key to undo this.
    platform.settings().setBool(settingskeys::isFirstLaunch, false);
}

UiHarness::~UiHarness() = default;

void UiHarness::storeNotes(const QList<Message> &notes)
{
    // Replaces the whole stored list rather than adding to it.
    platform.settings().setBytes(settingskeys::messages, encodeMessages(notes));
}

bool UiHarness::load(const QString &forcedScreen)
{
    // Each call builds a new window, and the unique_ptr destroys any earlier one.
    m_window = std::make_unique<TalvioWindow>(platform.context(), review, forcedScreen);
    // Connected before m_window->load() so that warnings raised while the QML is first created are
    // also kept.
    QObject::connect(&m_window->engine(), &QQmlEngine::warnings, &m_window->engine(),
                     [this](const QList<QQmlError> &errors) {
                         for (const QQmlError &e : errors)
                             m_warnings << e.toString();
                     });
    // Returns false either when the window fails to load or when it is never exposed.
    if (!m_window->load())
        return false;
    if (!QTest::qWaitForWindowExposed(quickWindow()))
        return false;
    // The stored notes are published one turn after the state is made.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QTest::qWait(20);
    return true;
}

void UiHarness::unload()
{
    // The warnings collected so far are kept; quickWindow() must not be called until the next
    // load.
    m_window.reset();
}

QQuickItem *UiHarness::item(const QString &objectName) const
{
    // Gives matches from findChildren first, then those found only by walking the visual tree.
    const auto found = items(objectName);
    return found.isEmpty() ? nullptr : found.constFirst();
}

QList<QQuickItem *> UiHarness::items(const QString &objectName) const
{
    QList<QQuickItem *> result;
    const auto all = quickWindow()->contentItem()->findChildren<QQuickItem *>(objectName);
    for (QQuickItem *i : all)
        result << i;
    // findChildren follows QObject parents; popups and delegates hang off the visual tree too.
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *parent) {
        for (QQuickItem *child : parent->childItems()) {
            // The contains check stops an item that is both a QObject child and a visual child
            // from being listed twice.
            if (child->objectName() == objectName && !result.contains(child))
                result << child;
            walk(child);
        }
    };
    walk(quickWindow()->contentItem());
    return result;
}

QObject *UiHarness::object(const QString &objectName) const
{
    // Searches only the QObject children of the window, not the visual tree; returns nullptr when
    // nothing matches.
    return quickWindow()->findChild<QObject *>(objectName);
}

QQuickItem *UiHarness::find(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    // Depth-first: each child is checked before its own descendants, and an earlier sibling's
    // whole subtree is searched before the next sibling.
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = find(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem *UiHarness::inBubble(QQuickItem *row, const QString &objectName)
{
    // A null row, or a row whose bubble property is unset, gives nullptr.
    return row ? find(row->property("bubble").value<QQuickItem *>(), objectName) : nullptr;
}

bool UiHarness::isShown(const QQuickItem *item)
{
    // Any ancestor that is invisible or has opacity exactly zero hides the item; a null item is
    // never shown.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() == 0.0)
            return false;
    }
    return item != nullptr;
}

void UiHarness::click(QQuickItem *item) const
{
    Q_ASSERT(item);
    // Let bindings, layouts and polish settle, as between two real taps.
    QTest::qWait(30);
    // The centre is taken in item coordinates and mapped to the scene, so a 101×40 item is clicked
    // at local (50.5, 20), and toPoint rounds that to whole pixels.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(quickWindow(), Qt::LeftButton, {}, centre.toPoint());
}

QList<QQuickItem *> UiHarness::noteRows() const
{
    QList<QQuickItem *> rows;
    // Hidden rows are left out, so only rows that are visible count.
    for (QQuickItem *row : items(QStringLiteral("noteRow"))) {
        if (row->isVisible())
            rows << row;
    }
    // Orders rows top to bottom by the scene y of each row's top-left corner; std::sort is not
    // stable, so rows at the same y come out in no fixed order.
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    return rows;
}

QQuickItem *UiHarness::rowWithText(const QString &text) const
{
    for (QQuickItem *row : noteRows()) {
        auto *bubble = row->property("bubble").value<QQuickItem *>();
        // Rows without a bubble or a NoteBubble controller are skipped.
        auto *controller = bubble ? bubble->property("controller").value<NoteBubble *>() : nullptr;
        // Returns the first visible row from the top whose full message text matches exactly.
        if (controller && controller->message().text == text)
            return row;
    }
    return nullptr;
}

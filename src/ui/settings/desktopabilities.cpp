/*
 * Makes the abilities object a named child of a QML engine and finds it again from any object that
 * engine made. The object name is the only link, and the search looks only at the engine's direct
 * children.
 */
#include "desktopabilities.h"

namespace {
const char *const objectNameOnEngine = "talvioDesktopAbilities";
}

DesktopAbilities *DesktopAbilities::attachTo(QQmlEngine &engine)
{
    auto *abilities = new DesktopAbilities(&engine);
    abilities->setObjectName(QLatin1String(objectNameOnEngine));
    return abilities;
}

DesktopAbilities *DesktopAbilities::of(const QObject *object)
{
    const QQmlEngine *engine = object ? qmlEngine(object) : nullptr;
    return engine ? engine->findChild<DesktopAbilities *>(QLatin1String(objectNameOnEngine),
                                                          Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void DesktopAbilities::setGlobalShortcut(bool registered, const QString &text)
{
    // Every setter emits changed, even when the value is the same.
    m_globalShortcut = registered;
    m_shortcutText = text;
    emit changed();
}

void DesktopAbilities::setTyping(bool available)
{
    m_typing = available;
    emit changed();
}

void DesktopAbilities::setTray(bool available)
{
    m_tray = available;
    emit changed();
}

/*
 * Grants every request: the answer true is queued on the application object, so it always runs
 * after request returns.
 */
#include "platform/microphonepermission.h"

#include <QCoreApplication>
#include <QMetaObject>

void DesktopMicrophonePermission::request(std::function<void(bool granted)> answer)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [answer = std::move(answer)] { answer(true); },
        Qt::QueuedConnection);
}

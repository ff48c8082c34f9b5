/*
 * Tracks the onboarding page and the microphone answer. The permission comes from the constructor
 * or from the engine's services. finish clears the app's first-launch flag.
 */
#include "ui/onboarding/onboarding.h"

#include "core/interpreterapp.h"
#include "platform/console.h"
#include "platform/microphonepermission.h"
#include "ui/shell/uiservices.h"

Onboarding::Onboarding(QObject *parent) : QObject(parent) {}

Onboarding::Onboarding(MicrophonePermission *microphone, QObject *parent)
    : QObject(parent), m_microphone(microphone)
{}

void Onboarding::setApp(InterpreterApp *app)
{
    if (app == m_app)
        return;
    m_app = app;
    emit appChanged();
}

MicrophonePermission *Onboarding::microphone() const
{
    if (m_microphone)
        return m_microphone;
    const UiServices *services = UiServices::of(this);
    return services ? services->context().microphone : nullptr;
}

void Onboarding::requestMicrophone()
{
    MicrophonePermission *permission = microphone();
    if (!permission) {
        // With no permission object, the request counts as refused.
        answered(false);
        return;
    }
    QPointer<Onboarding> self(this);
    // The callback may outlive this object, so the pointer is checked here and again after
    // queuing.
    permission->request([self](bool granted) {
        if (!self)
            return;
        // The queued call runs the answer on this object's thread, whatever thread the callback
        // came on.
        QMetaObject::invokeMethod(
            self,
            [self, granted] {
                if (self)
                    self->answered(granted);
            },
            Qt::QueuedConnection);
    });
}

void Onboarding::answered(bool granted)
{
    // The signal fires only on a real change.
    if (granted != m_granted) {
        m_granted = granted;
        emit microphonePermissionGrantedChanged();
    }
    if (granted)
        advance();
    else
        console::print(QStringLiteral("Microphone permission denied"));
}

void Onboarding::advance()
{
    // The page stops at pages - 1, which is 2.
    if (m_currentPage >= pages - 1)
        return;
    ++m_currentPage;
    emit currentPageChanged();
}

void Onboarding::finish()
{
    // Without an app, finishing does nothing.
    if (m_app)
        m_app->setIsFirstLaunch(false);
}

#include "app/window.h"

#include "core/relaystatus.h"

#include "platform/locale.h"
#include "ui/shell/apptranslations.h"

#include "app/desktopplatform.h"
#include "core/interpreterapp.h"
#include "platform/console.h"
#include "platform/reviewprompt.h"
#include "ui/shell/uiservices.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

// Generated with the QML module; called so that a static link keeps the registrations.
void qml_register_types_Talvio();

struct TalvioWindow::Parts {
    Parts(const AppContext &context, ReviewPrompt &reviewPrompt)
        : interpreter(*context.settings, *context.analytics, *context.cloudSync),
          services(context, interpreter, reviewPrompt)
    {}
    InterpreterApp interpreter;
    UiServices services;
    QQmlApplicationEngine engine;
};

TalvioWindow::TalvioWindow(const AppContext &context, ReviewPrompt &reviewPrompt,
                           const QString &forcedScreen)
{
    qml_register_types_Talvio();
    // Our own look on every desktop; the platform styles ignore the palette's colours.
    if (QQuickStyle::name().isEmpty())
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    m_parts = std::make_unique<Parts>(context, reviewPrompt);
    m_parts->services.setForcedScreen(forcedScreen);
    m_parts->services.attachTo(m_parts->engine);
    m_parts->engine.addImportPath(QStringLiteral("qrc:/"));
}

// The engine, and with it the screens and their state, goes before the services.
TalvioWindow::~TalvioWindow() = default;

bool TalvioWindow::load()
{
    m_parts->engine.load(QUrl(QStringLiteral("qrc:/Talvio/Main.qml")));
    if (m_parts->engine.rootObjects().isEmpty()) {
        console::print(QStringLiteral("Error: the window could not be loaded"));
        return false;
    }
    return true;
}

QQuickWindow *TalvioWindow::window() const
{
    const auto roots = m_parts->engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

QQmlApplicationEngine &TalvioWindow::engine() const
{
    return m_parts->engine;
}

InterpreterApp &TalvioWindow::interpreter() const
{
    return m_parts->interpreter;
}

UiServices &TalvioWindow::services() const
{
    return m_parts->services;
}

WhisperState *TalvioWindow::whisperState() const
{
    return m_parts->services.whisperState();
}

int runWindow(QGuiApplication &app, DesktopPlatform &platform)
{
    apptranslations::install(app, platform.context().locale->preferredLanguages());
    UrlReviewPrompt reviewPrompt(UrlReviewPrompt::configuredAddress());
    TalvioWindow window(platform.context(), reviewPrompt);
    // The window's state sends kept recordings again by itself and learns what the relay
    // offers; headless commands and screenshots do neither.
    QObject::connect(&window.services(), &UiServices::whisperStateChanged, &window.services(),
                     [&window] {
                         if (WhisperState *state = window.whisperState()) {
                             state->setAutomaticRetry(true);
                             state->relayStatus()->refresh();
                         }
                     });
    if (!window.load())
        return 1;
    return app.exec();
}

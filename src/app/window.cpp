#include "app/window.h"

#include "core/relaystatus.h"

#include "platform/locale.h"
#include "ui/shell/apptranslations.h"

#include "app/controlcommand.h"
#include "app/desktopplatform.h"
#include "app/dictation.h"
#include "app/recordingshortcut.h"
#include "app/windowtray.h"
#include "core/interpreterapp.h"
#include "core/whisperstate.h"
#include "desktop/quitsignals.h"
#include "desktop/remotedesktopkeyboard.h"
#include "desktop/traymenu.h"
#include "desktop/x11paste.h"
#include "platform/console.h"
#include "platform/reviewprompt.h"
#include "platform/settingsstore.h"
#include "ui/settings/desktopabilities.h"
#include "ui/shell/uiservices.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

// Generated with the QML module; called so that a static link keeps the registrations.
void qml_register_types_Talvio();

// Declared in the order they are needed, so that they go in the reverse one: the engine (and with
// it every item) before the services and the state its items use.
struct TalvioWindow::Parts {
    Parts(const AppContext &context, ReviewPrompt &reviewPrompt)
        : interpreter(*context.settings, *context.analytics, *context.cloudSync),
          state(context, nullptr, WhisperState::NoteLoading::NewestFirst),
          services(context, interpreter, state, reviewPrompt)
    {}
    InterpreterApp interpreter;
    // The main screen's one state, made before the screens and handed to them by Services.
    WhisperState state;
    UiServices services;
    QQmlApplicationEngine engine;
    DesktopAbilities *abilities = DesktopAbilities::attachTo(engine);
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

DesktopAbilities &TalvioWindow::abilities() const
{
    return *m_parts->abilities;
}

WhisperState *TalvioWindow::whisperState() const
{
    return &m_parts->state;
}

void showStartupProblem(QQuickWindow &window, QQmlApplicationEngine &engine, const QString &problem)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Talvio/StartupProblem.qml")));
    QObject *banner = component.beginCreate(engine.rootContext());
    if (!banner) {
        console::print(component.errorString());
        return;
    }
    banner->setProperty("text", problem);
    banner->setParent(window.contentItem());
    qobject_cast<QQuickItem *>(banner)->setParentItem(window.contentItem());
    component.completeCreate();
}

namespace {

QJsonObject windowState(const TalvioWindow &window)
{
    const WhisperState &state = *window.whisperState();
    return QJsonObject{{"running", true},
                       {"recording", state.isRecording()},
                       {"processing", state.isProcessing()},
                       {"pending", state.requestsInFlight()}};
}

void bringForward(QQuickWindow *window)
{
    if (!window)
        return;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace

QJsonObject TalvioWindow::control(const QString &command)
{
    if (command == QLatin1String("show")) {
        bringForward(window());
        return windowState(*this);
    }
    if (command == QLatin1String("status"))
        return windowState(*this);
    const bool toggle = command == QLatin1String("toggle");
    if (!toggle && command != QLatin1String("start") && command != QLatin1String("stop"))
        return QJsonObject{{"error", QStringLiteral("unknown command \"%1\"").arg(command)}};
    // Recording starts from the main screen only, never under the introduction.
    if (QQuickWindow *quickWindow = window();
        !quickWindow || quickWindow->property("showsIntroduction").toBool())
        return QJsonObject{{"error", QStringLiteral("the main screen is not open yet")}};
    WhisperState *state = whisperState();
    const bool recording = state->isRecording();
    if (toggle || (command == QLatin1String("start") && !recording && !state->isProcessing()) ||
        (command == QLatin1String("stop") && recording))
        state->toggleRecord();
    return windowState(*this);
}

bool bringRunningWindowForward(const DataRoot &root)
{
    return sendControlCommand(controlSocketPath(root), QStringLiteral("show"), 2000).has_value();
}

int runWindow(QGuiApplication &app, DesktopPlatform &platform, const QString &relayProblem)
{
    // kill -TERM and Ctrl+C end the app as closing the window does.
    QuitSignals quitSignals;
    apptranslations::install(app, platform.context().locale->preferredLanguages());
    UrlReviewPrompt reviewPrompt(UrlReviewPrompt::configuredAddress());
    TalvioWindow window(platform.context(), reviewPrompt);
    SettingsStore &settings = *platform.context().settings;
    // Typing notes into the active window: XTest on X11, the portal's keyboard on Wayland.
    std::unique_ptr<RemoteDesktopKeyboard> keyboard;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        keyboard = std::make_unique<RemoteDesktopKeyboard>(QDBusConnection::sessionBus());
    Dictation dictation(window, settings, X11Paste::open(), keyboard.get());
    window.abilities().setTyping(dictation.available());
    QObject::connect(
        &dictation, &Dictation::availabilityChanged, &window.abilities(),
        [&window, &dictation] { window.abilities().setTyping(dictation.available()); });
    // Commands from outside the window: the control socket (a desktop shortcut's
    // `talvio toggle`) and the tray.
    const auto fromOutside = [&window, &dictation](const QString &command) {
        if (command == QLatin1String("toggle") || command == QLatin1String("start"))
            dictation.startingFromOutside();
        return window.control(command);
    };
    ControlServer control(controlSocketPath(platform.root()), fromOutside);
    QString controlProblem;
    if (!control.listen(&controlProblem))
        console::print(QStringLiteral("Warning: no control socket: %1").arg(controlProblem));
    // The window's state sends kept recordings again by itself and learns what the relay
    // offers; headless commands and screenshots do neither.
    window.whisperState()->setAutomaticRetry(true);
    window.whisperState()->relayStatus()->refresh();
    if (!window.load())
        return 1;
    if (!relayProblem.isEmpty() && window.window())
        showStartupProblem(*window.window(), window.engine(), relayProblem);
    std::unique_ptr<WindowTray> tray;
    if (TrayMenu::available()) {
        tray = std::make_unique<WindowTray>(window, settings, fromOutside);
        QObject::connect(tray.get(), &WindowTray::quitRequested, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        tray->show();
    }
    window.abilities().setTray(tray != nullptr);
    // The desktop's own global shortcut, where its portal offers one.
    RecordingShortcut shortcut(QDBusConnection::sessionBus(), window.abilities(), fromOutside);
    if (quitSignals.quitRequested())
        return 0; // a signal came while the window was starting
    return app.exec();
}

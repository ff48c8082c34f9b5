#include "app/window.h"

#include "core/interpreterapp.h"
#include "core/pendingrecordings.h"
#include "core/whisperstate.h"
#include "platform/console.h"
#include "platform/reviewprompt.h"
#include "ui/settings/desktopabilities.h"
#include "ui/shell/uiservices.h"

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
                       // What `talvio notes pending` lists: the recordings kept to send again.
                       {"pending", state.pendingRecordings()->count()},
                       {"requests", state.requestsInFlight()}};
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

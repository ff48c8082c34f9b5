#include "app/windowsession.h"

#include "app/controlcommand.h"
#include "app/desktopplatform.h"
#include "app/dictation.h"
#include "app/recordingshortcut.h"
#include "app/window.h"
#include "app/windowrelay.h"
#include "app/windowtray.h"
#include "core/chatservice.h"
#include "core/relaystatus.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "desktop/quitsignals.h"
#include "desktop/remotedesktopkeyboard.h"
#include "desktop/traymenu.h"
#include "desktop/x11paste.h"
#include "platform/console.h"
#include "platform/filesettingsstore.h"
#include "platform/locale.h"
#include "platform/reviewprompt.h"
#include "platform/settingsstore.h"
#include "ui/settings/desktopabilities.h"
#include "ui/shell/apptranslations.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QQuickWindow>

bool bringRunningWindowForward(const DataRoot &root)
{
    return sendControlCommand(controlSocketPath(root), QStringLiteral("show"), 2000).has_value();
}

int runWindow(QGuiApplication &app, DesktopPlatform &platform, const QUrl &relay,
              const QString &relayProblem)
{
    // kill -TERM and Ctrl+C end the app as closing the window does.
    QuitSignals quitSignals;
    apptranslations::install(
        app,
        apptranslations::preferring(
            platform.context().settings->stringValue(settingskeys::appLanguage).value_or(QString()),
            platform.context().locale->preferredLanguages()));
    UrlReviewPrompt reviewPrompt(UrlReviewPrompt::configuredAddress());
    TalvioWindow window(platform.context(), reviewPrompt);
    SettingsStore &settings = *platform.context().settings;
    // What `talvio settings set` writes reaches the open window's bindings.
    if (auto *file = qobject_cast<FileSettingsStore *>(&settings))
        file->followOtherProcesses();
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
    // The relay starts once the window is up; until it answers, a recording waits as a kept
    // one and goes by itself.
    WindowRelay windowRelay(relay, settings, chatservice::keyFilePath(*platform.context().folders));
    QObject::connect(&windowRelay, &WindowRelay::ready, window.whisperState()->relayStatus(),
                     &RelayStatus::refresh);
    QObject::connect(&windowRelay, &WindowRelay::problem, &windowRelay,
                     [&window](const QString &text) {
                         if (window.window())
                             showStartupProblem(*window.window(), window.engine(), text);
                     });
    if (EmbeddedRelay::isEmbeddedAddress(relay))
        windowRelay.start();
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

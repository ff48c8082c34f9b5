#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>

class DesktopAbilities;
class InterpreterApp;
class QQmlApplicationEngine;
class QQuickWindow;
class ReviewPrompt;
class UiServices;
class WhisperState;
struct AppContext;

// The app's one window: the introduction while isFirstLaunch is true, then the main screen.
// Owns the application entry, the services QML sees, and the engine.
class TalvioWindow {
public:
    // forcedScreen: "" follows isFirstLaunch; "main", "settings" or "onboarding" force one.
    TalvioWindow(const AppContext &context, ReviewPrompt &reviewPrompt,
                 const QString &forcedScreen = {});
    ~TalvioWindow();
    TalvioWindow(const TalvioWindow &) = delete;
    TalvioWindow &operator=(const TalvioWindow &) = delete;

    // Loads the QML; false (with the errors on the console) when it cannot.
    bool load();

    QQuickWindow *window() const;
    QQmlApplicationEngine &engine() const;
    InterpreterApp &interpreter() const;
    UiServices &services() const;
    // What this desktop offers (tray, global shortcut, typing), as the settings screen shows it.
    DesktopAbilities &abilities() const;
    // The main screen's state, made with the window, before its screens; never null.
    WhisperState *whisperState() const;

    // A command from outside (the control socket): "show" brings the window forward,
    // "status" reports, "toggle", "start" and "stop" drive the recording. Replies with the
    // state {"running", "recording", "processing", "pending" (kept
    // recordings), "requests" (relay requests unanswered)} or {"error": reason}.
    QJsonObject control(const QString &command);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// Shows problem in a banner across the top of the window until it is dismissed.
void showStartupProblem(QQuickWindow &window, QQmlApplicationEngine &engine,
                        const QString &problem);

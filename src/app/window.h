#pragma once

#include <QString>
#include <memory>

class DesktopPlatform;
class InterpreterApp;
class QGuiApplication;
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
    // The main screen's state, once the main screen has been shown.
    WhisperState *whisperState() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// Opens the window and runs the event loop until it closes.
int runWindow(QGuiApplication &app, DesktopPlatform &platform);

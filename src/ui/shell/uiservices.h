#pragma once

#include "core/appcontext.h"

#include <QObject>
#include <QQmlEngine>

#include "core/interpreterapp.h"
class ReviewPrompt;
#include "core/whisperstate.h"

// What the screens are given from outside QML: the application entry, the one WhisperState the
// app built before loading the window, the platform services and the review prompt. The app
// attaches one to its engine before loading the window; QML reaches it as the singleton
// Services, and the C++ types that QML creates find it through their engine with
// UiServices::of.
class UiServices : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Services)
    QML_SINGLETON
    Q_PROPERTY(InterpreterApp *interpreter READ interpreter CONSTANT)
    // Which screen the window shows: "" follows isFirstLaunch; "main", "settings" (the main
    // screen with the settings pushed) or "onboarding" force one, for screenshots.
    Q_PROPERTY(QString forcedScreen READ forcedScreen CONSTANT)
    // The main screen's state; it lives as long as the window, and outlives the engine.
    Q_PROPERTY(WhisperState *whisperState READ whisperState CONSTANT)
public:
    UiServices(const AppContext &context, InterpreterApp &interpreter, WhisperState &whisperState,
               ReviewPrompt &reviewPrompt, QObject *parent = nullptr);
    ~UiServices() override;

    // Makes this the services of that engine's screens; before the engine loads anything.
    void attachTo(QQmlEngine &engine);
    // The services attached to the engine that made `object`, or nullptr (an object not made
    // by QML, or not yet complete).
    static UiServices *of(const QObject *object);
    // The instance QML sees: the one attached to the engine; it stays owned by C++.
    static UiServices *create(QQmlEngine *engine, QJSEngine *);

    InterpreterApp *interpreter() const { return &m_interpreter; }
    ReviewPrompt *reviewPrompt() const { return &m_reviewPrompt; }
    const AppContext &context() const { return m_context; }
    QString forcedScreen() const { return m_forcedScreen; }
    void setForcedScreen(const QString &screen) { m_forcedScreen = screen; }
    WhisperState *whisperState() const { return &m_whisperState; }

private:
    AppContext m_context;
    InterpreterApp &m_interpreter;
    ReviewPrompt &m_reviewPrompt;
    WhisperState &m_whisperState;
    QString m_forcedScreen;
};

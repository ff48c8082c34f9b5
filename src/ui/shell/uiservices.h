#pragma once

#include "core/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include "core/interpreterapp.h"
class ReviewPrompt;
#include "core/whisperstate.h"

// What the screens are given from outside QML: the application entry, the platform services
// (to build the one WhisperState) and the review prompt. The app attaches one to its engine
// before loading the window; QML reaches it as the singleton Services, and the C++ types that
// QML creates find it through their engine with UiServices::of.
class UiServices : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Services)
    QML_SINGLETON
    Q_PROPERTY(InterpreterApp *interpreter READ interpreter CONSTANT)
    // Which screen the window shows: "" follows isFirstLaunch; "main", "settings" (the main
    // screen with the settings pushed) or "onboarding" force one, for screenshots.
    Q_PROPERTY(QString forcedScreen READ forcedScreen CONSTANT)
    Q_PROPERTY(WhisperState *whisperState READ whisperState NOTIFY whisperStateChanged)
public:
    UiServices(const AppContext &context, InterpreterApp &interpreter, ReviewPrompt &reviewPrompt,
               QObject *parent = nullptr);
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

    // Creates the one WhisperState for the main screen, owned by `owner`.
    Q_INVOKABLE WhisperState *createWhisperState(QObject *owner);
    // The last WhisperState created, while it lives.
    WhisperState *whisperState() const { return m_whisperState; }

signals:
    void whisperStateChanged();

private:
    AppContext m_context;
    InterpreterApp &m_interpreter;
    ReviewPrompt &m_reviewPrompt;
    QString m_forcedScreen;
    QPointer<WhisperState> m_whisperState;
};

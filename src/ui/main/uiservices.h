#pragma once

#include "core/appcontext.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include "core/interpreterapp.h"
class ReviewPrompt;
#include "core/whisperstate.h"
#include <QQmlComponent>

// What the screens are given from outside QML: the application entry, the platform services
// (to build the one WhisperState), the review prompt, and the pages that other parts of the app
// provide by name. The app creates one before loading the window; QML reaches it as the
// singleton Services.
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

    // The instance QML sees; it stays owned by C++.
    static UiServices *create(QQmlEngine *, QJSEngine *);
    static UiServices *current();

    InterpreterApp *interpreter() const { return &m_interpreter; }
    ReviewPrompt *reviewPrompt() const { return &m_reviewPrompt; }
    const AppContext &context() const { return m_context; }
    QString forcedScreen() const { return m_forcedScreen; }
    void setForcedScreen(const QString &screen) { m_forcedScreen = screen; }

    // Creates the one WhisperState for the main screen, owned by `owner`.
    Q_INVOKABLE WhisperState *createWhisperState(QObject *owner);
    // The last WhisperState created, while it lives.
    WhisperState *whisperState() const { return m_whisperState; }

    // The component of a page of this module by type name, or of `fallback` while no such
    // type exists yet. `context` is any object of the asking engine.
    Q_INVOKABLE QQmlComponent *page(QObject *context, const QString &typeName,
                                    const QString &fallback);
    // Whether this module has a type of that name.
    Q_INVOKABLE bool hasType(QObject *context, const QString &typeName);

signals:
    void whisperStateChanged();

private:
    QQmlComponent *component(QQmlEngine *engine, const QString &typeName);

    AppContext m_context;
    InterpreterApp &m_interpreter;
    ReviewPrompt &m_reviewPrompt;
    QString m_forcedScreen;
    QPointer<WhisperState> m_whisperState;
    QHash<QString, QPointer<QQmlComponent>> m_components;
};

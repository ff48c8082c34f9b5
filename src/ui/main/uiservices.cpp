/*
 * The constructor stores the instance in a file-level guarded pointer, which the QML singleton
 * factory and current both return. The services also build the single WhisperState and compile
 * page components from inline QML. Compiled components are cached per engine and type name.
 */
#include "ui/main/uiservices.h"

#include "core/whisperstate.h"

#include <QQmlComponent>

namespace {
QPointer<UiServices> s_current;
}

UiServices::UiServices(const AppContext &context, InterpreterApp &interpreter,
                       ReviewPrompt &reviewPrompt, QObject *parent)
    : QObject(parent), m_context(context), m_interpreter(interpreter), m_reviewPrompt(reviewPrompt)
{
    s_current = this;
}

UiServices::~UiServices() = default;

UiServices *UiServices::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(s_current, "UiServices", "create the services before loading the window");
    // C++ ownership keeps the JS engine from deleting the shared instance.
    QJSEngine::setObjectOwnership(s_current, QJSEngine::CppOwnership);
    return s_current;
}

UiServices *UiServices::current()
{
    return s_current;
}

WhisperState *UiServices::createWhisperState(QObject *owner)
{
    auto *state = new WhisperState(m_context, owner);
    // The owner parents the state, and C++ ownership keeps QML from collecting it. Each call
    // replaces the state that whisperState reports.
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    m_whisperState = state;
    emit whisperStateChanged();
    return state;
}

QQmlComponent *UiServices::component(QQmlEngine *engine, const QString &typeName)
{
    // The key is the type name, "@", and the engine's address in hex, so each engine gets its own
    // component.
    const QString key = typeName + u'@' + QString::number(quintptr(engine), 16);
    if (QPointer<QQmlComponent> cached = m_components.value(key))
        return cached;
    auto *component = new QQmlComponent(engine, engine);
    // A type that does not exist makes this fail to compile. The component is then deleted and not
    // cached, so a later call tries again.
    component->setData(QStringLiteral("import Talvio\n%1 {}\n").arg(typeName).toUtf8(), QUrl());
    if (component->isError()) {
        delete component;
        return nullptr;
    }
    m_components.insert(key, component);
    return component;
}

bool UiServices::hasType(QObject *context, const QString &typeName)
{
    QQmlEngine *engine = qmlEngine(context);
    return engine && component(engine, typeName);
}

QQmlComponent *UiServices::page(QObject *context, const QString &typeName, const QString &fallback)
{
    QQmlEngine *engine = qmlEngine(context);
    if (!engine)
        return nullptr;
    if (QQmlComponent *found = component(engine, typeName))
        return found;
    // The fallback is compiled the same way and may also give null.
    return component(engine, fallback);
}

/*
 * Links one UiServices to a QML engine through a dynamic property on the engine. The QML singleton
 * factory and the C++ objects that QML creates both find it there. attachTo must run before the
 * engine loads anything, because create() expects the property to be set already.
 */
#include "ui/shell/uiservices.h"

#include "core/whisperstate.h"

namespace {
// The engine's dynamic property that holds its services.
constexpr char servicesProperty[] = "talvioServices";

UiServices *attachedTo(const QQmlEngine *engine)
{
    // Gives nullptr for a null engine, a missing property, or a property holding something other
    // than a UiServices.
    return engine
               ? qobject_cast<UiServices *>(engine->property(servicesProperty).value<QObject *>())
               : nullptr;
}
} // namespace

UiServices::UiServices(const AppContext &context, InterpreterApp &interpreter,
                       WhisperState &whisperState, ReviewPrompt &reviewPrompt, QObject *parent)
    : QObject(parent), m_context(context), m_interpreter(interpreter), m_reviewPrompt(reviewPrompt),
      m_whisperState(whisperState)
{
    // Made and destroyed by the window, after the engine that shows it.
    QJSEngine::setObjectOwnership(&m_whisperState, QJSEngine::CppOwnership);
}

UiServices::~UiServices() = default;

void UiServices::attachTo(QQmlEngine &engine)
{
    engine.setProperty(servicesProperty, QVariant::fromValue<QObject *>(this));
}

UiServices *UiServices::of(const QObject *object)
{
    // qmlEngine gives null for an object not created by an engine, so of() then gives nullptr too.
    return object ? attachedTo(qmlEngine(object)) : nullptr;
}

UiServices *UiServices::create(QQmlEngine *engine, QJSEngine *)
{
    UiServices *services = attachedTo(engine);
    Q_ASSERT_X(services, "UiServices", "attach the services to the engine before loading");
    // Without C++ ownership the engine would treat the returned singleton as its own and delete it
    // on destruction.
    QJSEngine::setObjectOwnership(services, QJSEngine::CppOwnership);
    return services;
}

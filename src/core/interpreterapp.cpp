/*
 * Exposes the stored first-launch flag as a notifying property and, when built, configures
 * analytics and asks the cloud store to mirror two usage keys. The setter emits nothing itself:
 * isFirstLaunchChanged comes only through the store's changed signal.
 */
#include "core/interpreterapp.h"

#include "core/settingskeys.h"
#include "platform/analytics.h"
#include "platform/cloudkeyvaluesync.h"
#include "platform/settingsstore.h"

InterpreterApp::InterpreterApp(SettingsStore &settings, Analytics &analytics,
                               CloudKeyValueSync &cloudSync, QObject *parent)
    : QObject(parent), m_settings(settings), m_analytics(analytics)
{
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
        if (key == settingskeys::isFirstLaunch)
            emit isFirstLaunchChanged();
    });
    m_analytics.configure();
    cloudSync.synchronize({settingskeys::useCountThisMonth, settingskeys::lastUsedMonth});
}

bool InterpreterApp::isFirstLaunch() const
{
    // An absent flag reads as true, so a fresh install starts as a first launch.
    return m_settings.boolValue(settingskeys::isFirstLaunch).value_or(true);
}

void InterpreterApp::setIsFirstLaunch(bool value)
{
    m_settings.setBool(settingskeys::isFirstLaunch, value);
}

void InterpreterApp::mainScreenShown()
{
    m_analytics.logEvent(QStringLiteral("app_open"));
}

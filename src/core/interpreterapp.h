#pragma once

#include <QObject>

class SettingsStore;
class Analytics;
class CloudKeyValueSync;

// The application entry: binds the stored first-launch flag, configures analytics and asks the
// cloud store to mirror the usage counters. The window shows the introduction while
// isFirstLaunch is true and the main screen once it is false.
class InterpreterApp : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool isFirstLaunch READ isFirstLaunch WRITE setIsFirstLaunch NOTIFY isFirstLaunchChanged)
public:
    InterpreterApp(SettingsStore &settings, Analytics &analytics, CloudKeyValueSync &cloudSync,
                   QObject *parent = nullptr);

    bool isFirstLaunch() const;
    void setIsFirstLaunch(bool value);

    // Called each time the main screen is shown: logs "app_open".
    Q_INVOKABLE void mainScreenShown();

signals:
    void isFirstLaunchChanged();

private:
    SettingsStore &m_settings;
    Analytics &m_analytics;
};

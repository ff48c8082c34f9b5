#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class InterpreterApp;
class MicrophonePermission;
#include "core/interpreterapp.h"

// The introduction's flow: which of the three pages is shown, the microphone request of the
// first page, and the end that clears the stored first-launch flag. Nothing of it outlives the
// introduction but that flag.
class Onboarding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool microphonePermissionGranted READ microphonePermissionGranted NOTIFY
                   microphonePermissionGrantedChanged)
    Q_PROPERTY(InterpreterApp *app READ app WRITE setApp NOTIFY appChanged)
public:
    // Asks the microphone permission of the services of the engine that made it.
    explicit Onboarding(QObject *parent = nullptr);
    Onboarding(MicrophonePermission *microphone, QObject *parent = nullptr);

    static constexpr int pages = 3;
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return pages; }
    bool microphonePermissionGranted() const { return m_granted; }
    InterpreterApp *app() const { return m_app; }
    void setApp(InterpreterApp *app);

    // Page 0: asks for the microphone; advances once granted, stays (with a console line) when
    // refused. The answer may come on any thread; it is handled on this object's thread.
    Q_INVOKABLE void requestMicrophone();
    // The next page; nothing on the last one.
    Q_INVOKABLE void advance();
    // The last page: clears isFirstLaunch, upon which the window shows the main screen.
    Q_INVOKABLE void finish();

signals:
    void currentPageChanged();
    void microphonePermissionGrantedChanged();
    void appChanged();

private:
    void answered(bool granted);
    MicrophonePermission *microphone() const;

    MicrophonePermission *m_microphone = nullptr;
    QPointer<InterpreterApp> m_app;
    int m_currentPage = 0;
    bool m_granted = false;
};

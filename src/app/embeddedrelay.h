#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>

// The relay the app starts for itself. When the app talks to its built-in loopback address and
// nothing answers there, it runs `talvio-relay` on that address, waits until /healthz answers,
// and stops it again when it is destroyed (the window at quit, a command when it ends). The
// child also dies with the app if the app is killed.
class EmbeddedRelay {
public:
    explicit EmbeddedRelay(const QUrl &baseUrl);
    ~EmbeddedRelay();
    EmbeddedRelay(const EmbeddedRelay &) = delete;
    EmbeddedRelay &operator=(const EmbeddedRelay &) = delete;

    // True when the address answers /healthz within timeoutMs.
    static bool answers(const QUrl &baseUrl, int timeoutMs);
    // Where talvio-relay is: beside this executable, in the build tree, then on PATH; empty when
    // nowhere.
    static QString findExecutable();
    // True when url is the built-in address on a loopback host, the only one the app starts a
    // relay for.
    static bool isEmbeddedAddress(const QUrl &url);

    // Makes the relay answer: nothing to do when something already does; otherwise starts
    // program (findExecutable() when empty). False with a one-line reason in error() when it
    // cannot.
    bool ensureRunning(const QString &program = {}, int startTimeoutMs = 15000);
    // True while this object's child runs.
    bool started() const;
    qint64 processId() const;
    QString error() const { return m_error; }
    // Stops the child, if any: terminate, then kill after a grace period.
    void stop();

private:
    QUrl m_baseUrl;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryFile> m_log;
    QString m_error;
};

// For the window and the commands that reach the relay: when baseUrl is the embedded address,
// makes it answer. Returns the relay (or null when nothing was needed or it failed, with a
// one-line reason in *problem).
std::unique_ptr<EmbeddedRelay> startEmbeddedRelayIfNeeded(const QUrl &baseUrl, QString *problem);

#pragma once

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <memory>

// The relay the app starts for itself. When the app talks to its built-in loopback address and
// nothing answers there, it runs `talvio-relay` on that address, watches until /healthz answers,
// and stops it again when it is destroyed (the window at quit, a command when it ends). The
// child also dies with the app if the app is killed. A relay that already answers there (one
// the user runs) is left alone.
class EmbeddedRelay : public QObject {
    Q_OBJECT
public:
    enum class State {
        idle,     // not started
        checking, // asking whether something answers already
        starting, // our child runs and has not answered yet
        running,  // our child answers
        external, // something else answers at the address: left alone
        failed,   // could not start, or our child stopped; error() says why
    };

    explicit EmbeddedRelay(const QUrl &baseUrl, QObject *parent = nullptr);
    ~EmbeddedRelay() override;

    // True when the address answers /healthz within timeoutMs.
    static bool answers(const QUrl &baseUrl, int timeoutMs);
    // Where talvio-relay is: beside this executable, in the build tree, then on PATH; empty when
    // nowhere.
    static QString findExecutable();
    // True when url is the built-in address on a loopback host, the only one the app starts a
    // relay for.
    static bool isEmbeddedAddress(const QUrl &url);

    // The child's options after --listen (its chat service, say); used from the next start.
    void setOptions(const QStringList &options) { m_options = options; }
    QStringList options() const { return m_options; }

    // Returns at once; stateChanged follows the start: nothing is started when the address
    // answers already; otherwise program (findExecutable() when empty) runs until it answers,
    // fails, or startTimeoutMs pass.
    void start(const QString &program = {}, int startTimeoutMs = 15000);
    // start(), waiting for its end: true when the address answers, false with a one-line reason
    // in error() when it cannot.
    bool ensureRunning(const QString &program = {}, int startTimeoutMs = 15000);
    // Starts our child again with the current options; false (and nothing done) when the
    // relay at the address is not ours.
    bool restart();

    State state() const { return m_state; }
    // True while this object's child runs.
    bool started() const;
    qint64 processId() const;
    QString error() const { return m_error; }
    // Stops the child, if any: terminate, then kill after a grace period.
    void stop();

signals:
    void stateChanged();

private:
    void setState(State state);
    void launch();
    void poll();
    void childEnded();
    void fail(const QString &reason);
    QString lastLogLine() const;

    QUrl m_baseUrl;
    QStringList m_options;
    QString m_program;
    int m_startTimeoutMs = 15000;
    State m_state = State::idle;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryFile> m_log;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QTimer m_poll;
    QDeadlineTimer m_deadline;
    bool m_polling = false;
    QString m_error;
};

// For the commands that reach the relay: when baseUrl is the embedded address, makes it answer,
// starting our child with options (the chat service). Returns the relay (or null when nothing
// was needed or it failed, with a one-line reason in *problem).
std::unique_ptr<EmbeddedRelay>
startEmbeddedRelayIfNeeded(const QUrl &baseUrl, const QStringList &options, QString *problem);

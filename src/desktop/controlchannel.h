#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLocalServer;

// The running window's control socket: one per data root, in the user's runtime folder (mode
// 0700), a socket only its user may open. A client writes one command line ("show", "status",
// "toggle", "start", "stop") and reads one JSON object back.

// Where the window keeping its data in dataFolder listens; two folders never share a socket.
QString controlSocketPath(const QString &dataFolder);

class ControlServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QJsonObject(const QString &command)>;
    ControlServer(QString path, Handler handler, QObject *parent = nullptr);
    ~ControlServer() override;

    // Listens, replacing a socket file left by a window that died. False with *error when
    // another window answers there or the socket cannot be made.
    bool listen(QString *error);

private:
    void serve();
    QString m_path;
    Handler m_handler;
    QLocalServer *m_server;
};

// Sends one command to the window on path; nullopt when none answers.
std::optional<QJsonObject> sendControlCommand(const QString &path, const QString &command,
                                              int timeoutMs = 5000);

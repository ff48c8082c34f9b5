#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

class QLocalServer;
struct CommandLine;
struct DataRoot;

// The running window's control socket: one per data root, in the user's runtime folder (mode
// 0700), a socket only its user may open. A client writes one command line ("show", "status",
// "toggle", "start", "stop") and reads one JSON object back.

// Where the window on this data root listens; two data roots never share a socket.
QString controlSocketPath(const DataRoot &root);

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

// Exit status when no window runs on the data root.
inline constexpr int notRunningExitCode = 3;

// True for status, toggle, start and stop.
bool isControlCommand(const QString &subcommand);
// Runs one of them against the window on root.
int runControlCommand(const CommandLine &commandLine, const DataRoot &root, QTextStream &out,
                      QTextStream &err);

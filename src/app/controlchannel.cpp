/*
 * A running window listens on a per-user local socket whose path comes from its data root;
 * command-line calls connect, send one command line and read one JSON line back. ControlServer
 * answers each connection once and closes it, sendControlCommand is the blocking client, and
 * runControlCommand turns a reply into output and an exit status. listen also uses the client to
 * tell a live window from a stale socket file.
 */
#include "app/controlchannel.h"

#include "app/commandline.h"
#include "app/desktopplatform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

QString controlSocketPath(const DataRoot &root)
{
    // XDG_RUNTIME_DIR (Qt makes a private 0700 one when it is unset). The name comes from the
    // data root so that each home has its own window; hashed to stay within the socket path
    // limit.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    // Made absolute and, when the folder exists, canonical, so different spellings of one home
    // give one socket; a folder that does not exist yet keeps its absolute path.
    QString where = QFileInfo(root.settingsFolder).absoluteFilePath();
    const QString canonical = QFileInfo(where).canonicalFilePath();
    if (!canonical.isEmpty())
        where = canonical;
    // Keeps the first 16 hex digits of the SHA-256 of the path, giving names of the form
    // talvio-<16 hex digits>.sock.
    const QByteArray hash =
        QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(runtime).filePath(QStringLiteral("talvio-%1.sock").arg(QString::fromLatin1(hash)));
}

ControlServer::ControlServer(QString path, Handler handler, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_handler(std::move(handler)),
      m_server(new QLocalServer(this))
{
    // UserAccessOption limits access to the socket to the user running the window.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &ControlServer::serve);
}

ControlServer::~ControlServer()
{
    m_server->close();
}

bool ControlServer::listen(QString *error)
{
    if (m_server->listen(m_path))
        return true;
    // An address in use is either a live window or a file left behind; a status probe with a
    // one-second timeout tells them apart before anything is removed.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        if (sendControlCommand(m_path, QStringLiteral("status"), 1000)) {
            if (error)
                *error = QStringLiteral("another Talvio window answers at %1").arg(m_path);
            return false;
        }
        QLocalServer::removeServer(m_path); // left by a window that did not close cleanly
        // Retried once; a second failure falls through and reports the server's error string.
        if (m_server->listen(m_path))
            return true;
    }
    if (error)
        *error = m_server->errorString();
    return false;
}

void ControlServer::serve()
{
    // Drains every pending connection, since one newConnection signal can stand for several.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Each socket deletes itself on disconnect, and its readyRead slot has the socket as
        // context, so it goes with it.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // Waits for a whole line; more than 1024 bytes without a newline closes the connection
            // instead of buffering further.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 1024) // a command is one short line
                    socket->disconnectFromServer();
                return;
            }
            const QString command = QString::fromUtf8(socket->readLine()).trimmed();
            // The handler gets the trimmed command; its object goes back as one compact JSON line,
            // then the connection is closed.
            const QJsonObject reply = m_handler(command);
            socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

std::optional<QJsonObject> sendControlCommand(const QString &path, const QString &command,
                                              int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return std::nullopt;
    // Connecting, writing and each wait for data get their own full timeout, so one call can take
    // several times timeoutMs.
    socket.write(command.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return std::nullopt;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return std::nullopt;
    }
    // Only the first line is parsed; a reply that is not a JSON object counts as no answer, the
    // same as a timeout.
    const QJsonDocument reply = QJsonDocument::fromJson(socket.readLine());
    if (!reply.isObject())
        return std::nullopt;
    return reply.object();
}

bool isControlCommand(const QString &subcommand)
{
    // The same four names as the Control rows of the command table.
    return subcommand == QLatin1String("status") || subcommand == QLatin1String("toggle") ||
           subcommand == QLatin1String("start") || subcommand == QLatin1String("stop");
}

namespace {

QString stateLine(const QJsonObject &state)
{
    // Recording wins over processing; a reply with neither reads as idle, and a missing pending
    // count as 0, giving "idle, 0 pending".
    const QString activity = state.value(QLatin1String("recording")).toBool()    ? "recording"
                             : state.value(QLatin1String("processing")).toBool() ? "processing"
                                                                                 : "idle";
    return QStringLiteral("%1, %2 pending").arg(activity).arg(state.value("pending").toInt());
}

} // namespace

int runControlCommand(const CommandLine &commandLine, const DataRoot &root, QTextStream &out,
                      QTextStream &err)
{
    const QString &command = commandLine.subcommand;
    // --json counts only as the sole argument, and only status accepts it; any other arguments get
    // the usage line and exit status 2.
    const bool json = commandLine.arguments == QStringList{QStringLiteral("--json")};
    if (!(commandLine.arguments.isEmpty() || (json && command == QLatin1String("status")))) {
        err << "Usage: talvio [--home DIR] status [--json] | toggle | start | stop" << Qt::endl;
        return usageExitCode;
    }
    const std::optional<QJsonObject> reply = sendControlCommand(controlSocketPath(root), command);
    if (!reply) {
        // With --json, a window that does not answer is still reported on out as a JSON object, so
        // the output stays parsable; the exit status is notRunningExitCode either way.
        if (json)
            out << R"({"running":false})" << Qt::endl;
        else
            err << "Talvio is not running" << Qt::endl;
        return notRunningExitCode;
    }
    // A reply carrying a non-empty error string fails with status 1, even with --json.
    const QString problem = reply->value(QLatin1String("error")).toString();
    if (!problem.isEmpty()) {
        err << "Error: " << problem << Qt::endl;
        return 1;
    }
    if (json)
        out << QJsonDocument(*reply).toJson(QJsonDocument::Compact) << Qt::endl;
    else
        out << stateLine(*reply) << Qt::endl;
    return 0;
}

/*
 * Gives each data folder its own local socket and serves it. controlSocketPath derives the socket
 * name, ControlServer listens there and answers each connection with one JSON reply from its
 * handler, and sendControlCommand is the client side: it writes one line and waits for that reply.
 * ControlServer::listen also uses sendControlCommand to tell a live window from a leftover socket
 * file.
 */
#include "desktop/controlchannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

// The canonical path is empty when the folder does not exist yet, so the absolute path is hashed
// instead. When the folder exists, spellings of it through symlinks all map to one socket. Sixteen
// hex characters keep 64 bits of the SHA-256 digest.
QString controlSocketPath(const QString &dataFolder)
{
    // XDG_RUNTIME_DIR (Qt makes a private 0700 one when it is unset). The name comes from the
    // data folder so that each home has its own window; hashed to stay within the socket path
    // limit.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    QString where = QFileInfo(dataFolder).absoluteFilePath();
    const QString canonical = QFileInfo(where).canonicalFilePath();
    if (!canonical.isEmpty())
        where = canonical;
    const QByteArray hash =
        QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(runtime).filePath(QStringLiteral("talvio-%1.sock").arg(QString::fromLatin1(hash)));
}

ControlServer::ControlServer(QString path, Handler handler, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_handler(std::move(handler)),
      m_server(new QLocalServer(this))
{
    // UserAccessOption restricts the socket to the owning user.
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
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A one-second "status" probe tells a live window, which answers with any JSON object,
        // from a file left by a dead one. Only a leftover file is removed and listened on again.
        if (sendControlCommand(m_path, QStringLiteral("status"), 1000)) {
            if (error)
                *error = QStringLiteral("another Talvio window answers at %1").arg(m_path);
            return false;
        }
        QLocalServer::removeServer(m_path); // left by a window that did not close cleanly
        if (m_server->listen(m_path))
            return true;
    }
    if (error)
        *error = m_server->errorString();
    return false;
}

void ControlServer::serve()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // readyRead can fire before a whole line has arrived, so the handler waits for a newline.
        // Using the socket as the connection's context drops this handler when the socket is
        // deleted. Each connection gets exactly one reply and is then closed.
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 1024) // a command is one short line
                    socket->disconnectFromServer();
                return;
            }
            const QString command = QString::fromUtf8(socket->readLine()).trimmed();
            const QJsonObject reply = m_handler(command);
            socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

// Blocks the caller. Each wait gets its own timeoutMs, so connecting, writing and reading together
// can take longer than that. A reply that is not a JSON object counts as no answer.
std::optional<QJsonObject> sendControlCommand(const QString &path, const QString &command,
                                              int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return std::nullopt;
    socket.write(command.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return std::nullopt;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return std::nullopt;
    }
    const QJsonDocument reply = QJsonDocument::fromJson(socket.readLine());
    if (!reply.isObject())
        return std::nullopt;
    return reply.object();
}

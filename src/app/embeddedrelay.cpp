#include "app/embeddedrelay.h"

#include "services/relayconventions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

const QString relayProgram = QStringLiteral("talvio-relay");

bool isLoopback(const QString &host)
{
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString listenArgument(const QUrl &url)
{
    QString host = url.host();
    if (host == QLatin1String("localhost"))
        host = QStringLiteral("127.0.0.1");
    return QStringLiteral("%1:%2").arg(host).arg(url.port(80));
}

} // namespace

EmbeddedRelay::EmbeddedRelay(const QUrl &baseUrl) : m_baseUrl(baseUrl) {}

EmbeddedRelay::~EmbeddedRelay()
{
    stop();
}

bool EmbeddedRelay::answers(const QUrl &baseUrl, int timeoutMs)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy); // a loopback address, never through a proxy
    QNetworkRequest request(baseUrl.resolved(QUrl(QStringLiteral("/healthz"))));
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    delete reply;
    return ok;
}

QString EmbeddedRelay::findExecutable()
{
    const QDir here(QCoreApplication::applicationDirPath());
    // Installed side by side, or the build tree (build/src/app/talvio, build/relay/talvio-relay).
    for (const QString &candidate :
         {here.filePath(relayProgram),
          here.filePath(QStringLiteral("../../relay/") + relayProgram)}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    return QStandardPaths::findExecutable(relayProgram);
}

bool EmbeddedRelay::isEmbeddedAddress(const QUrl &url)
{
    const QUrl builtIn(relay::builtInBaseUrl());
    return url.scheme() == QLatin1String("http") && isLoopback(url.host()) &&
           url.adjusted(QUrl::StripTrailingSlash) == builtIn.adjusted(QUrl::StripTrailingSlash);
}

bool EmbeddedRelay::ensureRunning(const QString &program, int startTimeoutMs)
{
    m_error.clear();
    if (started() || answers(m_baseUrl, 1500))
        return true;
    const QString executable = program.isEmpty() ? findExecutable() : program;
    if (executable.isEmpty()) {
        m_error = QCoreApplication::translate(
                      "EmbeddedRelay",
                      "Nothing answers at %1 and talvio-relay was not found to start there")
                      .arg(m_baseUrl.toString());
        return false;
    }
    // Its messages go to a file rather than a pipe, which a long session would fill; the last
    // line says why it stopped when it does.
    auto log = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("talvio-relay-XXXXXX.log")));
    if (!log->open()) {
        m_error = QCoreApplication::translate("EmbeddedRelay", "Could not start %1: %2")
                      .arg(executable, log->errorString());
        return false;
    }
    m_log = std::move(log);
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(executable);
    m_process->setArguments({QStringLiteral("--listen"), listenArgument(m_baseUrl)});
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(m_log->fileName());
#ifdef Q_OS_LINUX
    // The relay goes when the app goes, even when the app is killed.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process->start();
    if (!m_process->waitForStarted(5000)) {
        m_error = QCoreApplication::translate("EmbeddedRelay", "Could not start %1: %2")
                      .arg(executable, m_process->errorString());
        m_process.reset();
        return false;
    }
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired()) {
        if (m_process->state() != QProcess::Running)
            break;
        if (answers(m_baseUrl, 500))
            return true;
        m_process->waitForFinished(100);
    }
    QString reason;
    if (m_process->state() != QProcess::Running) {
        m_log->seek(0);
        const QStringList lines =
            QString::fromLocal8Bit(m_log->readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        reason = lines.isEmpty() ? QCoreApplication::translate("EmbeddedRelay", "it stopped")
                                 : lines.constLast().trimmed();
    } else {
        reason = QCoreApplication::translate("EmbeddedRelay", "it did not answer in time");
    }
    m_error = QCoreApplication::translate("EmbeddedRelay", "Could not start the relay at %1: %2")
                  .arg(m_baseUrl.toString(), reason);
    stop();
    return false;
}

bool EmbeddedRelay::started() const
{
    return m_process && m_process->state() == QProcess::Running;
}

qint64 EmbeddedRelay::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void EmbeddedRelay::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
    m_log.reset();
}

std::unique_ptr<EmbeddedRelay> startEmbeddedRelayIfNeeded(const QUrl &baseUrl, QString *problem)
{
    if (!EmbeddedRelay::isEmbeddedAddress(baseUrl))
        return nullptr;
    auto relay = std::make_unique<EmbeddedRelay>(baseUrl);
    if (!relay->ensureRunning()) {
        if (problem)
            *problem = relay->error();
        return nullptr;
    }
    return relay;
}

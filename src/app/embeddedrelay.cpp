/*
 * Starts, watches and stops a local talvio-relay child for the app's built-in loopback address.
 * start() first asks /healthz. An answer leaves the address to whoever runs it (external).
 * Otherwise launch() runs the child with --listen host:port and the options, with its stderr in a
 * temporary log. A 200 ms timer then asks /healthz until the child answers (running), the deadline
 * passes or the child ends (failed). ensureRunning waits for that in a nested event loop; stop and
 * fail tear the child down.
 */
#include "app/embeddedrelay.h"

#include "services/relayconventions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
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
    // Only the name localhost or an IP literal counts; any other name gives a null address and so
    // false, even one that would resolve to loopback.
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

// One GET of /healthz, answered through done(true) for a 200.
void checkHealth(QNetworkAccessManager &network, const QUrl &baseUrl, int timeoutMs,
                 QObject *context, std::function<void(bool)> done)
{
    QNetworkRequest request(baseUrl.resolved(QUrl(QStringLiteral("/healthz"))));
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = network.get(request);
    // The callback is tied to context, so it is dropped if context is destroyed first, and done
    // then never runs.
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        // A transport error, a timeout or any status other than 200 counts as not answering.
        const bool ok = reply->error() == QNetworkReply::NoError &&
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        reply->deleteLater();
        done(ok);
    });
}

} // namespace

EmbeddedRelay::EmbeddedRelay(const QUrl &baseUrl, QObject *parent)
    : QObject(parent), m_baseUrl(baseUrl)
{
    m_poll.setInterval(200);
    connect(&m_poll, &QTimer::timeout, this, &EmbeddedRelay::poll);
}

EmbeddedRelay::~EmbeddedRelay()
{
    stop();
}

bool EmbeddedRelay::answers(const QUrl &baseUrl, int timeoutMs)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy); // a loopback address, never through a proxy
    // Blocks the caller in a nested loop, which still delivers other events, until the reply comes
    // or its transfer timeout passes.
    QEventLoop loop;
    bool ok = false;
    checkHealth(network, baseUrl, timeoutMs, &loop, [&loop, &ok](bool answered) {
        ok = answered;
        loop.quit();
    });
    loop.exec();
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
    // When neither candidate is usable, PATH is searched; the result is an empty string when
    // nothing is found.
    return QStandardPaths::findExecutable(relayProgram);
}

bool EmbeddedRelay::isEmbeddedAddress(const QUrl &url)
{
    const QUrl builtIn(relay::builtInBaseUrl());
    // Trailing slashes are ignored, so the base address with or without a final slash matches;
    // another scheme, host or port never does.
    return url.scheme() == QLatin1String("http") && isLoopback(url.host()) &&
           url.adjusted(QUrl::StripTrailingSlash) == builtIn.adjusted(QUrl::StripTrailingSlash);
}

void EmbeddedRelay::start(const QString &program, int startTimeoutMs)
{
    // A call while probing, while starting or while our child runs does nothing; from idle,
    // external or failed it probes again.
    if (m_state == State::checking || m_state == State::starting || started())
        return;
    m_program = program;
    m_startTimeoutMs = startTimeoutMs;
    m_error.clear();
    // Created once and kept for later probes and restarts.
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setProxy(QNetworkProxy::NoProxy); // a loopback address, never a proxy
    }
    setState(State::checking);
    // The first probe allows 1500 ms.
    checkHealth(*m_network, m_baseUrl, 1500, this, [this](bool answered) {
        if (m_state != State::checking)
            return; // stopped meanwhile
        if (answered)
            setState(State::external);
        else
            launch();
    });
}

bool EmbeddedRelay::ensureRunning(const QString &program, int startTimeoutMs)
{
    if (started())
        return true;
    start(program, startTimeoutMs);
    QEventLoop loop;
    // idle counts as settled, so a stop() during the wait ends it instead of leaving the loop
    // running.
    const auto settled = [this] {
        return m_state == State::running || m_state == State::external ||
               m_state == State::failed || m_state == State::idle;
    };
    const QMetaObject::Connection watch =
        connect(this, &EmbeddedRelay::stateChanged, &loop, [&loop, settled] {
            if (settled())
                loop.quit();
        });
    // Checked before exec: if the state is already settled, no further stateChanged would come to
    // quit the loop.
    if (!settled())
        loop.exec();
    disconnect(watch);
    return m_state == State::running || m_state == State::external;
}

bool EmbeddedRelay::restart()
{
    // With no child of ours (never launched, external, stopped or failed) there is nothing to
    // restart.
    if (!m_process)
        return false;
    stop();
    start(m_program, m_startTimeoutMs);
    return true;
}

void EmbeddedRelay::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void EmbeddedRelay::launch()
{
    // An explicit program overrides the search.
    const QString executable = m_program.isEmpty() ? findExecutable() : m_program;
    if (executable.isEmpty()) {
        fail(QCoreApplication::translate(
                 "EmbeddedRelay",
                 "Nothing answers at %1 and talvio-relay was not found to start there")
                 .arg(m_baseUrl.toString()));
        return;
    }
    // Its messages go to a file rather than a pipe, which a long session would fill; the last
    // line says why it stopped when it does.
    auto log = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("talvio-relay-XXXXXX.log")));
    if (!log->open()) {
        fail(QCoreApplication::translate("EmbeddedRelay", "Could not start %1: %2")
                 .arg(executable, log->errorString()));
        return;
    }
    m_log = std::move(log);
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(executable);
    m_process->setArguments(QStringList{QStringLiteral("--listen"), listenArgument(m_baseUrl)} +
                            m_options);
    // stdout is discarded; stderr goes to the log that lastLogLine reads.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(m_log->fileName());
#ifdef Q_OS_LINUX
    // The relay goes when the app goes, even when the app is killed.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    // Only FailedToStart is handled here; a child that exits after starting reaches childEnded
    // through finished.
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fail(QCoreApplication::translate("EmbeddedRelay", "Could not start %1: %2")
                     .arg(m_process->program(), m_process->errorString()));
    });
    connect(m_process.get(), &QProcess::finished, this, &EmbeddedRelay::childEnded);
    setState(State::starting);
    // The deadline counts from the launch, not from start(), so the first probe's time is not
    // charged to it.
    m_deadline = QDeadlineTimer(m_startTimeoutMs);
    m_process->start();
    m_poll.start();
}

void EmbeddedRelay::poll()
{
    if (m_state != State::starting) {
        m_poll.stop();
        return;
    }
    if (m_deadline.hasExpired()) {
        fail(QCoreApplication::translate("EmbeddedRelay", "Could not start the relay at %1: %2")
                 .arg(m_baseUrl.toString(),
                      QCoreApplication::translate("EmbeddedRelay", "it did not answer in time")));
        return;
    }
    // One probe at a time: with 200 ms ticks and a 500 ms probe timeout, ticks while a probe is
    // outstanding are skipped.
    if (m_polling)
        return;
    m_polling = true;
    checkHealth(*m_network, m_baseUrl, 500, this, [this](bool answered) {
        m_polling = false;
        // started() keeps an answer that arrives after our child has ended from marking it
        // running.
        if (answered && m_state == State::starting && started()) {
            m_poll.stop();
            setState(State::running);
        }
    });
}

void EmbeddedRelay::childEnded()
{
    if (m_state != State::starting && m_state != State::running)
        return; // stopped on purpose, or already failed
    // The log is read here, before fail() resets it and so removes the temporary file.
    const QString line = lastLogLine();
    const QString reason =
        line.isEmpty() ? QCoreApplication::translate("EmbeddedRelay", "it stopped") : line;
    fail(QCoreApplication::translate("EmbeddedRelay", "Could not start the relay at %1: %2")
             .arg(m_baseUrl.toString(), reason));
}

void EmbeddedRelay::fail(const QString &reason)
{
    m_poll.stop();
    m_error = reason;
    // The state changes after the child is gone, so a watcher never sees a failed relay run.
    if (m_process) {
        // Released and deleted later rather than reset, since fail can run inside the process's
        // own errorOccurred signal.
        QProcess *process = m_process.release();
        // Disconnected first, so the finished signal from kill does not re-enter childEnded.
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(3000);
        }
        process->deleteLater();
    }
    m_log.reset();
    setState(State::failed);
}

QString EmbeddedRelay::lastLogLine() const
{
    if (!m_log)
        return {};
    // A separate QFile reads from the start, whatever the position of m_log's own handle.
    QFile log(m_log->fileName());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines =
        QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.constLast().trimmed();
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
    m_poll.stop();
    // external and failed are kept: stop only ends what this object was doing.
    if (m_state == State::checking || m_state == State::starting || m_state == State::running)
        setState(State::idle);
    if (!m_process)
        return;
    // Disconnected before terminating, so the finished signal does not reach childEnded and report
    // a failure.
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        // Up to 3 s after terminate, then kill and up to 3 s more, so this can block for about 6
        // s.
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
    m_log.reset();
}

std::unique_ptr<EmbeddedRelay>
startEmbeddedRelayIfNeeded(const QUrl &baseUrl, const QStringList &options, QString *problem)
{
    // Any other address needs nothing: the result is null and *problem is left untouched.
    if (!EmbeddedRelay::isEmbeddedAddress(baseUrl))
        return nullptr;
    auto relay = std::make_unique<EmbeddedRelay>(baseUrl);
    relay->setOptions(options);
    // Uses the default program search and the 15 s start timeout.
    if (!relay->ensureRunning()) {
        if (problem)
            *problem = relay->error();
        return nullptr;
    }
    // Also returned when the address already answered (external); that relay owns no child.
    return relay;
}

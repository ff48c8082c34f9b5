#pragma once

// The real talvio binary run as the user runs it, on one home, while the test's event loop
// keeps serving its fake relay.
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <csignal>

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// A talvio process on one home, started at once; finish() waits for it while the event loop
// keeps serving the fake relay.
struct Talvio {
    Talvio(const QString &home, const QString &relay, const QStringList &arguments,
           const QString &stdoutFile = {},
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessEnvironment(environment);
        if (!stdoutFile.isEmpty())
            process.setStandardOutputFile(stdoutFile);
        process.start(TALVIO_BINARY, QStringList{"--home", home, "--relay", relay} + arguments);
        process.waitForStarted();
    }
    ~Talvio()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    Run finish()
    {
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < 60000)
            QTest::qWait(5);
        Run result;
        result.status =
            process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                ? process.exitCode()
                : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    void killNow()
    {
        // Only a process still running: a pid of 0 would name the test's own process group.
        const qint64 pid = process.processId();
        if (process.state() != QProcess::NotRunning && pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        process.waitForFinished();
    }

    QProcess process;
};

inline Run run(const QString &home, const QString &relay, const QStringList &arguments)
{
    return Talvio(home, relay, arguments).finish();
}

// The address of a relay that is not running: nothing listens there.
inline QString closedPortUrl()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

/*
 * Runs a private dbus-daemon: start() writes a session-bus config into the temporary folder,
 * launches the daemon with it and reads back the address it prints. The destructor ends the
 * daemon. The config lets any name be owned and any message be sent or eavesdropped.
 */
#include "privatebus.h"

#include <QDir>
#include <QFile>

PrivateBus::~PrivateBus()
{
    // Ask the daemon to end first, and kill it only after five seconds without an exit; the second
    // wait reaps the killed process.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

bool PrivateBus::start()
{
    const QString config = m_dir.filePath("bus.conf");
    QFile file(config);
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly)) {
        m_why = "no temporary folder";
        return false;
    }
    file.write(
        QStringLiteral(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
            .arg(m_dir.path())
            .toUtf8());
    file.close();
    m_daemon.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address"});
    if (!m_daemon.waitForStarted(5000)) {
        m_why = "dbus-daemon did not start: " + m_daemon.errorString();
        return false;
    }
    // --print-address makes the daemon write its address as one stdout line; loop until a whole
    // line is there, or until five seconds pass with no new output.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_why =
            "dbus-daemon gave no address: " + QString::fromUtf8(m_daemon.readAllStandardError());
        return false;
    }
    return true;
}

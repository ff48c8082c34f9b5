/*
 * Keeps the window's embedded relay in step with the chat settings and the key file. start records
 * the options and a SHA-256 digest of the key the relay was launched with. Chat setting changes,
 * and changes in the key's folder, restart a 400 ms single-shot timer, so a burst of edits leads
 * to one optionsMayHaveChanged check. That check restarts or retries the relay only when the
 * options or the key digest differ. Relay state changes are turned into ready() or problem().
 */
#include "app/windowrelay.h"

#include "core/chatservice.h"
#include "platform/console.h"
#include "platform/settingsstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

WindowRelay::WindowRelay(const QUrl &baseUrl, SettingsStore &settings, const QString &keyFile,
                         QObject *parent)
    : QObject(parent), m_baseUrl(baseUrl), m_settings(settings), m_keyFile(keyFile),
      m_relay(baseUrl)
{
    // Several fields change together (a URL, then its model): one restart for all of them.
    m_settle.setSingleShot(true);
    // Each new change restarts the timer, so the check runs 400 ms after the last change in a
    // burst.
    m_settle.setInterval(400);
    connect(&m_settle, &QTimer::timeout, this, &WindowRelay::optionsMayHaveChanged);
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
        if (chatservice::isChatSetting(key))
            m_settle.start();
    });
    // The key is written beside the other files of the app, atomically: its folder changes.
    const QString keyFolder = QFileInfo(m_keyFile).absolutePath();
    // The folder is watched rather than the file, because an atomic write replaces the file. When
    // keyFile is empty, or the folder cannot be made or watched, a key change is only noticed
    // along with a chat setting change.
    if (!m_keyFile.isEmpty() && QDir().mkpath(keyFolder) && m_keyFolder.addPath(keyFolder))
        connect(&m_keyFolder, &QFileSystemWatcher::directoryChanged, &m_settle,
                qOverload<>(&QTimer::start));
    // running and external both count as answering. failed is printed and passed on through
    // problem(). Other states emit nothing.
    connect(&m_relay, &EmbeddedRelay::stateChanged, this, [this] {
        switch (m_relay.state()) {
        case EmbeddedRelay::State::running:
        case EmbeddedRelay::State::external:
            emit ready();
            break;
        case EmbeddedRelay::State::failed:
            console::print(QStringLiteral("Error: ") + m_relay.error());
            emit problem(m_relay.error());
            break;
        default:
            break;
        }
    });
}

void WindowRelay::start(const QString &program)
{
    m_relay.setOptions(currentOptions());
    // The digest is taken as the relay is launched, so later checks compare against the key it
    // actually started with.
    m_startedKeyDigest = keyDigest();
    m_program = program;
    m_relay.start(program);
}

QByteArray WindowRelay::keyDigest() const
{
    const std::optional<QString> key = chatservice::readKey(m_keyFile);
    // A missing key gives an empty digest, so adding or removing the key counts as a change.
    return key ? QCryptographicHash::hash(key->toUtf8(), QCryptographicHash::Sha256) : QByteArray();
}

QStringList WindowRelay::currentOptions() const
{
    return chatservice::relayOptions(m_settings, m_keyFile);
}

void WindowRelay::optionsMayHaveChanged()
{
    if (m_relay.state() == EmbeddedRelay::State::idle)
        return; // never started: nothing to start again
    const QStringList options = currentOptions();
    const QByteArray digest = keyDigest();
    // The same options and the same key mean nothing needs to happen.
    if (options == m_relay.options() && digest == m_startedKeyDigest)
        return;
    m_relay.setOptions(options);
    m_startedKeyDigest = digest;
    // A running or starting relay is restarted. A failed one is started again with the program
    // saved by start. In any other state, such as external, only the options are updated.
    if (m_relay.state() == EmbeddedRelay::State::running ||
        m_relay.state() == EmbeddedRelay::State::starting)
        m_relay.restart();
    else if (m_relay.state() == EmbeddedRelay::State::failed)
        m_relay.start(m_program); // the new settings may be what it needed
}

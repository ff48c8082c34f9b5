#pragma once

#include "app/embeddedrelay.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class SettingsStore;

// The window's own relay: started beside the window rather than before it, with the stored chat
// service, and started again when the chat settings or its key change (a relay the user runs is
// left alone). problem() carries what went wrong, for the window to show; ready() says the relay
// now answers.
class WindowRelay : public QObject {
    Q_OBJECT
public:
    // keyFile: where the chat service's key is kept.
    WindowRelay(const QUrl &baseUrl, SettingsStore &settings, const QString &keyFile,
                QObject *parent = nullptr);

    // Starts it (program: findExecutable() when empty); returns at once. Only for the built-in
    // address (EmbeddedRelay::isEmbeddedAddress): the app starts no other relay.
    void start(const QString &program = {});
    const EmbeddedRelay &relay() const { return m_relay; }

signals:
    void ready();
    void problem(const QString &text);

private:
    void optionsMayHaveChanged();
    QStringList currentOptions() const;
    QByteArray keyDigest() const;

    QUrl m_baseUrl;
    SettingsStore &m_settings;
    QString m_keyFile;
    QString m_program;
    EmbeddedRelay m_relay;
    QByteArray m_startedKeyDigest;
    QFileSystemWatcher m_keyFolder;
    QTimer m_settle;
};

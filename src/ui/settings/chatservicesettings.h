#pragma once

#include "core/whisperstate.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <memory>

class OpenAIGPTAPI;
class SettingsStore;
struct RelayFailure;

// The "Chat service" rows of the settings screen: the OpenAI-compatible URL the app's own relay
// forwards chat requests to, the upstream models for the app's two models, the key (kept in an
// owner-only file and shown only by its last characters), and a test that sends one small chat
// request through the relay and says what came back.
class ChatServiceSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString url READ url NOTIFY storedChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY storedChanged)
    Q_PROPERTY(QString modelForGpt4 READ modelForGpt4 WRITE setModelForGpt4 NOTIFY storedChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY keyChanged)
    Q_PROPERTY(QString maskedKey READ maskedKey NOTIFY keyChanged)
    Q_PROPERTY(bool testing READ testing NOTIFY testChanged)
    Q_PROPERTY(QString testResult READ testResult NOTIFY testChanged)
    // True when the test's last answer came from the chat service itself.
    Q_PROPERTY(bool testPassed READ testPassed NOTIFY testChanged)

public:
    explicit ChatServiceSettings(QObject *parent = nullptr);
    ~ChatServiceSettings() override;

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);

    QString url() const;
    // Stores url (empty: no chat service); returns why not when it is not one.
    Q_INVOKABLE QString setUrl(const QString &url);
    QString model() const;
    void setModel(const QString &model);
    QString modelForGpt4() const;
    void setModelForGpt4(const QString &model);

    bool hasKey() const { return !m_maskedKey.isEmpty(); }
    QString maskedKey() const { return m_maskedKey; }
    // Stores the key in its owner-only file; returns why not when it cannot.
    Q_INVOKABLE QString setKey(const QString &key);
    Q_INVOKABLE QString removeKey();

    bool testing() const { return m_testing; }
    QString testResult() const { return m_testResult; }
    bool testPassed() const { return m_testPassed; }
    // Sends one small chat request through the relay; testResult says what came back. While
    // the app's relay starts again with new settings, it waits for it (up to a few seconds).
    Q_INVOKABLE void test();

signals:
    void stateChanged();
    void storedChanged();
    void keyChanged();
    void testChanged();

private:
    SettingsStore *store() const;
    QString stored(const QString &key) const;
    void storeIfChanged(const QString &key, const QString &value);
    QString keyFile() const;
    void readKey();
    void sendTest();
    void testEnded(const QString &text, bool passed);
    QString describe(const RelayFailure &failure) const;

    QPointer<WhisperState> m_state;
    QString m_maskedKey;
    std::unique_ptr<OpenAIGPTAPI> m_client;
    QTimer m_retry;
    int m_attempts = 0;
    bool m_testing = false;
    bool m_testPassed = false;
    QString m_testResult;
};

/*
 * Backs the chat service rows of the settings screen. The URL and model texts live in the state's
 * settings store; they are read on each call and written only when they differ. The key lives in a
 * file, and its masked form is cached in m_maskedKey. setState must come first: without a state
 * every value reads empty, writes do nothing and a test ends at once. A test sends completion
 * requests through a client that is built on first use, and a single-shot timer resends a request
 * while the relay is unreachable.
 */
#include "chatservicesettings.h"

#include "core/chatservice.h"
#include "core/settingskeys.h"
#include "platform/settingsstore.h"
#include "services/openaigptapi.h"
#include "services/relayfailure.h"

namespace {
// While the app's relay starts again, a test waits this many times half a second.
constexpr int attemptsWhileRestarting = 20;
// How much of the service's answer the test shows.
constexpr int shownAnswerLength = 120;
} // namespace

ChatServiceSettings::ChatServiceSettings(QObject *parent) : QObject(parent)
{
    // Each timeout sends one more request. The timer is single-shot, so it fires again only if a
    // failed attempt restarts it.
    m_retry.setSingleShot(true);
    m_retry.setInterval(500);
    connect(&m_retry, &QTimer::timeout, this, &ChatServiceSettings::sendTest);
}

ChatServiceSettings::~ChatServiceSettings() = default;

void ChatServiceSettings::setState(WhisperState *state)
{
    if (m_state == state)
        return;
    if (SettingsStore *old = store())
        disconnect(old, nullptr, this, nullptr);
    m_state = state;
    // The client was built from the previous state's network and relay, so it is dropped here and
    // built again on the next test.
    m_client.reset();
    if (SettingsStore *settings = store()) {
        // Store changes made elsewhere refresh the rows, but only for chat keys.
        connect(settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (chatservice::isChatSetting(key))
                emit storedChanged();
        });
    }
    readKey();
    emit stateChanged();
    emit storedChanged();
}

SettingsStore *ChatServiceSettings::store() const
{
    return m_state ? m_state->context().settings : nullptr;
}

QString ChatServiceSettings::keyFile() const
{
    return m_state ? chatservice::keyFilePath(*m_state->context().folders) : QString();
}

QString ChatServiceSettings::stored(const QString &key) const
{
    SettingsStore *settings = store();
    return settings ? settings->stringValue(key).value_or(QString()) : QString();
}

void ChatServiceSettings::storeIfChanged(const QString &key, const QString &value)
{
    if (SettingsStore *settings = store(); settings && value != stored(key))
        settings->setString(key, value);
}

QString ChatServiceSettings::url() const
{
    return stored(settingskeys::chatServiceUrl);
}

QString ChatServiceSettings::setUrl(const QString &url)
{
    const QString trimmed = url.trimmed();
    // Spaces are trimmed first. An empty URL, including one typed as only spaces, skips validation
    // and is stored, which clears the chat service.
    if (!trimmed.isEmpty()) {
        const QString problem = chatservice::urlProblem(trimmed);
        if (!problem.isEmpty())
            return problem;
    }
    storeIfChanged(settingskeys::chatServiceUrl, trimmed);
    return {};
}

QString ChatServiceSettings::model() const
{
    return stored(settingskeys::chatServiceModel);
}

void ChatServiceSettings::setModel(const QString &model)
{
    storeIfChanged(settingskeys::chatServiceModel, model.trimmed());
}

QString ChatServiceSettings::modelForGpt4() const
{
    return stored(settingskeys::chatServiceModelForGpt4);
}

void ChatServiceSettings::setModelForGpt4(const QString &model)
{
    storeIfChanged(settingskeys::chatServiceModelForGpt4, model.trimmed());
}

void ChatServiceSettings::readKey()
{
    const QString masked =
        chatservice::maskedKey(chatservice::readKey(keyFile()).value_or(QString()));
    // keyChanged is emitted only when the masked form changes, so reading the same key again emits
    // nothing.
    if (masked == m_maskedKey)
        return;
    m_maskedKey = masked;
    emit keyChanged();
}

QString ChatServiceSettings::setKey(const QString &key)
{
    if (key.trimmed().isEmpty())
        return tr("Type the key first.");
    QString error;
    if (!chatservice::writeKey(keyFile(), key, &error))
        return tr("The key was not kept: %1").arg(error);
    readKey();
    return {};
}

QString ChatServiceSettings::removeKey()
{
    QString error;
    // Removing is a write of an empty key; readKey then reports whatever the file now gives.
    if (!chatservice::writeKey(keyFile(), QString(), &error))
        return tr("The key was not removed: %1").arg(error);
    readKey();
    return {};
}

void ChatServiceSettings::test()
{
    // A second call while a test runs is ignored, so only one chain of requests is live at a time.
    if (!m_state || m_testing)
        return;
    m_testing = true;
    m_testPassed = false;
    m_testResult = tr("Testing…");
    // The attempt count starts again for each test; sendTest raises it before each request.
    m_attempts = 0;
    emit testChanged();
    sendTest();
}

void ChatServiceSettings::sendTest()
{
    if (!m_state)
        return testEnded(QString(), false);
    if (!m_client)
        m_client =
            std::make_unique<OpenAIGPTAPI>(*m_state->context().network, m_state->context().relay);
    ++m_attempts;
    // Shared by the two callbacks: the failure callback fills it, and the reply callback treats it
    // as success while it is still empty.
    auto failure = std::make_shared<std::optional<RelayFailure>>();
    m_client->requestCompletion(
        QStringLiteral("Reply with the one word: ready"), m_state->model(),
        [this, failure](const QString &reply) {
            if (!*failure) {
                const QString shown = reply.simplified();
                // Example: a 200-character reply, after simplified() collapses its whitespace, is
                // shown as its first 120 characters plus an ellipsis.
                testEnded(shown.isEmpty()
                              ? tr("The chat service answered, with an empty reply.")
                              : tr("The chat service answered: “%1”")
                                    .arg(shown.size() > shownAnswerLength
                                             ? shown.left(shownAnswerLength) + QStringLiteral("…")
                                             : shown),
                          true);
                return;
            }
            // The app's relay may be starting again with new settings: wait for it a while.
            if ((*failure)->kind == RelayFailure::Kind::unreachable &&
                m_attempts < attemptsWhileRestarting) {
                m_retry.start();
                return;
            }
            testEnded(describe(**failure), false);
        },
        [failure](const RelayFailure &why) { *failure = why; });
}

QString ChatServiceSettings::describe(const RelayFailure &failure) const
{
    switch (failure.kind) {
    case RelayFailure::Kind::unreachable:
        return tr("The relay could not be reached at %1.")
            .arg(m_state ? m_state->context().relay.baseUrl.text() : QString());
    case RelayFailure::Kind::timedOut:
        return tr("The chat service did not answer in time.");
    case RelayFailure::Kind::busy:
        return tr("The relay is busy; try again in a moment.");
    case RelayFailure::Kind::errorStatus:
        if (!failure.relayMessage.isEmpty())
            return tr("The relay answered with an error (%1): %2")
                .arg(failure.status)
                .arg(failure.relayMessage);
        return tr("The relay answered with an error (%1).").arg(failure.status);
    case RelayFailure::Kind::unreadableReply:
    // Both unreadable kinds fall through to the text built from the failure's own description.
    case RelayFailure::Kind::unreadableAudio:
        break;
    }
    return tr("The answer could not be read: %1").arg(failure.description);
}

void ChatServiceSettings::testEnded(const QString &text, bool passed)
{
    m_testing = false;
    m_testPassed = passed;
    m_testResult = text;
    emit testChanged();
}

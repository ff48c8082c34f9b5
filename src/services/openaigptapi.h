#pragma once

#include "services/gptmodel.h"
#include "services/relayconventions.h"
#include "services/relayfailure.h"
#include "services/relayreply.h"

#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;

// Sends one prompt to the relay's chat-completion service ("openai-gpt") as a single user
// message and hands back the text of the first reply choice.
class OpenAIGPTAPI : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QString &reply)>;
    using FailureHandler = std::function<void(const RelayFailure &failure)>;

    OpenAIGPTAPI(QNetworkAccessManager &network, RelayRequestSettings settings = {},
                 QObject *parent = nullptr);
    ~OpenAIGPTAPI() override;

    // Returns at once. The completion runs exactly once, later, on the main thread: with the
    // first choice's content, unchanged, or with the empty text after an "Error: ..." line on
    // every failure (transport, timeout, a status other than 200, an undecodable body, no
    // choices). Only destroying the client drops it. On a failure, onFailure (when given) hears
    // why just before the completion runs.
    void requestCompletion(const QString &prompt, GPTModel model, Completion completion,
                           FailureHandler onFailure = {});

    // The request body: "model", one user message, "temperature" 0.1; compact JSON.
    static QByteArray body(const QString &prompt, GPTModel model);

private:
    QNetworkAccessManager &m_network;
    RelayRequestSettings m_settings;
    relay::Cancellables m_cancellables;
};

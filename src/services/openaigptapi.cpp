/*
 * Builds a chat-completion request for one prompt, posts it to the relay and turns the outcome
 * into the text of the first choice. requestCompletion sets the headers and hands relay::post the
 * compact body with a policy that accepts only status 200. replyText then sorts the outcome into
 * either a failure or the text. On a failure, the console gets a line, onFailure hears the same
 * description first, and the completion still runs with the empty text.
 */
#include "services/openaigptapi.h"

#include "platform/console.h"
#include "services/gptresponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The text handed to the caller; every failure prints its line, is described in *failure and
// gives the empty text.
QString replyText(const relay::ReplyOutcome &outcome, std::optional<RelayFailure> *failure)
{
    using Kind = relay::ReplyOutcome::Kind;
    QString error = outcome.description;
    // A refused reply's own description is replaced by this fixed line, both in the console and in
    // the failure handed on.
    if (outcome.kind == Kind::refused)
        error = QStringLiteral("Bad server response.");
    // Every outcome other than accepted takes its failure from the outcome but keeps the
    // description printed here, so the console and the handler say the same.
    if (outcome.kind != Kind::accepted) {
        console::print(QStringLiteral("Error: ") + error);
        *failure = relay::failureOf(outcome);
        (*failure)->description = error;
        return {};
    }
    const std::optional<GPTResponse> response = GPTResponse::decode(outcome.body, &error);
    if (!response) {
        console::print(QStringLiteral("Error: ") + error);
        *failure = relay::failureOf(outcome, error);
        return {};
    }
    // A body that decodes but has no choices, or an empty list, is a failure too; first() below
    // relies on this check.
    if (!response->choices || response->choices->isEmpty()) {
        error = QStringLiteral("choices key not found in the response.");
        console::print(QStringLiteral("Error: ") + error);
        *failure = relay::failureOf(outcome, error);
        return {};
    }
    return response->choices->first().message.content;
}

} // namespace

OpenAIGPTAPI::OpenAIGPTAPI(RelayTransport &transport, RelayRequestSettings settings,
                           QObject *parent)
    : QObject(parent), m_transport(transport), m_settings(std::move(settings))
{}

OpenAIGPTAPI::~OpenAIGPTAPI() = default;

QByteArray OpenAIGPTAPI::body(const QString &prompt, GPTModel model)
{
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("user")},
                              {QStringLiteral("content"), prompt}};
    const QJsonObject object{{QStringLiteral("model"), gptmodels::rawValue(model)},
                             {QStringLiteral("messages"), QJsonArray{message}},
                             {QStringLiteral("temperature"), 0.1}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void OpenAIGPTAPI::requestCompletion(const QString &prompt, GPTModel model, Completion completion,
                                     FailureHandler onFailure)
{
    // An unparsable base URL stops the program instead of sending anything.
    const QUrl &url = m_settings.baseUrl.url();
    if (!url.isValid())
        qFatal("The relay base URL \"%s\" does not parse", qPrintable(m_settings.baseUrl.text()));
    QNetworkRequest request = relay::newRequest(url, m_settings);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader(relay::serviceHeader, relay::gptService);

    const QByteArray sent = body(prompt, model);
    // The deadline grows with the body size: a 6,400-byte body adds 6,400 × 1000 / 65,536 = 97 ms
    // (integer division) to the total deadline.
    relay::post(m_transport, request, relay::RequestBody::inMemory(sent),
                {relay::StatusRule::exactly200, relay::textReplyLimit,
                 relay::deadlineFor(m_settings, sent.size())},
                m_cancellables,
                [completion = std::move(completion),
                 onFailure = std::move(onFailure)](relay::ReplyOutcome outcome) {
                    std::optional<RelayFailure> failure;
                    const QString text = replyText(outcome, &failure);
                    // onFailure runs before the completion, and the completion runs on failure as
                    // well, then with the empty text.
                    if (failure && onFailure)
                        onFailure(*failure);
                    if (completion)
                        completion(text);
                });
}

#include "services/openaiwhisperapi.h"

#include "audio/chinesescript.h"
#include "platform/console.h"
#include "services/transcriptionform.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaObject>

namespace {

// The transcript of a reply body: a JSON object whose "text" is a string; other members are
// ignored.
std::optional<QString> decodeTranscript(const QByteArray &body, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("The reply is not JSON: %1.").arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("The reply is not a JSON object.");
        return std::nullopt;
    }
    const QJsonValue text = document.object().value(QLatin1String("text"));
    if (!text.isString()) {
        *error = text.isUndefined() ? QStringLiteral("The reply has no \"text\" member.")
                                    : QStringLiteral("The reply's \"text\" is not a string.");
        return std::nullopt;
    }
    return text.toString();
}

// The size of a recording that can be sent: a regular file (a FIFO or a device would block or
// never end), readable, and no larger than the relay takes. Only the file's metadata is read.
std::optional<qint64> readableSize(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("No such file.");
        return std::nullopt;
    }
    if (!info.isFile()) {
        *error = QStringLiteral("Not a regular file.");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    const qint64 size = file.size();
    if (size > relay::uploadLimit) {
        *error = QStringLiteral("The recording is larger than %1 MiB.")
                     .arg(relay::uploadLimit / relay::mebibyte);
        return std::nullopt;
    }
    return size;
}

} // namespace

OpenAIWhisperAPI::OpenAIWhisperAPI(RelayTransport &transport, const ChineseScriptConverter &scripts,
                                   RelayRequestSettings settings, QObject *parent)
    : QObject(parent), m_transport(transport), m_scripts(scripts), m_settings(std::move(settings)),
      m_url(m_settings.baseUrl.url())
{
    if (!m_url.isValid())
        qFatal("The relay base URL \"%s\" does not parse", qPrintable(m_settings.baseUrl.text()));
}

OpenAIWhisperAPI::~OpenAIWhisperAPI() = default;

void OpenAIWhisperAPI::transcribe(const QString &audioFilePath, std::optional<Language> language,
                                  TranscriptHandler onTranscript, FailureHandler onFailure)
{
    const QByteArray boundary = transcriptionform::newBoundary();
    QNetworkRequest request = relay::newRequest(m_url, m_settings);
    request.setRawHeader(relay::serviceHeader, relay::whisperService);
    request.setRawHeader("Content-Type", transcriptionform::contentType(boundary));

    QString error;
    const std::optional<qint64> size = readableSize(audioFilePath, &error);
    if (!size) {
        console::print(QStringLiteral("Error reading audio data: ") + error);
        // Never inside transcribe: the caller has not finished its own step yet.
        if (onFailure) {
            RelayFailure failure;
            failure.kind = RelayFailure::Kind::unreadableAudio;
            failure.description = error;
            QMetaObject::invokeMethod(
                this, [onFailure = std::move(onFailure), failure] { onFailure(failure); },
                Qt::QueuedConnection);
        }
        return;
    }

    console::print(QStringLiteral("Audio URL: ") + QUrl::fromLocalFile(audioFilePath).toString());
    // The recording is read from its file on the network thread while it is sent.
    relay::RequestBody body =
        relay::RequestBody::aroundFile(transcriptionform::head(boundary, language), audioFilePath,
                                       *size, transcriptionform::tail(boundary));
    const relay::ReplyPolicy policy{relay::StatusRule::any, relay::textReplyLimit,
                                    relay::deadlineFor(m_settings, body.size())};
    relay::post(m_transport, request, std::move(body), policy, m_cancellables,
                [this, onTranscript = std::move(onTranscript),
                 onFailure = std::move(onFailure)](relay::ReplyOutcome outcome) {
                    deliver(std::move(outcome), onTranscript, onFailure);
                });
}

void OpenAIWhisperAPI::deliver(relay::ReplyOutcome outcome, const TranscriptHandler &onTranscript,
                               const FailureHandler &onFailure) const
{
    QString error = outcome.description;
    std::optional<QString> transcript;
    if (outcome.kind == relay::ReplyOutcome::Kind::accepted)
        transcript = decodeTranscript(outcome.body, &error);
    if (!transcript) {
        // An error status is told by the relay's words or the status, not by the body's form.
        const RelayFailure failure = relay::failureOf(outcome, error);
        console::print(QStringLiteral("Error: ") + failure.description);
        if (onFailure)
            onFailure(failure);
        return;
    }
    if (onTranscript)
        onTranscript(m_scripts.convertChineseScript(*transcript));
}

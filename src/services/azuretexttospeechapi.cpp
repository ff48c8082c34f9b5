/*
 * Sends a text to the relay's speech service and stores the returned audio as a file. synthesize
 * builds the request from the relay settings and posts it with an audio-sized reply bound and a
 * deadline derived from the settings and the body size. On success the reply goes to writeAudio.
 * Every path ends in one SynthesisResult handed to the completion, and pending posts are held in
 * m_cancellables.
 */
#include "services/azuretexttospeechapi.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QUuid>

AzureTextToSpeechAPI::AzureTextToSpeechAPI(RelayTransport &transport, const Folders &folders,
                                           RelayRequestSettings settings, QObject *parent)
    : QObject(parent), m_transport(transport), m_folders(folders), m_settings(std::move(settings))
{}

AzureTextToSpeechAPI::~AzureTextToSpeechAPI() = default;

void AzureTextToSpeechAPI::synthesize(const QString &voice, const QString &text,
                                      const QString &style, Completion completion)
{
    // An unparsable base URL fails at once, before any request exists, so nothing is sent.
    const QUrl &url = m_settings.baseUrl.url();
    if (!url.isValid()) {
        if (completion)
            completion(SynthesisResult::failure(AzureAPIError::invalidURL));
        return;
    }
    QNetworkRequest request = relay::newRequest(url, m_settings);
    request.setRawHeader(relay::serviceHeader, relay::speechService);
    request.setRawHeader("X-Voice-ID", voice.toUtf8());
    request.setRawHeader("X-Region", region);
    request.setRawHeader("X-Express-Style", style.toUtf8());

    // The UTF-8 byte count, not the character count, sets the deadline: "é" is one character but
    // two bytes.
    const QByteArray body = text.toUtf8();
    relay::post(m_transport, request, relay::RequestBody::inMemory(body),
                {relay::StatusRule::success2xx, relay::audioReplyLimit,
                 relay::deadlineFor(m_settings, body.size())},
                m_cancellables,
                [this, completion = std::move(completion)](relay::ReplyOutcome outcome) {
                    using Kind = relay::ReplyOutcome::Kind;
                    // A 2xx reply is written to disk and any other status becomes invalidResponse.
                    // A reply that never completed (a timeout or connection error) carries its
                    // transport description.
                    const SynthesisResult result =
                        outcome.kind == Kind::accepted ? writeAudio(outcome.body)
                        : outcome.kind == Kind::refused
                            ? SynthesisResult::failure(AzureAPIError::invalidResponse)
                            : SynthesisResult::failure(TransportError{outcome.description});
                    if (completion)
                        completion(result);
                });
}

SynthesisResult AzureTextToSpeechAPI::writeAudio(const QByteArray &audio) const
{
    QString error;
    const std::optional<QString> folder = m_folders.temporary(&error);
    if (!folder)
        return SynthesisResult::failure(FileWriteError{error});
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + ".mp3";
    const QString path = QDir(*folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return SynthesisResult::failure(FileWriteError{file.errorString()});
    }
    // A short write removes the partial file, so no truncated audio is left under a fresh name.
    if (file.write(audio) != audio.size()) {
        const QString writeError = file.errorString();
        file.close();
        file.remove();
        return SynthesisResult::failure(FileWriteError{writeError});
    }
    file.close();
    // Closing flushes buffered data, so a write failure can first show up here.
    if (file.error() != QFileDevice::NoError)
        return SynthesisResult::failure(FileWriteError{file.errorString()});
    return SynthesisResult::success(path);
}

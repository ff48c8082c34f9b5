#pragma once

#include "audio/language.h"
#include "services/relayconventions.h"
#include "services/relayfailure.h"
#include "services/relayreply.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class ChineseScriptConverter;
class QNetworkAccessManager;

// Sends a recording to the relay's speech-recognition service ("openai-whisper") as a
// multipart form and hands back the transcript, brought into the Chinese script the user reads.
class OpenAIWhisperAPI : public QObject {
    Q_OBJECT
public:
    using TranscriptHandler = std::function<void(const QString &transcript)>;
    // Receives why (its description is the text printed after "Error: ", or after "Error
    // reading audio data: "), so the recording flow can keep the recording and say why.
    using FailureHandler = std::function<void(const RelayFailure &failure)>;

    // The base URL must parse: the app checks it at start (resolveRelayUrl), so a bad one here
    // is a programming error and stops the program.
    OpenAIWhisperAPI(QNetworkAccessManager &network, const ChineseScriptConverter &scripts,
                     RelayRequestSettings settings = {}, QObject *parent = nullptr);
    ~OpenAIWhisperAPI() override;

    // Returns at once. Later, on the main thread, exactly one of the two handlers runs: the
    // transcript (not trimmed; the HTTP status is not looked at, only whether the body is a
    // JSON object with a string "text"), or the failure after its console line. An unreadable
    // file prints "Error reading audio data: ..." now and sends nothing.
    void transcribe(const QString &audioFilePath, std::optional<Language> language,
                    TranscriptHandler onTranscript, FailureHandler onFailure = {});

    const QUrl &url() const { return m_url; }

private:
    void deliver(relay::ReplyOutcome outcome, const TranscriptHandler &onTranscript,
                 const FailureHandler &onFailure) const;

    QNetworkAccessManager &m_network;
    const ChineseScriptConverter &m_scripts;
    RelayRequestSettings m_settings;
    QUrl m_url;
    relay::Cancellables m_cancellables;
};

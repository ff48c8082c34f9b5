#pragma once

#include "services/relayconventions.h"
#include "services/relayreply.h"
#include "services/synthesisresult.h"

#include <QObject>
#include <QString>
#include <functional>

class Folders;
class RelayTransport;

// Turns a text into speech through the relay's speech service ("azure-text2speech"): the text
// goes as the plain UTF-8 body, the voice, region and speaking style as headers, and the audio
// that comes back is written to a new "<UUID>.mp3" in the temporary folder, which then belongs
// to the caller.
class AzureTextToSpeechAPI : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const SynthesisResult &result)>;

    static constexpr char region[] = "eastus";

    // A base URL (settings.baseUrl) that does not parse fails every request with
    // AzureAPIError::invalidURL.
    AzureTextToSpeechAPI(RelayTransport &transport, const Folders &folders,
                         RelayRequestSettings settings = {}, QObject *parent = nullptr);
    ~AzureTextToSpeechAPI() override;

    // The completion runs exactly once on the main thread: before synthesize returns for an
    // invalid base URL, later for everything else. The client prints nothing itself. Only
    // destroying the client drops it.
    void synthesize(const QString &voice, const QString &text, const QString &style,
                    Completion completion);

private:
    SynthesisResult writeAudio(const QByteArray &audio) const;

    RelayTransport &m_transport;
    const Folders &m_folders;
    RelayRequestSettings m_settings;
    relay::Cancellables m_cancellables;
};

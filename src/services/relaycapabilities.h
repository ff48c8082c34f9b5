#pragma once

#include "services/relayconventions.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// What the relay says it offers (GET <base>capabilities). Anything it does not say is unknown,
// and unknown counts as offered.
struct RelayCapabilities {
    enum class Offer { unknown, offered, notOffered };
    Offer chat = Offer::unknown;
    // The codes of the languages the transcription engine recognises; nullopt: any, or unknown.
    std::optional<QStringList> transcriptionLanguages;

    // The document {"transcription": {"engine", "languages": [codes]|null}, "chat": {...}|null,
    // "speech": {...}}; nullopt when the bytes are not such an object.
    static std::optional<RelayCapabilities> decode(const QByteArray &bytes);
};

class RelayCapabilitiesClient : public QObject {
    Q_OBJECT
public:
    // reachable: an HTTP answer of any status arrived. capabilities: only from a 200 answer
    // that decodes.
    using Handler =
        std::function<void(bool reachable, const std::optional<RelayCapabilities> &capabilities)>;

    RelayCapabilitiesClient(QNetworkAccessManager &network, RelayRequestSettings settings,
                            QObject *parent = nullptr);

    // Runs handler once, later, on the main thread.
    void fetch(Handler handler);

private:
    QNetworkAccessManager &m_network;
    RelayRequestSettings m_settings;
};

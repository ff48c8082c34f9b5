#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <chrono>

// What the three relay clients have in common: one base URL that every service is posted to,
// the header that names the service, and the request settings they all use.
namespace relay {

inline constexpr char serviceHeader[] = "X-API-Service";
inline constexpr char whisperService[] = "openai-whisper";
inline constexpr char gptService[] = "openai-gpt";
inline constexpr char speechService[] = "azure-text2speech";

inline constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};

// Replies larger than these are aborted: a relay that misbehaves must not exhaust memory.
inline constexpr qint64 mebibyte = 1024 * 1024;
inline constexpr qint64 textReplyLimit = 16 * mebibyte;
inline constexpr qint64 audioReplyLimit = 64 * mebibyte;

// The base URL built into the app (CMake cache variable TALVIO_RELAY_URL).
QString builtInBaseUrl();

} // namespace relay

// Where the clients send their requests and how long a transfer may stay silent. The clients
// copy it at construction; tests shorten the timeout.
struct RelayRequestSettings {
    QString baseUrl = relay::builtInBaseUrl();
    std::chrono::milliseconds transferTimeout = relay::defaultTransferTimeout;
};

namespace relay {

// A request to the relay with the settings every service shares: the transfer timeout (silence
// on the connection longer than this fails the request), no cookies in either direction and no
// redirects followed. Authorization and Accept are never set. The method (POST) is given when
// the request is sent.
QNetworkRequest newRequest(const QUrl &url, const RelayRequestSettings &settings);

// The base URL as a URL, or an invalid QUrl when the text does not parse as an absolute URL.
QUrl parseBaseUrl(const QString &text);

} // namespace relay

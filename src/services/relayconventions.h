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

// However steadily a relay trickles, no request lasts longer than this, plus the time an upload
// needs at a slow but working rate: a three-minute recording (5.8 MB) gets about five minutes,
// the largest upload about nine.
inline constexpr std::chrono::milliseconds defaultTotalDeadline{120'000};
inline constexpr qint64 slowestUploadBytesPerSecond = 64 * 1024;

// Replies larger than these are aborted: a relay that misbehaves must not exhaust memory.
inline constexpr qint64 mebibyte = 1024 * 1024;
inline constexpr qint64 textReplyLimit = 16 * mebibyte;
inline constexpr qint64 audioReplyLimit = 64 * mebibyte;

// The largest recording the relay takes for transcription; larger files are refused before
// anything is read or sent.
inline constexpr qint64 uploadLimit = 25 * mebibyte;

// The base URL built into the app (CMake cache variable TALVIO_RELAY_URL).
QString builtInBaseUrl();

// defaultTotalDeadline, or the milliseconds in the environment variable
// TALVIO_RELAY_DEADLINE_MS when it holds a positive number (so that a run can be held to less).
std::chrono::milliseconds totalDeadlineFromEnvironment();

} // namespace relay

namespace relay {
// The base URL as a URL, or an invalid QUrl when the text does not parse as an absolute URL.
QUrl parseBaseUrl(const QString &text);
} // namespace relay

// The relay's base URL, parsed once when it is given: every client posts to url(). Invalid
// when the text does not parse as an absolute URL.
class RelayAddress {
public:
    RelayAddress(const QString &text = relay::builtInBaseUrl())
        : m_text(text), m_url(relay::parseBaseUrl(text))
    {}
    RelayAddress(const char *text) : RelayAddress(QString::fromUtf8(text)) {}

    const QString &text() const { return m_text; }
    const QUrl &url() const { return m_url; }
    bool isValid() const { return m_url.isValid(); }

private:
    QString m_text;
    QUrl m_url;
};

// Where the clients send their requests, how long a transfer may stay silent and how long a
// request may last in all. The clients copy it at construction; tests shorten the times.
struct RelayRequestSettings {
    RelayAddress baseUrl;
    std::chrono::milliseconds transferTimeout = relay::defaultTransferTimeout;
    std::chrono::milliseconds totalDeadline = relay::totalDeadlineFromEnvironment();
};

namespace relay {

// A request to the relay with the settings every service shares: the transfer timeout (silence
// on the connection longer than this fails the request), no cookies in either direction and no
// redirects followed. Authorization and Accept are never set. The method (POST) is given when
// the request is sent.
QNetworkRequest newRequest(const QUrl &url, const RelayRequestSettings &settings);

// The total deadline of a request that uploads that many bytes: the settings' deadline plus the
// time the upload takes at slowestUploadBytesPerSecond.
std::chrono::milliseconds deadlineFor(const RelayRequestSettings &settings, qint64 uploadBytes);

} // namespace relay

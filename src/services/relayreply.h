#pragma once

#include "services/requestbody.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>

class RelayTransport;

namespace relay {

// Which HTTP statuses a service takes as an answer.
enum class StatusRule { any, exactly200, success2xx };

// How one request ended, as its service's handler sees it.
struct ReplyOutcome {
    enum class Kind {
        accepted, // an HTTP reply whose status the rule accepts; body holds it whole
        refused,  // an HTTP reply whose status the rule refuses
        failed,   // no complete reply: transport failure, timeout, truncated or too large
    };
    Kind kind = Kind::failed;
    int status = 0;        // the HTTP status, 0 when none arrived
    QByteArray body;       // accepted: the whole body; refused: as much as arrived
    QString description;   // only for failed: one line for the console
    bool timedOut = false; // only for failed: the transfer stayed silent too long
    // The reply's Retry-After, in seconds from its arrival; -1 when it sent none (or one that
    // does not parse).
    int retryAfterSeconds = -1;
};

// A Retry-After value, either delay-seconds or an HTTP date (taken relative to now), in seconds
// (a date already past gives 0); -1 when it is neither.
int parseRetryAfter(const QByteArray &value, const QDateTime &now);

struct ReplyPolicy {
    StatusRule statusRule = StatusRule::any;
    // The reply body is counted as it arrives, whatever its framing, and the request is
    // aborted as soon as it passes this many bytes. 0: no bound.
    qint64 maxBodyBytes = 0;
    // From the start of the request to the last byte of the reply, however steadily bytes
    // trickle in. 0: none (the idle transfer timeout still applies).
    std::chrono::milliseconds deadline{0};
};

// The client's in-flight requests. Destroying it aborts them without calling their handlers,
// so a client that goes away never hears from its requests again.
class Cancellables {
public:
    Cancellables() = default;
    Cancellables(const Cancellables &) = delete;
    Cancellables &operator=(const Cancellables &) = delete;
    ~Cancellables();

    int count() const { return static_cast<int>(m_ids.size()); }

private:
    friend void send(RelayTransport &, const QByteArray &, const QNetworkRequest &, RequestBody,
                     const ReplyPolicy &, Cancellables &, std::function<void(ReplyOutcome)>);
    QPointer<RelayTransport> m_transport;
    QSet<quint64> m_ids;
};

// Posts body to the relay through the transport's network thread and calls handler exactly
// once, on the main thread, with the outcome, unless cancellables is destroyed first. Every
// relay request of the app goes through here: the status rule, the size bound, the deadline
// and the reply's deletion live in this one place. Qt adds no Content-Type of its own.
void post(RelayTransport &transport, const QNetworkRequest &request, RequestBody body,
          const ReplyPolicy &policy, Cancellables &cancellables,
          std::function<void(ReplyOutcome)> handler);
// The same for a GET, which sends no body.
void get(RelayTransport &transport, const QNetworkRequest &request, const ReplyPolicy &policy,
         Cancellables &cancellables, std::function<void(ReplyOutcome)> handler);
// Either, by verb. Defined with the transport (relaytransport.cpp), as is ~Cancellables().
void send(RelayTransport &transport, const QByteArray &verb, const QNetworkRequest &request,
          RequestBody body, const ReplyPolicy &policy, Cancellables &cancellables,
          std::function<void(ReplyOutcome)> handler);

} // namespace relay

#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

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
};

struct ReplyPolicy {
    StatusRule statusRule = StatusRule::any;
    qint64 maxBodyBytes = 0;
};

// The client's in-flight replies. Destroying it aborts them without calling their handlers,
// so a client that goes away never hears from its requests again.
class Cancellables : public QObject {
public:
    Cancellables() = default;
    ~Cancellables() override;

    int count() const { return static_cast<int>(m_replies.size()); }

private:
    friend void post(QNetworkAccessManager &, const QNetworkRequest &, const QByteArray &,
                     const ReplyPolicy &, Cancellables &, std::function<void(ReplyOutcome)>);
    QSet<QNetworkReply *> m_replies;
};

// Posts body to the relay and calls handler exactly once, on the main thread, with the
// outcome, unless cancellables is destroyed first. Every relay reply of the app goes through
// here: the status rule, the size bound and the reply's deletion live in this one place.
// The body is sent with sendCustomRequest so that Qt adds no Content-Type of its own.
void post(QNetworkAccessManager &network, const QNetworkRequest &request, const QByteArray &body,
          const ReplyPolicy &policy, Cancellables &cancellables,
          std::function<void(ReplyOutcome)> handler);

} // namespace relay

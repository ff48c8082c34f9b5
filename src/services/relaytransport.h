#pragma once

#include "services/relayreply.h"
#include "services/requestbody.h"

#include <QHash>
#include <QNetworkRequest>
#include <QObject>
#include <QThread>
#include <functional>

namespace relay {
class NetworkWorker;
}

// The app's way to the relay: every request is an HttpExchange on a thread of its own, so that
// sending a recording (read from its file as it goes) and reading the replies cost the main
// thread nothing but the start of each request and the delivery of its outcome.
// Everything here is called on the thread that created the transport (the main thread), and
// every outcome is delivered there.
class RelayTransport : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(relay::ReplyOutcome)>;

    explicit RelayTransport(QObject *parent = nullptr);
    // Aborts whatever is in flight without calling its handlers and stops the network thread.
    ~RelayTransport() override;

    // Starts the request on the network thread and returns its id at once. The handler runs
    // exactly once, on a later turn of this object's thread, unless the id is cancelled first.
    quint64 start(const QNetworkRequest &request, relay::RequestBody body,
                  const relay::ReplyPolicy &policy, Handler handler);
    // The same with another verb (GET sends no body).
    quint64 start(const QByteArray &verb, const QNetworkRequest &request, relay::RequestBody body,
                  const relay::ReplyPolicy &policy, Handler handler);
    // Aborts the request; its handler is never called.
    void cancel(quint64 id);

    int inFlight() const { return int(m_handlers.size()); }
    const QThread *networkThread() const { return &m_thread; }

signals:
    // Right before the request's handler runs: the request as it was sent.
    void finished(const QNetworkRequest &request);

private:
    friend class relay::NetworkWorker;
    void deliver(quint64 id, const QNetworkRequest &sent, relay::ReplyOutcome outcome);

    QThread m_thread;
    relay::NetworkWorker *m_worker = nullptr; // lives on m_thread
    QHash<quint64, Handler> m_handlers;
    quint64 m_lastId = 0;
};

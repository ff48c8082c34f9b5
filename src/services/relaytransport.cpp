#include "services/relaytransport.h"

#include "services/httpexchange.h"

#include <memory>

namespace relay {

// Lives on the transport's thread: owns one HttpExchange per request in flight, and posts each
// outcome back to the transport.
class NetworkWorker : public QObject {
public:
    explicit NetworkWorker(RelayTransport *transport) : m_transport(transport) {}

    void start(quint64 id, const QByteArray &verb, const QNetworkRequest &request,
               const RequestBody &body, const ReplyPolicy &policy)
    {
        auto *exchange = new HttpExchange(verb, request, body, policy,
                                          [this, id, request](ReplyOutcome outcome) {
                                              if (HttpExchange *done = m_exchanges.take(id))
                                                  done->deleteLater();
                                              post(id, request, std::move(outcome));
                                          });
        m_exchanges.insert(id, exchange);
        exchange->start();
    }

    void cancel(quint64 id)
    {
        if (HttpExchange *exchange = m_exchanges.take(id)) {
            exchange->cancel();
            exchange->deleteLater();
        }
    }

    void stop()
    {
        for (HttpExchange *exchange : std::as_const(m_exchanges)) {
            exchange->cancel();
            delete exchange;
        }
        m_exchanges.clear();
    }

private:
    void post(quint64 id, const QNetworkRequest &sent, ReplyOutcome outcome)
    {
        // The transport outlives this thread: it stops the thread before it goes away, and
        // Qt drops what is still queued for it then.
        RelayTransport *transport = m_transport;
        QMetaObject::invokeMethod(
            transport,
            [transport, id, sent, outcome = std::move(outcome)]() mutable {
                transport->deliver(id, sent, std::move(outcome));
            },
            Qt::QueuedConnection);
    }

    RelayTransport *m_transport;
    QHash<quint64, HttpExchange *> m_exchanges;
};

} // namespace relay

RelayTransport::RelayTransport(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("relay network"));
    m_worker = new relay::NetworkWorker(this);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

RelayTransport::~RelayTransport()
{
    m_handlers.clear();
    relay::NetworkWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->stop(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete worker; // its thread has ended: nothing of it runs any more
}

quint64 RelayTransport::start(const QNetworkRequest &request, relay::RequestBody body,
                              const relay::ReplyPolicy &policy, Handler handler)
{
    return start(QByteArrayLiteral("POST"), request, std::move(body), policy, std::move(handler));
}

quint64 RelayTransport::start(const QByteArray &verb, const QNetworkRequest &request,
                              relay::RequestBody body, const relay::ReplyPolicy &policy,
                              Handler handler)
{
    const quint64 id = ++m_lastId;
    m_handlers.insert(id, std::move(handler));
    relay::NetworkWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, id, verb, request, body = std::move(body), policy] {
            worker->start(id, verb, request, body, policy);
        },
        Qt::QueuedConnection);
    return id;
}

void RelayTransport::cancel(quint64 id)
{
    if (!m_handlers.remove(id))
        return;
    relay::NetworkWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, id] { worker->cancel(id); }, Qt::QueuedConnection);
}

void RelayTransport::deliver(quint64 id, const QNetworkRequest &sent, relay::ReplyOutcome outcome)
{
    Handler handler = m_handlers.take(id);
    if (!handler)
        return; // cancelled while its outcome was on its way
    emit finished(sent);
    handler(std::move(outcome));
}

// The side of relayreply.h that needs the transport whole.
namespace relay {

Cancellables::~Cancellables()
{
    if (!m_transport)
        return;
    for (const quint64 id : std::as_const(m_ids))
        m_transport->cancel(id);
}

void send(RelayTransport &transport, const QByteArray &verb, const QNetworkRequest &request,
          RequestBody body, const ReplyPolicy &policy, Cancellables &cancellables,
          std::function<void(ReplyOutcome)> handler)
{
    // Handlers always run on a later turn, so the id is known before any can run.
    auto id = std::make_shared<quint64>(0);
    *id = transport.start(verb, request, std::move(body), policy,
                          [id, &cancellables, handler = std::move(handler)](ReplyOutcome outcome) {
                              cancellables.m_ids.remove(*id);
                              if (handler)
                                  handler(std::move(outcome));
                          });
    cancellables.m_transport = &transport;
    cancellables.m_ids.insert(*id);
}

} // namespace relay

#include "services/relaytransport.h"

#include "services/replyreader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace relay {

// Lives on the transport's thread: owns the QNetworkAccessManager and one ReplyReader per
// request in flight, and posts each outcome back to the transport.
class NetworkWorker : public QObject {
public:
    explicit NetworkWorker(RelayTransport *transport) : m_transport(transport) {}

    void start(quint64 id, const QByteArray &verb, QNetworkRequest request, const RequestBody &body,
               const ReplyPolicy &policy)
    {
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        QNetworkReply *reply = nullptr;
        if (verb == "GET") {
            reply = m_network->get(request);
        } else if (body.isStreamed()) {
            auto *device = new ConcatenatedFileDevice(body);
            if (!device->open(QIODevice::ReadOnly)) {
                ReplyOutcome outcome;
                outcome.description = device->errorString();
                delete device;
                post(id, request, std::move(outcome));
                return;
            }
            request.setHeader(QNetworkRequest::ContentLengthHeader, device->size());
            reply = m_network->sendCustomRequest(request, verb, device);
            device->setParent(reply);
        } else {
            reply = m_network->sendCustomRequest(request, verb, body.bytes);
        }
        const QNetworkRequest sent = reply->request();
        auto *reader = new ReplyReader(reply, policy, [this, id, sent](ReplyOutcome outcome) {
            if (ReplyReader *done = m_readers.take(id))
                done->deleteLater();
            post(id, sent, std::move(outcome));
        });
        m_readers.insert(id, reader);
    }

    void cancel(quint64 id)
    {
        if (ReplyReader *reader = m_readers.take(id)) {
            reader->cancel();
            reader->deleteLater();
        }
    }

    void stop()
    {
        for (ReplyReader *reader : std::as_const(m_readers)) {
            reader->cancel();
            delete reader;
        }
        m_readers.clear();
        delete m_network;
        m_network = nullptr;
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
    QNetworkAccessManager *m_network = nullptr;
    QHash<quint64, ReplyReader *> m_readers;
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

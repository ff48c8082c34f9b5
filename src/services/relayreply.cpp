#include "services/relayreply.h"

#include "services/relaytransport.h"

#include <memory>

namespace relay {

Cancellables::~Cancellables()
{
    if (!m_transport)
        return;
    for (const quint64 id : std::as_const(m_ids))
        m_transport->cancel(id);
}

void post(RelayTransport &transport, const QNetworkRequest &request, RequestBody body,
          const ReplyPolicy &policy, Cancellables &cancellables,
          std::function<void(ReplyOutcome)> handler)
{
    send(transport, QByteArrayLiteral("POST"), request, std::move(body), policy, cancellables,
         std::move(handler));
}

void get(RelayTransport &transport, const QNetworkRequest &request, const ReplyPolicy &policy,
         Cancellables &cancellables, std::function<void(ReplyOutcome)> handler)
{
    send(transport, QByteArrayLiteral("GET"), request, {}, policy, cancellables,
         std::move(handler));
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

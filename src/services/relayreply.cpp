#include "services/relayreply.h"

// send() and ~Cancellables() reach into the transport and live with it (relaytransport.cpp), so
// that the transport may use these types without the two files including each other.

namespace relay {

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

} // namespace relay

#pragma once

#include "services/relayconventions.h"
#include "support/fakerelay.h"

#include <QElapsedTimer>
#include <QTest>

// Settings that point the clients at a fake relay.
inline RelayRequestSettings
settingsFor(const FakeRelay &relay,
            std::chrono::milliseconds transferTimeout = relay::defaultTransferTimeout)
{
    return RelayRequestSettings{relay.url().toString(), transferTimeout};
}

// Lets queued work and late replies run, so that a second call of a handler would be seen.
inline void settle(int milliseconds = 100)
{
    QTest::qWait(milliseconds);
}

#include "core/pendingretrier.h"

#include "core/pendingrecordings.h"
#include "core/relaystatus.h"
#include "platform/scheduler.h"

#include <algorithm>

PendingRetrier::PendingRetrier(PendingRecordings &pending, RelayStatus &relay,
                               const Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_pending(pending), m_relay(relay), m_scheduler(scheduler)
{
    connect(&pending, &PendingRecordings::countChanged, this, [this] { schedule(m_pause); });
    schedule(0);
}

void PendingRetrier::retryEnded(const QString &, bool becameNote)
{
    if (becameNote) {
        m_pause = firstPauseSeconds;
        schedule(0); // the relay answers: the next one at once
    } else {
        m_pause = std::min(m_pause * 2, longestPauseSeconds);
        schedule(m_pause);
    }
}

void PendingRetrier::relayBusy(int retryAfterSeconds)
{
    m_holdOff = std::max(m_holdOff, std::min(double(retryAfterSeconds), longestHoldOffSeconds));
    // A step already planned for sooner waits for the relay too.
    if (m_timer) {
        delete m_timer;
        schedule(m_pause);
    }
}

QString PendingRetrier::nextNetworkItem() const
{
    for (const PendingRecording &item : m_pending.items())
        if (failures::isNetwork(item.reason) && !m_pending.isRetrying(item.id))
            return item.id;
    return {};
}

void PendingRetrier::schedule(double seconds)
{
    if (m_timer || m_probing || nextNetworkItem().isEmpty())
        return;
    // The timer lets go of its place as it fires: it is deleted only later, and a probe that
    // fails before then must be able to plan the next one (it was refused as already planned,
    // and the retries stopped for good).
    m_timer = m_scheduler.after(std::max(seconds, m_holdOff), this, [this] {
        m_timer.clear();
        probe();
    });
    m_holdOff = 0;
}

void PendingRetrier::probe()
{
    if (m_pending.retryingCount() > 0 || nextNetworkItem().isEmpty())
        return; // a retry ending schedules the next step
    m_probing = true;
    m_relay.probe([self = QPointer<PendingRetrier>(this)](bool reachable) {
        if (!self)
            return;
        self->m_probing = false;
        if (!reachable) {
            self->m_pause = std::min(self->m_pause * 2, longestPauseSeconds);
            self->schedule(self->m_pause);
            return;
        }
        const QString id = self->nextNetworkItem();
        if (!id.isEmpty() && self->m_pending.retryingCount() == 0)
            emit self->retryWanted(id);
    });
}

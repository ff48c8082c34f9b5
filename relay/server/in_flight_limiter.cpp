/*
 * Counts requests in flight without a lock: tryEnter raises the count only while it is below the
 * limit, retrying its compare-exchange against the latest count, and leave lowers it.
 */
#include "server/in_flight_limiter.h"

namespace relay {

bool InFlightLimiter::tryEnter()
{
    std::size_t now = current_.load(std::memory_order_relaxed);
    do {
        if (now >= limit_)
            return false;
    } while (!current_.compare_exchange_weak(now, now + 1, std::memory_order_acq_rel));
    return true;
}

void InFlightLimiter::leave()
{
    current_.fetch_sub(1, std::memory_order_acq_rel);
}

} // namespace relay

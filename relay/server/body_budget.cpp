/*
 * Reserves body memory without a lock, retrying the compare-exchange until the new total fits
 * under the limit.
 */
#include "server/body_budget.h"

namespace relay {

bool BodyBudget::tryReserve(std::size_t bytes)
{
    std::size_t used = used_.load();
    do {
        // Testing bytes against limit_ first keeps limit_ - bytes from wrapping.
        if (bytes > limit_ || used > limit_ - bytes)
            return false;
    } while (!used_.compare_exchange_weak(used, used + bytes));
    return true;
}

} // namespace relay

/*
 * Counts taken descriptors against a capacity that can change at run time, using atomics and no
 * lock.
 */
#include "server/descriptor_budget.h"

namespace relay {

bool DescriptorBudget::tryTake(std::size_t n)
{
    const std::size_t capacity = capacity_.load();
    std::size_t used = used_.load();
    do {
        // used can exceed capacity after setCapacity lowers it; then nothing more is taken until
        // enough descriptors are given back.
        if (used > capacity || capacity - used < n)
            return false;
    } while (!used_.compare_exchange_weak(used, used + n));
    return true;
}

void DescriptorBudget::give(std::size_t n)
{
    used_.fetch_sub(n);
}

std::size_t DescriptorBudget::available() const
{
    const std::size_t capacity = capacity_.load(), used = used_.load();
    return used >= capacity ? 0 : capacity - used;
}

} // namespace relay

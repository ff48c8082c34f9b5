/*
 * Counts, per client address, the slots held at once under one mutex. An address leaves the map
 * when its count drops to zero, and a limit of 0 skips all counting.
 */
#include "server/address_slots.h"

namespace relay {

bool AddressSlots::tryEnter(const std::string &address)
{
    if (limit_ == 0)
        return true;
    std::lock_guard lock(mutex_);
    std::size_t &n = held_[address];
    if (n >= limit_)
        return false;
    ++n;
    return true;
}

void AddressSlots::leave(const std::string &address)
{
    if (limit_ == 0)
        return;
    std::lock_guard lock(mutex_);
    auto it = held_.find(address);
    if (it != held_.end() && --it->second == 0)
        held_.erase(it);
}

std::size_t AddressSlots::held(const std::string &address)
{
    std::lock_guard lock(mutex_);
    auto it = held_.find(address);
    return it == held_.end() ? 0 : it->second;
}

} // namespace relay

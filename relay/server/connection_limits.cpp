/*
 * Counts open connections, in total and per address, under one mutex. tryOpen checks the total
 * first and then raises both counts together, and close lowers both, dropping an address whose
 * count reaches zero.
 */
#include "server/connection_limits.h"

namespace relay {

ConnectionLimits::ConnectionLimits(std::size_t total, std::size_t perAddress)
    : total_(total), perAddress_(perAddress)
{}

bool ConnectionLimits::tryOpen(const std::string &address)
{
    std::lock_guard lock(mutex_);
    if (open_ >= total_)
        return false;
    std::size_t &mine = perAddressOpen_[address];
    if (mine >= perAddress_)
        return false;
    ++mine;
    ++open_;
    return true;
}

void ConnectionLimits::close(const std::string &address)
{
    std::lock_guard lock(mutex_);
    auto it = perAddressOpen_.find(address);
    // A close for an address with no count changes nothing, so the total is not lowered.
    if (it == perAddressOpen_.end())
        return;
    if (--it->second == 0)
        perAddressOpen_.erase(it);
    --open_;
}

std::size_t ConnectionLimits::open()
{
    std::lock_guard lock(mutex_);
    return open_;
}

} // namespace relay

#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace relay {

// Open client connections, in all and per client address. A connection over either cap is closed
// as soon as it is accepted, so one address holding many slow connections cannot take every slot.
class ConnectionLimits {
public:
    ConnectionLimits(std::size_t total, std::size_t perAddress);

    bool tryOpen(const std::string &address);
    void close(const std::string &address);
    std::size_t open();

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> perAddressOpen_;
    std::size_t open_ = 0;
    std::size_t total_;
    std::size_t perAddress_;
};

} // namespace relay

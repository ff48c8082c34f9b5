#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace relay {

// Caps the requests of one service that one client address has at once, from admission to the
// reply (the upload included), so one address cannot take a service's whole capacity. A limit
// of 0 means no cap.
class AddressSlots {
public:
    explicit AddressSlots(std::size_t perAddress) : limit_(perAddress) {}

    bool tryEnter(const std::string &address);
    void leave(const std::string &address);
    std::size_t held(const std::string &address);

    class Slot {
    public:
        Slot(AddressSlots &slots, std::string address)
            : slots_(&slots), address_(std::move(address)), held_(slots.tryEnter(address_))
        {}
        ~Slot()
        {
            if (held_)
                slots_->leave(address_);
        }
        Slot(const Slot &) = delete;
        Slot &operator=(const Slot &) = delete;
        bool held() const { return held_; }

    private:
        AddressSlots *slots_;
        std::string address_;
        bool held_;
    };

private:
    std::size_t limit_;
    std::mutex mutex_;
    std::map<std::string, std::size_t> held_; // addresses holding at least one slot
};

} // namespace relay

#pragma once

#include <atomic>
#include <cstddef>

namespace relay {

// Caps the requests of one service being worked on at once. Requests over the cap are turned
// away at once rather than queued, so a slow upstream cannot pile up work and memory.
class InFlightLimiter {
public:
    explicit InFlightLimiter(std::size_t limit) : limit_(limit) {}

    bool tryEnter();
    void leave();
    std::size_t current() const { return current_.load(std::memory_order_relaxed); }
    std::size_t limit() const { return limit_; }

    class Slot {
    public:
        explicit Slot(InFlightLimiter &l) : limiter_(&l), held_(l.tryEnter()) {}
        ~Slot()
        {
            if (held_)
                limiter_->leave();
        }
        Slot(const Slot &) = delete;
        Slot &operator=(const Slot &) = delete;
        bool held() const { return held_; }

    private:
        InFlightLimiter *limiter_;
        bool held_;
    };

private:
    std::size_t limit_;
    std::atomic<std::size_t> current_{0};
};

} // namespace relay

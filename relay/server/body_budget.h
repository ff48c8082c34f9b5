#pragma once

#include <atomic>
#include <cstddef>

namespace relay {

// The memory all request bodies being read or worked on may hold at once. A request reserves its
// declared size (or its service's limit when the size is not declared) before its body is read;
// when the budget is spent the request is turned away with 503 instead of growing the process.
class BodyBudget {
public:
    explicit BodyBudget(std::size_t bytes) : limit_(bytes) {}

    bool tryReserve(std::size_t bytes);
    void release(std::size_t bytes) { used_.fetch_sub(bytes); }
    std::size_t used() const { return used_.load(); }

    class Reservation {
    public:
        Reservation() = default;
        Reservation(BodyBudget &budget, std::size_t bytes)
            : budget_(budget.tryReserve(bytes) ? &budget : nullptr), bytes_(bytes)
        {}
        ~Reservation()
        {
            if (budget_)
                budget_->release(bytes_);
        }
        Reservation(const Reservation &) = delete;
        Reservation &operator=(const Reservation &) = delete;
        bool held() const { return budget_ != nullptr; }

    private:
        BodyBudget *budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

private:
    std::size_t limit_;
    std::atomic<std::size_t> used_{0};
};

} // namespace relay

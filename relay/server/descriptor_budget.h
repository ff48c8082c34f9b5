#pragma once

#include <atomic>
#include <cstddef>
#include <limits>

namespace relay {

// The file descriptors the relay may still open for connections, counted before each one is
// opened so that the process never runs into its limit on open files: a client connection is
// taken (with the descriptor of the upstream or Redis connection it may open while it is served)
// only when its descriptors are free, and an idle kept-alive connection only holds one while the
// budget has it to spare. Running out of descriptors mid-request would turn a request the relay
// accepted into a failure (an upstream that "could not be reached").
class DescriptorBudget {
public:
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    explicit DescriptorBudget(std::size_t capacity = kUnlimited) : capacity_(capacity) {}

    void setCapacity(std::size_t capacity) { capacity_.store(capacity); }
    std::size_t capacity() const { return capacity_.load(); }

    // Takes `n` descriptors when that many are free; nothing otherwise.
    bool tryTake(std::size_t n);
    void give(std::size_t n);

    std::size_t used() const { return used_.load(std::memory_order_relaxed); }
    std::size_t available() const;

private:
    std::atomic<std::size_t> capacity_;
    std::atomic<std::size_t> used_{0};
};

} // namespace relay

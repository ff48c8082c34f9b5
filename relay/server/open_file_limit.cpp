#include "server/open_file_limit.h"

#include "relay_config.h"
#include "server/descriptor_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace relay {

namespace {

// Kept free of connections: a name lookup's socket, a log file reopened, a model file read.
constexpr std::size_t kSpareDescriptors = 32;

std::size_t descriptorsOpen()
{
    std::error_code ec;
    std::size_t open = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end;
         it.increment(ec))
        ++open;
    // The listing's own descriptor was among them.
    return open > 0 ? open - 1 : 0;
}

} // namespace

std::uint64_t openFilesNeeded(const RelayConfig &config)
{
    return 2 * std::uint64_t(config.maxConnections) + 64;
}

std::string raiseOpenFileLimit(const RelayConfig &config)
{
    const std::uint64_t needed = openFilesNeeded(config);
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return {};
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < limit.rlim_max) {
        rlimit raised{limit.rlim_max, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0) {
            // An unlimited hard limit is not accepted as the soft one (the kernel's own cap
            // applies): take what the connections need.
            raised.rlim_cur = std::max<rlim_t>(limit.rlim_cur, rlim_t(needed));
            if (setrlimit(RLIMIT_NOFILE, &raised) != 0)
                raised = limit;
        }
        limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed)
        return {};
    return "at most " + std::to_string(limit.rlim_cur) + " open files (hard limit " +
           std::to_string(limit.rlim_max) + "), fewer than the " + std::to_string(needed) +
           " that --max-connections " + std::to_string(config.maxConnections) +
           " needs: new connections will wait at accept while the open files are in use. Raise "
           "the limit (LimitNOFILE= in a systemd unit, ulimit -Hn in a shell) or lower "
           "--max-connections.";
}

std::size_t descriptorsLeftForConnections()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return DescriptorBudget::kUnlimited;
    const std::size_t taken = descriptorsOpen() + kSpareDescriptors;
    return limit.rlim_cur > taken ? std::size_t(limit.rlim_cur) - taken : 0;
}

} // namespace relay

#include "server/open_file_limit.h"

#include "relay_config.h"

#include <sys/resource.h>

#include <algorithm>

namespace relay {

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
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY
                              ? rlim_t(needed)
                              : std::min<rlim_t>(limit.rlim_max, rlim_t(needed));
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed)
        return {};
    return "at most " + std::to_string(limit.rlim_cur) + " open files (hard limit " +
           std::to_string(limit.rlim_max) + "), fewer than the " + std::to_string(needed) +
           " that --max-connections " + std::to_string(config.maxConnections) +
           " needs: connections beyond that will be refused. Raise the limit (LimitNOFILE= in a "
           "systemd unit, ulimit -Hn in a shell) or lower --max-connections.";
}

} // namespace relay

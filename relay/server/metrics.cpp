/*
 * Keeps request counts, latency histograms and rejection counts under one mutex and renders them
 * as Prometheus text on demand.
 */
#include "server/metrics.h"

#include <sstream>

namespace relay {

void Metrics::recordRequest(const std::string &service, int status, double seconds)
{
    std::lock_guard lock(mutex_);
    ++requests_[{service, status}];
    Histogram &h = latency_[service];
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
        if (seconds <= kBuckets[i])
            ++h.buckets[i];
    }
    ++h.count;
    h.sum += seconds;
}

void Metrics::recordRejection(const std::string &reason)
{
    std::lock_guard lock(mutex_);
    ++rejections_[reason];
}

// Holds the mutex for the whole render so every series comes from one moment; in-flight values are
// whatever the caller read.
std::string Metrics::render(const std::vector<std::pair<std::string, std::size_t>> &inFlight) const
{
    std::ostringstream out;
    std::lock_guard lock(mutex_);
    out << "# HELP talvio_relay_requests_total Requests answered, by service and HTTP status.\n"
           "# TYPE talvio_relay_requests_total counter\n";
    for (const auto &[key, n] : requests_)
        out << "talvio_relay_requests_total{service=\"" << key.first << "\",status=\"" << key.second
            << "\"} " << n << "\n";

    out << "# HELP talvio_relay_request_duration_seconds Time from request to reply.\n"
           "# TYPE talvio_relay_request_duration_seconds histogram\n";
    for (const auto &[service, h] : latency_) {
        for (std::size_t i = 0; i < kBuckets.size(); ++i)
            out << "talvio_relay_request_duration_seconds_bucket{service=\"" << service
                << "\",le=\"" << kBuckets[i] << "\"} " << h.buckets[i] << "\n";
        out << "talvio_relay_request_duration_seconds_bucket{service=\"" << service
            << "\",le=\"+Inf\"} " << h.count << "\n";
        out << "talvio_relay_request_duration_seconds_sum{service=\"" << service << "\"} " << h.sum
            << "\n";
        out << "talvio_relay_request_duration_seconds_count{service=\"" << service << "\"} "
            << h.count << "\n";
    }

    out << "# HELP talvio_relay_in_flight Requests being worked on now, by service.\n"
           "# TYPE talvio_relay_in_flight gauge\n";
    for (const auto &[service, n] : inFlight)
        out << "talvio_relay_in_flight{service=\"" << service << "\"} " << n << "\n";

    out << "# HELP talvio_relay_rejections_total Requests turned away, by reason.\n"
           "# TYPE talvio_relay_rejections_total counter\n";
    // A copy, so emplace adds a zero only for reasons not yet counted and never overwrites a
    // count. Reasons outside the list still appear, all in the map's name order.
    std::map<std::string, std::uint64_t> shown(rejections_);
    for (const char *reason : kRejectionReasons)
        shown.emplace(reason, 0);
    for (const auto &[reason, n] : shown)
        out << "talvio_relay_rejections_total{reason=\"" << reason << "\"} " << n << "\n";
    return out.str();
}

} // namespace relay

/*
 * Writes one access line per request. The constructor picks the destination once; format builds
 * the line from a UTC timestamp, the client-chosen fields (each cut to a fixed length and made
 * printable), the numbers and any rejection reason; write appends it and flushes it under the
 * mutex, so lines from concurrent requests do not mix.
 */
#include "server/access_log.h"

#include <chrono>
#include <ctime>

namespace relay {

namespace {

// Paths are chosen by the client: keep them short and printable so a line stays one line.
std::string printable(const std::string &s, std::size_t maxLength)
{
    std::string out;
    for (char c : s.substr(0, maxLength)) {
        const auto u = static_cast<unsigned char>(c);
        // Spaces, control bytes and bytes above 0x7e become '?', so a path holding a newline
        // cannot start a second line; an empty field prints as "-".
        out += (u < 0x21 || u > 0x7e) ? '?' : c;
    }
    return out.empty() ? "-" : out;
}

std::string timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    // These are the milliseconds past the whole second: 1234 ms since the epoch gives 234, printed
    // as ".234".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(millis));
    return buf;
}

} // namespace

AccessLog::AccessLog(const std::string &destination)
{
    if (destination == "off") {
        off_ = true;
    } else if (destination == "-") {
        file_ = stderr;
    } else {
        file_ = std::fopen(destination.c_str(), "a");
        // When fopen fails, file_ stays null, so isOpen reports false and write drops every
        // record.
        ownsFile_ = file_ != nullptr;
    }
}

AccessLog::~AccessLog()
{
    if (ownsFile_)
        std::fclose(file_);
}

std::string AccessLog::format(const AccessRecord &r)
{
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, " status=%d in=%zu out=%zu ms=%.1f", r.status, r.bytesIn,
                  r.bytesOut, r.seconds * 1000.0);
    std::string line = timestamp() + " " + printable(r.client, 64) + " " + printable(r.method, 16) +
                       " " + printable(r.path, 128) + " service=" + printable(r.service, 32) +
                       numbers;
    if (!r.rejection.empty())
        line += " rejected=" + r.rejection;
    line += "\n";
    return line;
}

void AccessLog::write(const AccessRecord &record)
{
    if (off_ || !file_)
        return;
    const std::string line = format(record);
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

} // namespace relay

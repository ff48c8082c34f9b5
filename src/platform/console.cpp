/*
 * Prints one line at a time, either to an installed sink or, when none is set, as UTF-8 plus a
 * newline on standard error, flushed at once.
 */
#include "platform/console.h"

#include <cstdio>

namespace console {
namespace {
Sink &currentSink()
{
    // One sink for the whole process, constructed empty on first use.
    static Sink sink;
    return sink;
}
} // namespace

void print(const QString &line)
{
    if (const Sink &sink = currentSink()) {
        sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

Sink setSink(Sink sink)
{
    // Moved out first, so the caller gets back exactly the sink that was installed.
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace console

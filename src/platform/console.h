#pragma once

#include <QString>
#include <functional>

// The app's console: one line per call, on standard error, so that headless commands keep
// standard output for their results. Tests replace the sink to read what was printed.
namespace console {

using Sink = std::function<void(const QString &line)>;

void print(const QString &line);

// Installs a sink and returns the previous one (an empty sink restores standard error).
Sink setSink(Sink sink);

} // namespace console

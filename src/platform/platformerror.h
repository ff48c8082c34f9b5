#pragma once

#include <QString>

// An error reported by a platform service, passed to callers unchanged.
struct PlatformError {
    QString domain;
    int code = 0;
    QString localizedDescription;

    bool operator==(const PlatformError &) const = default;
};

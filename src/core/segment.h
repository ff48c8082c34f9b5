#pragma once

#include <QList>
#include <QString>

// One stretch of speech in a recording: its text and where it lies, in seconds from the start.
struct Segment {
    double start = 0;
    double end = 0;
    QString text;

    bool operator==(const Segment &) const = default;
};

using Segments = QList<Segment>;

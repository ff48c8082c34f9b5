#pragma once

#include "core/segment.h"

#include <QByteArray>

// Subtitles from a recording's segments. Each segment becomes one or more cues: a segment longer
// than maxCueSeconds or maxCueCharacters is split at word boundaries into parts of about equal
// length, its time shared out by character count. Cues never overlap: where a segment starts
// before the previous one ends, the earlier cue ends where the later starts. Segments without
// text give no cue.
namespace subtitles {

constexpr double maxCueSeconds = 7.0;
constexpr int maxCueCharacters = 84;

Segments cues(const Segments &segments);

// SubRip: numbered cues, "00:00:01,200 --> 00:00:04,850", the text, a blank line.
QByteArray srt(const Segments &segments);
// WebVTT: the "WEBVTT" header, then cues with "00:00:01.200 --> 00:00:04.850" (text escaped).
QByteArray vtt(const Segments &segments);

} // namespace subtitles

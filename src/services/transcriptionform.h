#pragma once

#include "audio/language.h"

#include <QByteArray>
#include <optional>

// The multipart form the relay's speech-recognition service takes: a "model" part
// ("whisper-1"), an optional "language" part (the two-letter code) and a "file" part holding
// the recording under the fixed name "audio.m4a" and type "audio/x-m4a", whatever the
// recording's real format (the provider sniffs the audio itself).
namespace transcriptionform {

// "Boundary-" followed by a fresh upper-case UUID: a new one for every request.
QByteArray newBoundary();

QByteArray contentType(const QByteArray &boundary);

// Everything before the recording's bytes: the "model" part, the "language" part when one is
// given, and the "file" part's headers.
QByteArray head(const QByteArray &boundary, std::optional<Language> language);
// Everything after the recording's bytes: the line end and the closing delimiter.
QByteArray tail(const QByteArray &boundary);

} // namespace transcriptionform

#pragma once

#include "audio/language.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

// The multipart form the relay's speech-recognition service takes: a "model" part
// ("whisper-1"), an optional "language" part (the two-letter code) and a "file" part holding
// the recording under the fixed name "audio.m4a" and type "audio/x-m4a", whatever the
// recording's real format (the provider sniffs the audio itself).
namespace transcriptionform {

// "Boundary-" followed by a fresh upper-case UUID: a new one for every request.
QByteArray newBoundary();

QByteArray contentType(const QByteArray &boundary);

// The whole form, with the audio read from `audio` (open for reading) straight into its place
// in the body, so that the recording is held in memory once. nullopt with *error set when the
// audio cannot be read.
std::optional<QByteArray> build(const QByteArray &boundary, std::optional<Language> language,
                                QIODevice &audio, QString *error);

} // namespace transcriptionform

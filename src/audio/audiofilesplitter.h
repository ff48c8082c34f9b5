#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// An audio or video file turned into recordings: decoded block by block into the recording
// format and cut at quiet moments into pieces of at most three minutes, each written as its
// own WAV file. Memory stays at about one piece whatever the file's length.
// Runs on any thread; nothing here touches Qt objects of another thread.
struct SplitAudioFile {
    QStringList pieces; // in order
    std::vector<qint64> pieceSamples;
    qint64 totalSamples = 0;
    std::optional<QString> error; // one line; set, the pieces are not usable
};

namespace audiofilesplitter {

// Called now and then with the share of the file decoded so far (0..1, an estimate); returning
// false cancels (the result's error is then "cancelled").
using Progress = std::function<bool(double done)>;

// Writes piece-1.wav, piece-2.wav, ... into folder and, when wholeFile is not empty, all the
// converted audio into wholeFile as well (the recording the note keeps).
SplitAudioFile split(const QString &source, const QString &folder, const QString &wholeFile,
                     const Progress &progress = {});

inline const QString cancelled = QStringLiteral("cancelled");

} // namespace audiofilesplitter

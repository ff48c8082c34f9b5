#pragma once

// Audio made by the tests themselves: samples built here, written as WAV, and turned into the
// other formats with the sox, lame and ffmpeg commands.
#include "audio/wavwriter.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <cmath>
#include <vector>

namespace audiofixtures {

constexpr int rate = 16000;

// A sound that never repeats itself exactly (a rising tone with a counter in its low bits), so
// that a doubled or missing stretch shows when pieces are put back together.
inline std::vector<qint16> sound(qint64 samples, qint64 firstIndex = 0)
{
    std::vector<qint16> out(static_cast<size_t>(samples));
    for (qint64 i = 0; i < samples; ++i) {
        const qint64 n = firstIndex + i;
        const double tone = 8000 * std::sin(2 * M_PI * (220 + (n % 32000) / 200.0) * n / rate);
        out[size_t(i)] = qint16((qint64(tone) & ~0xff) | (n & 0xff));
    }
    return out;
}

// Sound with silent stretches: quiet is a list of (start, length) in seconds.
inline std::vector<qint16> soundWithQuiet(double seconds, const QList<QPair<double, double>> &quiet)
{
    std::vector<qint16> out = sound(qint64(seconds * rate));
    for (const auto &[start, length] : quiet) {
        for (qint64 i = qint64(start * rate); i < qint64((start + length) * rate); ++i)
            out[size_t(i)] = qint16((i % 7) - 3); // room hiss, far below the sound
    }
    return out;
}

inline QByteArray bytes(const std::vector<qint16> &samples)
{
    return QByteArray(reinterpret_cast<const char *>(samples.data()),
                      qsizetype(samples.size() * 2));
}

inline bool writeWav(const QString &path, const std::vector<qint16> &samples, WavFormat format = {})
{
    return !WavWriter::writeFile(path, format, bytes(samples));
}

// Runs a tool; false (with its output shown) when it cannot run or fails.
inline bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << "failed:" << process.readAll()
                             << process.errorString();
        return false;
    }
    return true;
}

// Makes `seconds` of a 440 Hz tone in the given format (the file's extension), from a 44.1 kHz
// stereo WAV that sox writes.
inline bool makeFile(const QString &folder, const QString &extension, double seconds, QString *path)
{
    const QString wav = folder + QStringLiteral("/source-%1.wav").arg(extension);
    *path = folder + QStringLiteral("/sample.") + extension;
    if (!run("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth",
                     QString::number(seconds), "sine", "440"}))
        return false;
    if (extension == "wav")
        return QFile::rename(wav, *path);
    if (extension == "mp3")
        return run("lame", {"--quiet", wav, *path});
    if (extension == "mp4" || extension == "mkv") // video with a sound track
        return run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                              QStringLiteral("testsrc=size=64x48:rate=10:duration=%1").arg(seconds),
                              "-i", wav, "-shortest", "-c:a", "aac", *path});
    QStringList codec;
    if (extension == "ogg")
        codec = {"-c:a", "libvorbis"};
    else if (extension == "opus")
        codec = {"-c:a", "libopus"};
    else if (extension == "m4a")
        codec = {"-c:a", "aac"};
    return run("ffmpeg", QStringList{"-v", "error", "-y", "-i", wav} + codec + QStringList{*path});
}

} // namespace audiofixtures

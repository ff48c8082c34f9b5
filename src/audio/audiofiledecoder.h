#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// Decodes any audio or video file FFmpeg reads into the recording format (16 kHz, mono, signed
// 16-bit), a block at a time: memory stays the same whatever the file's length. The first
// audio stream is used; a file without one, or one FFmpeg cannot read, fails to open.
// Not tied to a thread: an import decodes on a worker.
class AudioFileDecoder {
public:
    AudioFileDecoder();
    ~AudioFileDecoder();
    AudioFileDecoder(const AudioFileDecoder &) = delete;
    AudioFileDecoder &operator=(const AudioFileDecoder &) = delete;

    // A one-line reason on failure.
    std::optional<QString> open(const QString &path);
    // Replaces block with the next decoded samples; false at the end of the file or on an
    // error (then error() says which). A damaged packet in the middle is skipped, as players
    // do; a file that ends early simply ends.
    bool read(std::vector<qint16> &block);
    std::optional<QString> error() const { return m_error; }
    // The length the container announces, in seconds; 0 when unknown. Only an estimate (for
    // progress): the decoded samples are what count.
    double announcedSeconds() const;

    static constexpr int sampleRate = 16000;

private:
    struct Streams;
    bool resampleFrame(std::vector<qint16> &block);
    bool drainResampler(std::vector<qint16> &block);

    std::unique_ptr<Streams> m_av;
    std::optional<QString> m_error;
    bool m_inputEnded = false;
    bool m_decoderDrained = false;
    bool m_finished = false;
    int m_failuresInARow = 0;
};

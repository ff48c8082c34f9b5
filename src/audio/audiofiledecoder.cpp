/*
 * Decodes one audio stream with FFmpeg and resamples it to 16 kHz mono signed 16-bit samples,
 * pulled a block at a time. open() builds a Streams set (demuxer, decoder, resampler, packet,
 * frame) and resets the end-of-input flags. read() then pumps packets into the decoder and frames
 * through the resampler until a block has samples. The flags m_inputEnded, m_decoderDrained and
 * m_finished record how far the end-of-file sequence has got: demuxer exhausted, decoder flushed,
 * nothing more to give. Any failure frees the Streams, so later read() calls return false at once.
 */
#include "audio/audiofiledecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QFile>

namespace {

// Turns an FFmpeg error code into its text, for the one-line reasons given through error().
QString describe(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

// Owns the FFmpeg objects of one open file; stream is the index of the chosen audio stream, -1
// until one is found.
struct AudioFileDecoder::Streams {
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int stream = -1;

    // Frees in the reverse order of creation; the FFmpeg free calls accept null pointers, so a set
    // left half-built by a failed open() goes through the same path.
    ~Streams()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

AudioFileDecoder::AudioFileDecoder() = default;
AudioFileDecoder::~AudioFileDecoder() = default;

std::optional<QString> AudioFileDecoder::open(const QString &path)
{
    // FFmpeg's own messages would scatter over standard error; failures are reported here as
    // one line instead.
    av_log_set_level(AV_LOG_QUIET);
    // A fresh set per open(): a decoder can be reopened on another file, and everything from the
    // previous one is freed first.
    m_av = std::make_unique<Streams>();
    m_error.reset();
    m_inputEnded = m_decoderDrained = m_finished = false;
    m_failuresInARow = 0;
    // Every failure drops the Streams, so read() and announcedSeconds() see no open file, and
    // keeps the reason for error().
    auto fail = [this](const QString &reason) {
        m_av.reset();
        m_error = reason;
        return m_error;
    };
    if (!QFile::exists(path))
        return fail(QStringLiteral("no such file"));

    const QByteArray name = QFile::encodeName(path);
    if (avformat_open_input(&m_av->format, name.constData(), nullptr, nullptr) < 0)
        return fail(QStringLiteral("not an audio or video file that can be read"));
    if (avformat_find_stream_info(m_av->format, nullptr) < 0)
        return fail(QStringLiteral("its streams cannot be read"));
    const AVCodec *decoder = nullptr;
    m_av->stream = av_find_best_stream(m_av->format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (m_av->stream < 0 || !decoder)
        return fail(QStringLiteral("it holds no audio that can be decoded"));
    // Other streams are marked discard so the demuxer can skip their packets; read() still checks
    // stream_index before sending.
    for (unsigned i = 0; i < m_av->format->nb_streams; ++i) {
        if (int(i) != m_av->stream)
            m_av->format->streams[i]->discard = AVDISCARD_ALL; // video is never decoded
    }

    m_av->codec = avcodec_alloc_context3(decoder);
    if (!m_av->codec ||
        avcodec_parameters_to_context(m_av->codec, m_av->format->streams[m_av->stream]->codecpar) <
            0 ||
        avcodec_open2(m_av->codec, decoder, nullptr) < 0)
        return fail(QStringLiteral("its audio decoder cannot be opened"));
    // Some files give only a channel count; the default layout for that count gives the resampler
    // an ordered layout to mix from.
    if (m_av->codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&m_av->codec->ch_layout, m_av->codec->ch_layout.nb_channels);

    // Input channels, rate and format are mapped onto one mono S16 channel at sampleRate; a zero
    // channel count or rate means the stream's parameters are unknown and no conversion can be set
    // up.
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (m_av->codec->ch_layout.nb_channels <= 0 || m_av->codec->sample_rate <= 0 ||
        swr_alloc_set_opts2(&m_av->resampler, &mono, AV_SAMPLE_FMT_S16, sampleRate,
                            &m_av->codec->ch_layout, m_av->codec->sample_fmt,
                            m_av->codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(m_av->resampler) < 0)
        return fail(QStringLiteral("its audio cannot be converted"));

    m_av->packet = av_packet_alloc();
    m_av->frame = av_frame_alloc();
    if (!m_av->packet || !m_av->frame)
        return fail(QStringLiteral("out of memory"));
    return std::nullopt;
}

// Prefers the stream's own duration, in its time base (441000 ticks at 1/44100 is 10 s), then the
// container's, in AV_TIME_BASE microseconds (10000000 is 10 s).
double AudioFileDecoder::announcedSeconds() const
{
    if (!m_av || !m_av->format)
        return 0;
    const AVStream *stream = m_av->format->streams[m_av->stream];
    if (stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (m_av->format->duration > 0)
        return double(m_av->format->duration) / AV_TIME_BASE;
    return 0;
}

// Appends one decoded frame: grows block by the resampler's upper bound for this input, converts
// into that space, then trims to the samples actually made. Mono S16 is packed, so one output
// plane of qint16 values is enough. A 1024-sample frame at 48 kHz gives about a third as many,
// near 341, plus whatever the resampler had buffered.
bool AudioFileDecoder::resampleFrame(std::vector<qint16> &block)
{
    const AVFrame *frame = m_av->frame;
    const int room = swr_get_out_samples(m_av->resampler, frame->nb_samples);
    if (room < 0)
        return false;
    const size_t before = block.size();
    block.resize(before + size_t(room));
    auto *out = reinterpret_cast<uint8_t *>(block.data() + before);
    const int made =
        swr_convert(m_av->resampler, &out, room, const_cast<const uint8_t **>(frame->extended_data),
                    frame->nb_samples);
    if (made < 0) {
        block.resize(before);
        return false;
    }
    block.resize(before + size_t(made));
    return true;
}

// Flushes the samples the resampler still holds for its filter delay, by converting with no input;
// used once the decoder has nothing more to give.
bool AudioFileDecoder::drainResampler(std::vector<qint16> &block)
{
    const int room = swr_get_out_samples(m_av->resampler, 0);
    if (room <= 0)
        return true;
    const size_t before = block.size();
    block.resize(before + size_t(room));
    auto *out = reinterpret_cast<uint8_t *>(block.data() + before);
    const int made = swr_convert(m_av->resampler, &out, room, nullptr, 0);
    block.resize(before + size_t(std::max(made, 0)));
    return made >= 0;
}

bool AudioFileDecoder::read(std::vector<qint16> &block)
{
    block.clear();
    if (!m_av || m_finished)
        return false;
    // A block is whatever one packet decodes to: a few thousand samples.
    while (block.empty()) {
        // Frames already decoded are taken first; only when the decoder wants input (EAGAIN) is
        // another packet read.
        const int received = avcodec_receive_frame(m_av->codec, m_av->frame);
        if (received == 0) {
            m_failuresInARow = 0;
            // A frame can resample to no samples while the resampler fills its delay; the loop
            // then goes on to the next frame.
            const bool ok = resampleFrame(block);
            av_frame_unref(m_av->frame);
            if (!ok) {
                m_error = QStringLiteral("its audio cannot be converted");
                m_finished = true;
                return false;
            }
            continue;
        }
        if (received == AVERROR_EOF) {
            m_finished = true;
            drainResampler(block);
            return !block.empty();
        }
        // Any other failure is a damaged frame: skipped, unless nothing but failures come.
        if (received != AVERROR(EAGAIN) && ++m_failuresInARow > 64) {
            m_error = QStringLiteral("its audio cannot be decoded");
            m_finished = true;
            return false;
        }
        // Once the demuxer is exhausted, a null packet flushes the decoder a single time; frames
        // it still returns are taken above, and EAGAIN after the flush means nothing is left.
        if (m_inputEnded) {
            if (!m_decoderDrained) {
                avcodec_send_packet(m_av->codec, nullptr);
                m_decoderDrained = true;
                continue;
            }
            if (received != AVERROR(EAGAIN))
                continue;
            m_finished = true;
            drainResampler(block);
            return !block.empty();
        }
        const int got = av_read_frame(m_av->format, m_av->packet);
        if (got < 0) {
            // The end of the file, or a file cut short: what was read so far is the audio.
            if (got != AVERROR_EOF && got != AVERROR(EIO) && got != AVERROR_INVALIDDATA)
                m_error = QStringLiteral("reading stopped: ") + describe(got);
            m_inputEnded = true;
            continue;
        }
        if (m_av->packet->stream_index == m_av->stream)
            avcodec_send_packet(m_av->codec, m_av->packet); // a damaged packet is skipped
        // The packet is unreferenced every time, kept or not, so its buffer is not held across
        // reads.
        av_packet_unref(m_av->packet);
    }
    return true;
}

/*
 * Accumulates the sum of squares of 16-bit samples across chunks, carrying a split sample over to
 * the next chunk, and turns the sum into a meter level on take().
 */
#include "audio/inputlevel.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

void InputLevel::add(QByteArrayView pcm)
{
    const auto accumulate = [this](const char *bytes) {
        const double sample = qFromLittleEndian<qint16>(bytes);
        m_sumOfSquares += sample * sample;
        ++m_samples;
    };
    qsizetype i = 0;
    if (m_hasOddByte && !pcm.isEmpty()) {
        // The samples are little-endian, so the held byte is the low half and the first byte of
        // this chunk is the high half.
        const char joined[2] = {m_oddByte, pcm[0]};
        accumulate(joined);
        m_hasOddByte = false;
        i = 1;
    }
    for (; i + 1 < pcm.size(); i += 2)
        accumulate(pcm.data() + i);
    if (i < pcm.size()) {
        m_oddByte = pcm[i];
        m_hasOddByte = true;
    }
}

double InputLevel::take()
{
    if (m_samples > 0)
        m_level = levelOfRms(std::sqrt(m_sumOfSquares / double(m_samples)));
    m_sumOfSquares = 0;
    m_samples = 0;
    return m_level;
}

void InputLevel::reset()
{
    *this = InputLevel();
}

double InputLevel::levelOfRms(double rms)
{
    if (rms <= 0)
        return 0;
    // For example, an RMS of 3276.8 is -20 dBFS, which gives 1 - (-20 / -60) ≈ 0.67; full scale
    // (32768) gives 1.
    const double decibels = 20.0 * std::log10(rms / 32768.0);
    return std::clamp(1.0 - decibels / floorDecibels, 0.0, 1.0);
}

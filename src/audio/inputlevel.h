#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// How loud the captured sound is, for a level meter: the RMS of the 16-bit samples heard since
// the last reading, on a decibel scale where -60 dBFS and below is 0 and full scale is 1.
class InputLevel {
public:
    static constexpr double floorDecibels = -60.0;

    // Adds captured little-endian 16-bit PCM; a chunk may end inside a sample.
    void add(QByteArrayView pcm);
    // The level of the samples added since the last call; when none were added, the last
    // level again (a meter read faster than the device delivers keeps its reading).
    double take();
    void reset();

    static double levelOfRms(double rms);

private:
    double m_sumOfSquares = 0;
    qint64 m_samples = 0;
    double m_level = 0;
    bool m_hasOddByte = false;
    char m_oddByte = 0;
};

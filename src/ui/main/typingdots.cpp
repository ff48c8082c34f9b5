/*
 * start resets the scales and begins three chains of single-shot steps. Each step flips one dot
 * and schedules the next dot. From {1.0, 0.7, 0.4}, the first three steps give {0.4, 1.0, 1.0}.
 */
#include "ui/main/typingdots.h"

TypingDots::TypingDots(QObject *parent) : QObject(parent) {}

void TypingDots::setStepInterval(int ms)
{
    if (ms == m_stepInterval)
        return;
    m_stepInterval = ms;
    emit stepIntervalChanged();
}

void TypingDots::start()
{
    // Raising the generation ends every pending step of an earlier start.
    ++m_generation;
    m_scales = initialScales();
    if (!m_running) {
        m_running = true;
        emit runningChanged();
    }
    for (int dot = 0; dot < 3; ++dot)
        step(dot);
}

void TypingDots::stop()
{
    ++m_generation;
    if (m_running) {
        m_running = false;
        emit runningChanged();
    }
}

void TypingDots::step(int dot)
{
    m_scales[dot] = flipped(m_scales[dot]);
    emit scalesChanged();
    const int generation = m_generation;
    QTimer::singleShot(m_stepInterval, this, [this, dot, generation] {
        // A stale generation means stop or a restart came in between, so the chain ends here.
        if (generation == m_generation)
            step((dot + 1) % 3);
    });
}

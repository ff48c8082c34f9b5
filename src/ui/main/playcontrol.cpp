/*
 * Keeps one bubble's playback as two flags and maps them to a look, a symbol name and a colour
 * name; paused only counts while playing.
 */
#include "ui/main/playcontrol.h"

PlayControl::Look PlayControl::look() const
{
    if (!m_playing)
        return Look::Idle;
    return m_paused ? Look::Paused : Look::Playing;
}

PlayControl::Request PlayControl::tap()
{
    if (!m_playing) {
        m_playing = true;
        m_paused = false;
        return Request::Play;
    }
    // A tap while playing flips pause: a playing note asks for Pause, a paused one for Resume.
    m_paused = !m_paused;
    return m_paused ? Request::Pause : Request::Resume;
}

bool PlayControl::playingNoteChanged(const QString &playingId, const QString &ownId)
{
    // An empty own id never matches, so such a bubble is always reset; changed is false when it
    // was idle already.
    if (playingId == ownId && !playingId.isEmpty())
        return false;
    const bool changed = m_playing || m_paused;
    m_playing = false;
    m_paused = false;
    return changed;
}

QString PlayControl::symbol(Look look)
{
    switch (look) {
    case Look::Idle:
        return QStringLiteral("speaker.wave.2");
    case Look::Playing:
        return QStringLiteral("pause");
    case Look::Paused:
        return QStringLiteral("play");
    }
    return {};
}

QString PlayControl::colourName(Look look)
{
    return look == Look::Idle ? QStringLiteral("bgYellow") : QStringLiteral("bgTF");
}

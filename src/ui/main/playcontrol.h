#pragma once

#include <QString>

// Playback of one note's audio as its bubble sees it: idle, playing, or paused. Another note
// becoming the playing one (or none) brings it back to idle.
class PlayControl {
public:
    enum class Look { Idle, Playing, Paused };
    // What a tap asks of the shared player.
    enum class Request { Play, Pause, Resume };

    bool isAudioPlaying() const { return m_playing; }
    bool isAudioPaused() const { return m_paused; }
    Look look() const;

    Request tap();
    // The note playing now (empty for none); anything but this note resets to idle.
    // Returns whether the look changed.
    bool playingNoteChanged(const QString &playingId, const QString &ownId);

    static QString symbol(Look look);
    static QString colourName(Look look);

private:
    bool m_playing = false;
    bool m_paused = false;
};

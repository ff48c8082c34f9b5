#pragma once

#include "platform/platformerror.h"

#include <QObject>
#include <QString>
#include <memory>

// A player for one audio file. finished(success) is emitted once playback ends, on the main
// thread: true at the end of the media, false when decoding fails on the way.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void prepare() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // The file this player was created for.
    virtual QString source() const = 0;

signals:
    void finished(bool success);
};

class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    // Fails at once, with an error, for a missing or unreadable file.
    virtual std::unique_ptr<AudioPlayer> create(const QString &file, PlatformError *error) = 0;
};

// QMediaPlayer with a QAudioOutput on the default device (the FFmpeg media backend plays the
// kept .wav recordings and the .mp3 replies).
class MediaAudioPlayerFactory : public AudioPlayerFactory {
public:
    // Refuses missing, unreadable and undecodable files at once.
    std::unique_ptr<AudioPlayer> create(const QString &file, PlatformError *error) override;
};

// Players that play nothing and report the end at once (on a later turn): for headless runs,
// which have no sound device and must not wait for one.
class SilentAudioPlayerFactory : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> create(const QString &file, PlatformError *error) override;
};

// Checks that a file can be opened for reading; fills *error as the platform would.
bool checkReadable(const QString &file, PlatformError *error);

// Checks that a readable file starts like audio the player decodes (WAV, MP3 with or without an
// ID3 tag, Ogg, FLAC, MP4/M4A, AIFF, AMR), so that a player is never made for one it cannot
// play: the failure then comes at the start, not later from the decoder.
bool checkDecodable(const QString &file, PlatformError *error);

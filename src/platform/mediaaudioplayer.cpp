/*
 * Provides two audio players behind AudioPlayer, with factories for them. One plays a local file
 * through QMediaPlayer, emitting finished(true) at the end of media or finished(false) on an
 * error. The other plays nothing and emits finished(true) on a later event-loop pass. The
 * factories first check that the file opens for reading; the media factory also checks for a known
 * audio header. A failed check fills a PlatformError with a domain, a code and a message.
 */
#include "platform/audioplayer.h"
#include "platform/console.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaAudioPlayer : public AudioPlayer {
public:
    explicit MediaAudioPlayer(const QString &file) : m_file(file)
    {
        // QMediaPlayer sends no sound without an attached audio output.
        m_player.setAudioOutput(&m_output);
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) {
                    // Only the end of media reports success; stop and pause emit nothing.
                    if (status == QMediaPlayer::EndOfMedia)
                        emit finished(true);
                });
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error error, const QString &description) {
                    if (error == QMediaPlayer::NoError)
                        return;
                    console::print(QStringLiteral("Audio player error: ") + description);
                    emit finished(false);
                });
    }

    void prepare() override
    {
        // The source is set once, so playing after a pause resumes rather than reloading the file.
        if (m_player.source().isEmpty())
            m_player.setSource(QUrl::fromLocalFile(m_file));
    }
    void play() override
    {
        prepare();
        m_player.play();
    }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    bool isPlaying() const override
    {
        return m_player.playbackState() == QMediaPlayer::PlayingState;
    }
    QString source() const override { return m_file; }

private:
    QString m_file;
    // Declared before m_player, so it is destroyed after the player that uses it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

class SilentAudioPlayer : public AudioPlayer {
public:
    explicit SilentAudioPlayer(const QString &file) : m_file(file) {}
    void prepare() override {}
    void play() override
    {
        // Queued, so finished arrives after play has returned, not inside the caller's call.
        QMetaObject::invokeMethod(
            this, [this] { emit finished(true); }, Qt::QueuedConnection);
    }
    void pause() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    QString source() const override { return m_file; }

private:
    QString m_file;
};

} // namespace

bool checkReadable(const QString &file, PlatformError *error)
{
    QFile f(file);
    // Opened only as a test; the file closes when f goes out of scope.
    if (f.open(QIODevice::ReadOnly))
        return true;
    // The code and message depend on whether the file exists: an existing file that cannot be
    // opened gets the permission message, a missing one the no-such-file message.
    if (error) {
        const QString name = QFileInfo(file).fileName();
        *error = {QStringLiteral("NSCocoaErrorDomain"), QFileInfo::exists(file) ? 257 : 260,
                  QFileInfo::exists(file)
                      ? QStringLiteral("The file \u201c%1\u201d couldn\u2019t be opened because "
                                       "you don\u2019t have permission to view it.")
                            .arg(name)
                      : QStringLiteral("The file \u201c%1\u201d couldn\u2019t be opened because "
                                       "there is no such file.")
                            .arg(name)};
    }
    return false;
}

bool checkDecodable(const QString &file, PlatformError *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return checkReadable(file, error);
    // Twelve bytes cover every signature tested; the furthest, "WAVE" or "AIFF", ends at offset
    // 11.
    const QByteArray head = f.read(12);
    // Reads past a short header give 0, so a short file fails the frame test instead of indexing
    // out of range.
    auto at = [&head](int i) { return i < head.size() ? quint8(head[i]) : 0; };
    // mid past the end gives an empty array, so a short file matches none of the offset checks.
    // For example, a WAV file starts with "RIFF", a four-byte size and then "WAVE".
    const bool known =
        (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") || head.startsWith("ID3") ||
        (at(0) == 0xFF && (at(1) & 0xE0) == 0xE0) || // an MPEG audio frame (or ADTS AAC)
        head.startsWith("OggS") || head.startsWith("fLaC") || head.mid(4, 4) == "ftyp" ||
        (head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC")) ||
        head.startsWith("#!AMR");
    // Only the header is checked; a file with a valid header but a broken body passes here and
    // fails later through errorOccurred.
    if (known)
        return true;
    if (error)
        *error = {QStringLiteral("NSOSStatusErrorDomain"), 1954115647,
                  QStringLiteral("The file \u201c%1\u201d is not audio that can be played.")
                      .arg(QFileInfo(file).fileName())};
    return false;
}

std::unique_ptr<AudioPlayer> MediaAudioPlayerFactory::create(const QString &file,
                                                             PlatformError *error)
{
    // The error comes from the first check that fails, so a missing file reports the readability
    // error.
    if (!checkReadable(file, error) || !checkDecodable(file, error))
        return nullptr;
    return std::make_unique<MediaAudioPlayer>(file);
}

std::unique_ptr<AudioPlayer> SilentAudioPlayerFactory::create(const QString &file,
                                                              PlatformError *error)
{
    // The silent player checks only that the file is readable, not its header.
    if (!checkReadable(file, error))
        return nullptr;
    return std::make_unique<SilentAudioPlayer>(file);
}

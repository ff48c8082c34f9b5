#pragma once

#include "audio/audiofilesplitter.h"
#include "core/failure.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

class Clock;
class PieceTranscription;
class QThread;
class WhisperState;

// One audio or video file brought in to become a note. The file is decoded and cut into
// pieces of at most one recording's length off the main thread; the pieces go to speech
// recognition in order, and their joined text goes through the current mode as the transcript
// of one recording would. The whole converted audio is kept where a recording made now would be.
// An import that gives no note after its audio was converted (a piece failed, the month's
// transcriptions are used up, nothing was recognised) stops, and its converted audio becomes a
// pending recording that remembers its pieces and the texts already received: retrying it goes
// on from the failed piece. Voice search keeps nothing.
class AudioImport : public QObject {
    Q_OBJECT
public:
    enum class Stage { waiting, decoding, transcribing, done, failed, cancelled };
    Q_ENUM(Stage)

    AudioImport(WhisperState &state, const Clock &clock, QString source, QObject *parent = nullptr);
    ~AudioImport() override;

    void start();
    // Stops decoding or sending and removes the converted audio; a text already handed to the
    // mode is not taken back.
    void cancel();

    const QString &source() const { return m_source; }
    // Where the whole converted audio is kept (empty before start).
    const QString &recording() const { return m_recording; }
    const QString &timestamp() const { return m_timestamp; }
    // Why the last piece failed (FailureKind::unreadableAudio when decoding failed).
    FailureKind failureKind() const;
    Stage stage() const { return m_stage; }
    // 0..1 over the whole import (decoding counts for the first fifth).
    double progress() const { return m_progress; }
    // "Decoding", "piece 2 of 5", or the failure.
    const QString &status() const { return m_status; }
    int pieceCount() const { return int(m_split.pieces.size()); }
    int failedPiece() const { return m_failedPiece; }
    const std::vector<qint64> &pieceSamples() const { return m_split.pieceSamples; }
    // The pending recording this import became when it failed (empty when it did not).
    const QString &pendingId() const { return m_pendingId; }

signals:
    void changed();
    // "piece 2 of 5", as each piece is sent.
    void pieceStarted(int index, int count);
    // The joined transcript was handed to the current mode (the note follows as for a
    // recording).
    void handedOver();
    void failed(const QString &reason);

private:
    void decoded(SplitAudioFile split);
    void setStage(Stage stage, const QString &status);
    void fail(const QString &reason);
    // Moves the converted audio to the pending recordings with how far its pieces got.
    void keepPending(FailureKind kind, const QString &detail, const QString &relayMessage = {});
    void removeRecording();

    WhisperState &m_state;
    const Clock &m_clock;
    QString m_source;
    QString m_recording; // the whole converted audio
    QTemporaryDir m_pieceFolder;
    SplitAudioFile m_split;
    Stage m_stage = Stage::waiting;
    double m_progress = 0;
    QString m_status;
    int m_failedPiece = -1;
    QString m_timestamp;
    bool m_searching = false;
    QString m_pendingId;
    QThread *m_worker = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    PieceTranscription *m_pieces = nullptr;
};

#pragma once

#include "core/failure.h"
#include "services/relayfailure.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class OpenAIWhisperAPI;

// Sends the pieces of a long recording to speech recognition one after another and joins
// their texts in order into one transcript. A piece that fails stops the run and is reported
// by its index; start(index, textsSoFar) takes the run up again from there.
class PieceTranscription : public QObject {
    Q_OBJECT
public:
    // The file of one piece, asked for right before the piece is sent (so that pieces can be
    // written one at a time); nullopt with *error when it cannot be had.
    using PieceFile = std::function<std::optional<QString>(int index, QString *error)>;

    PieceTranscription(OpenAIWhisperAPI &whisper, QStringList pieces, QObject *parent = nullptr);
    PieceTranscription(OpenAIWhisperAPI &whisper, int count, PieceFile file,
                       QObject *parent = nullptr);

    // Sends pieces from `from` (0-based) on; earlierTexts are the texts of the pieces before it.
    void start(int from = 0, const QStringList &earlierTexts = {});
    int count() const { return m_count; }
    // The texts received so far, one per piece.
    const QStringList &texts() const { return m_texts; }
    // The last failure reported, and its kind (unreadableAudio when a piece's file could not be
    // had).
    const RelayFailure &lastFailure() const { return m_lastFailure; }
    FailureKind failureKind() const { return failures::kindOf(m_lastFailure); }

    // Pieces' texts as one transcript: trimmed, empty ones left out, one space between two
    // pieces, none where Chinese or Japanese meet (those are written without spaces).
    static QString join(const QStringList &texts);

signals:
    // index is 0-based; the console shows it as "piece index+1 of count".
    void pieceStarted(int index, int count);
    void finished(const QString &transcript);
    void failed(int index, const QString &description);

private:
    void sendNext();

    OpenAIWhisperAPI &m_whisper;
    int m_count = 0;
    PieceFile m_file;
    QStringList m_texts;
    RelayFailure m_lastFailure;
};

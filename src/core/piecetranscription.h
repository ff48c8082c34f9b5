#pragma once

#include <QObject>
#include <QStringList>

class OpenAIWhisperAPI;

// Sends the pieces of a long recording to speech recognition one after another and joins
// their texts in order into one transcript. A piece that fails stops the run and is reported
// by its index; start(index, textsSoFar) takes the run up again from there.
class PieceTranscription : public QObject {
    Q_OBJECT
public:
    PieceTranscription(OpenAIWhisperAPI &whisper, QStringList pieces, QObject *parent = nullptr);

    // Sends pieces from `from` (0-based) on; earlierTexts are the texts of the pieces before it.
    void start(int from = 0, const QStringList &earlierTexts = {});
    int count() const { return int(m_pieces.size()); }
    // The texts received so far, one per piece.
    const QStringList &texts() const { return m_texts; }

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
    QStringList m_pieces;
    QStringList m_texts;
};

/*
 * Transcribes a cut recording one piece at a time through the Whisper client and joins the texts
 * into one transcript. start seeds m_texts with the texts already known. sendNext uses
 * m_texts.size() as the next piece's index: each reply appends one text and sends again until
 * every piece has text, and then finished is emitted. A failure ends the chain and is kept in
 * m_lastFailure. join inserts a space at each joint except where two unspaced-script characters
 * meet.
 */
#include "core/piecetranscription.h"

#include "services/openaiwhisperapi.h"

#include <QPointer>

namespace {

// Scripts written without spaces between words: Han, kana, and their punctuation.
bool unspaced(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF) || // CJK punctuation, hiragana, katakana
           (c >= 0x3400 && c <= 0x4DBF) || // Han extension A
           (c >= 0x4E00 && c <= 0x9FFF) || // Han
           (c >= 0xF900 && c <= 0xFAFF) || // Han compatibility
           (c >= 0xFF00 && c <= 0xFF65) || // full-width forms, half-width punctuation
           (c >= 0x20000 && c <= 0x3FFFF); // Han extensions B onwards
}

char32_t firstOf(const QString &text)
{
    return text.isEmpty() ? 0 : QStringView(text).toUcs4().value(0);
}

char32_t lastOf(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Steps back two units when the last unit is a low surrogate, so a character outside the BMP
    // is decoded whole rather than as half a pair.
    const qsizetype from =
        text.size() >= 2 && text.back().isLowSurrogate() ? text.size() - 2 : text.size() - 1;
    return QStringView(text).mid(from).toUcs4().value(0);
}

} // namespace

PieceTranscription::PieceTranscription(OpenAIWhisperAPI &whisper, QStringList pieces,
                                       QObject *parent)
    : PieceTranscription(
          whisper, int(pieces.size()),
          [pieces](int index, QString *) { return std::optional<QString>(pieces.value(index)); },
          parent)
{}

PieceTranscription::PieceTranscription(OpenAIWhisperAPI &whisper, int count, PieceFile file,
                                       QObject *parent)
    : QObject(parent), m_whisper(whisper), m_count(count), m_file(std::move(file))
{}

void PieceTranscription::start(int from, const QStringList &earlierTexts)
{
    // Pads with empty texts when fewer than `from` are given, so that m_texts.size() equals `from`
    // and sending resumes there. join leaves the padded empty texts out.
    m_texts = earlierTexts.mid(0, from);
    while (m_texts.size() < from)
        m_texts << QString();
    sendNext();
}

void PieceTranscription::sendNext()
{
    const int index = int(m_texts.size());
    if (index >= count()) {
        emit finished(join(m_texts));
        return;
    }
    emit pieceStarted(index, count());
    QString error;
    const std::optional<QString> file = m_file(index, &error);
    if (!file) {
        // Clears the fields of any earlier failure before filling in the new kind and description.
        m_lastFailure = RelayFailure{};
        m_lastFailure.kind = RelayFailure::Kind::unreadableAudio;
        m_lastFailure.description = error;
        emit failed(index, error);
        return;
    }
    // The QPointer ignores replies that arrive after deletion. The size check drops a stale reply,
    // such as one from an earlier run after start was called again.
    QPointer<PieceTranscription> self(this);
    m_whisper.transcribe(
        *file, std::nullopt,
        [self, index](const QString &text) {
            if (!self || self->m_texts.size() != index)
                return;
            self->m_texts << text;
            self->sendNext();
        },
        [self, index](const RelayFailure &failure) {
            if (!self || self->m_texts.size() != index)
                return;
            self->m_lastFailure = failure;
            emit self->failed(index, failure.description);
        });
}

QString PieceTranscription::join(const QStringList &texts)
{
    // Only the joints are tidied: the text keeps the white space the relay put before its first
    // word and after its last, so that a file of one piece gives its transcript as delivered.
    QStringList spoken;
    // Texts that are only white space are dropped, so they add no extra spaces.
    for (const QString &piece : texts) {
        if (!piece.trimmed().isEmpty())
            spoken << piece;
    }
    QString joined;
    for (qsizetype i = 0; i < spoken.size(); ++i) {
        QString text = spoken[i];
        if (i > 0) {
            qsizetype lead = 0;
            while (lead < text.size() && text[lead].isSpace())
                ++lead;
            text.remove(0, lead);
        }
        if (i + 1 < spoken.size()) {
            qsizetype end = text.size();
            while (end > 0 && text[end - 1].isSpace())
                --end;
            text.truncate(end);
        }
        // For example, "東京" followed by "大阪" joins with no space, while "Hello" followed by "世界"
        // gets one.
        if (i > 0 && !(unspaced(lastOf(joined)) && unspaced(firstOf(text))))
            joined += u' ';
        joined += text;
    }
    return joined;
}

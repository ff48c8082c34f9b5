/*
 * Turns the state's signals into sentences for a live element: setState connects each signal to
 * say(), say() queues the text and posts one flush() for the turn, and flush() joins the queue
 * into one text, raises the serial and starts the hold. While the hold runs flush() does nothing,
 * and the hold's timeout calls it again for what waited.
 */
#include "ui/main/announcements.h"

#include "core/notedeletions.h"
#include "core/whisperstate.h"
#include "ui/main/notepieces.h"

Announcements::Announcements(QObject *parent) : QObject(parent)
{
    m_hold.setSingleShot(true);
    m_hold.setTimerType(Qt::PreciseTimer);
    m_hold.setInterval(holdTime);
    connect(&m_hold, &QTimer::timeout, this, &Announcements::flush);
}

void Announcements::setState(WhisperState *state)
{
    if (state == m_state)
        return;
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_state = state;
    if (state) {
        // Starting from the current serial keeps deletions made before this state was set from
        // being announced.
        m_undoSerial = state->deletions()->serial();
        m_connections << connect(state, &WhisperState::isRecordingChanged, this, [this] {
            say(m_state->isRecording() ? tr("Recording started") : tr("Recording stopped"));
        });
        m_connections << connect(state, &WhisperState::isProcessingChanged, this, [this] {
            if (m_state->isProcessing())
                say(tr("Transcribing…"));
        });
        m_connections << connect(state, &WhisperState::messageAppended, this, [this](int index) {
            // An index outside the list says nothing.
            if (index >= 0 && index < m_state->messageCount())
                say(tr("New note: %1").arg(noteText(m_state->messages().at(index).text)));
        });
        m_connections << connect(state, &WhisperState::failureReported, this,
                                 [this](FailureKind, const QString &text) { say(text); });
        NoteDeletions *deletions = state->deletions();
        m_connections << connect(deletions, &NoteDeletions::changed, this, [this, deletions] {
            // A new deletion held for undo; its end or an undo says nothing.
            if (!deletions->canUndo() || deletions->serial() == m_undoSerial)
                return;
            m_undoSerial = deletions->serial();
            const int count = deletions->latestCount();
            say(count == 1 ? tr("1 note deleted. Undo with Ctrl+Z.")
                           : tr("%1 notes deleted. Undo with Ctrl+Z.").arg(count));
        });
    }
    emit stateChanged();
}

QString Announcements::noteText(const QString &storedText)
{
    QStringList parts;
    for (const QString &piece : notepieces::pieces(storedText)) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(QLatin1Char('\n'));
}

void Announcements::say(const QString &piece)
{
    // Blank text is never queued, so flush() always finds a character at back().
    if (piece.trimmed().isEmpty())
        return;
    // While the last text is held, the hold's end says what came meanwhile.
    if (m_waiting.isEmpty() && !m_hold.isActive())
        QMetaObject::invokeMethod(this, &Announcements::flush, Qt::QueuedConnection);
    m_waiting << piece;
}

void Announcements::flush()
{
    // While the hold runs this returns; the hold's timeout calls flush() again.
    if (m_waiting.isEmpty() || m_hold.isActive())
        return;
    QStringList sentences;
    for (const QString &piece : std::as_const(m_waiting)) {
        const QString trimmed = piece.trimmed();
        // A piece ending in '.', '…', '!', '?' or '。' is kept as it is; any other gets a full
        // stop, so 'Recording stopped' and 'Transcribing…' give 'Recording stopped.
        // Transcribing…'.
        const QChar last = trimmed.back();
        const bool ended =
            last == u'.' || last == u'…' || last == u'!' || last == u'?' || last == u'。';
        sentences << (ended ? trimmed : trimmed + QLatin1Char('.'));
    }
    m_waiting.clear();
    m_text = sentences.join(QLatin1Char(' '));
    ++m_serial;
    // The hold starts before announced() is emitted, so a say() from a handler of that signal
    // waits for the hold instead of posting another flush.
    m_hold.start();
    emit announced();
}

/*
 * Backs one note's bubble: it keeps a copy of the note, set once, and derives the parts, marked
 * parts, copy text and spoken text from it. It copies to the state's pasteboard and shows 'copied'
 * until a timer ends, passes play taps through a PlayControl to the state, and, for the note the
 * state has just created, copies it on appearing and takes the hashtag the state reports. Changes
 * of the playing note are judged by one posted check per turn.
 */
#include "ui/main/notebubble.h"

#include "ui/main/searchhighlight.h"

#include "core/whisperstate.h"
#include "platform/console.h"
#include "platform/pasteboard.h"
#include "ui/main/notepieces.h"

namespace {
// Read by each bubble only when it is constructed, so changing it leaves the timers of existing
// bubbles as they were.
int s_defaultCopiedDuration = 3000;
}

NoteBubble::NoteBubble(QObject *parent) : QObject(parent)
{
    m_copiedTimer.setSingleShot(true);
    m_copiedTimer.setInterval(s_defaultCopiedDuration);
    connect(&m_copiedTimer, &QTimer::timeout, this, [this] { setIsCopied(false); });
    // The spoken text is built from the note and its hashtags, so a change of either is also a
    // change of it.
    connect(this, &NoteBubble::noteChanged, this, &NoteBubble::spokenTextChanged);
    connect(this, &NoteBubble::hashtagsChanged, this, &NoteBubble::spokenTextChanged);
}

int NoteBubble::defaultCopiedDuration()
{
    return s_defaultCopiedDuration;
}

void NoteBubble::setDefaultCopiedDuration(int ms)
{
    s_defaultCopiedDuration = ms;
}

void NoteBubble::setState(WhisperState *state)
{
    if (state == m_state)
        return;
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (m_state) {
        m_connections << connect(m_state, &WhisperState::createdMessageHashtagChanged, this,
                                 &NoteBubble::createdHashtagChanged);
        m_connections << connect(m_state, &WhisperState::currentlyPlayingMessageIDChanged, this,
                                 [this] {
                                     // Judged on a later turn, by the value the state settles
                                     // on: switching notes passes through "none" on its way.
                                     if (m_playingCheckPosted)
                                         return;
                                     m_playingCheckPosted = true;
                                     QMetaObject::invokeMethod(this, &NoteBubble::checkPlayingNote,
                                                               Qt::QueuedConnection);
                                 });
    }
    emit stateChanged();
}

void NoteBubble::setNote(const QVariant &note)
{
    // Set only once: later calls, and values that are not a Message, are ignored.
    if (m_hasNote || !note.canConvert<Message>())
        return;
    m_note = note.value<Message>();
    m_hasNote = true;
    emit noteChanged();
    emit isCopiedChanged();
    emit hashtagsChanged();
}

bool NoteBubble::hasTwoParts() const
{
    return notepieces::hasTwoParts(m_note.text);
}

QString NoteBubble::firstPart() const
{
    return notepieces::firstPart(m_note.text);
}

void NoteBubble::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

QString NoteBubble::firstPartMarked() const
{
    return searchhighlight::marked(firstPart(), m_searchText);
}

QString NoteBubble::secondPartMarked() const
{
    return searchhighlight::marked(secondPart(), m_searchText);
}

QString NoteBubble::secondPart() const
{
    return notepieces::secondPart(m_note.text);
}

QString NoteBubble::copyText() const
{
    return notepieces::copyText(m_note.text);
}

QString NoteBubble::spokenText() const
{
    // A two-part note 'hello' and 'Hello.' at '10:02' tagged 'work' reads 'hello, then Hello.,
    // 10:02, tags #work'.
    QStringList parts{hasTwoParts() ? tr("%1, then %2").arg(firstPart(), secondPart())
                                    : firstPart()};
    parts << m_note.timestamp;
    const QStringList tags = shownHashtags().toStringList();
    if (!tags.isEmpty()) {
        QStringList marked;
        for (const QString &tag : tags)
            marked << QLatin1Char('#') + tag;
        parts << tr("tags %1").arg(marked.join(QLatin1Char(' ')));
    }
    return parts.join(QStringLiteral(", "));
}

QVariant NoteBubble::shownHashtags() const
{
    // Tags stored on the note win; those received from the state for a just-created note are used
    // only when the note has none.
    if (m_note.hashtags)
        return *m_note.hashtags;
    if (m_receivedHashtags)
        return *m_receivedHashtags;
    return {};
}

void NoteBubble::setCopiedDuration(int ms)
{
    if (ms == m_copiedTimer.interval())
        return;
    m_copiedTimer.setInterval(ms);
    emit copiedDurationChanged();
}

void NoteBubble::setIsCopied(bool value)
{
    if (value == m_note.isCopied)
        return;
    m_note.isCopied = value;
    emit isCopiedChanged();
}

void NoteBubble::copy()
{
    if (!m_state)
        return;
    Pasteboard &pasteboard = *m_state->context().pasteboard;
    const QString text = copyText();
    // An empty reply (a failed chat request) copies nothing: the pasteboard keeps what it had
    // and nothing claims "Copied".
    if (text.trimmed().isEmpty()) {
        m_copiedTimer.stop();
        setIsCopied(false);
        return;
    }
    pasteboard.setText(text);
    // Reading the text back checks that the copy took; on a mismatch the failure is logged and
    // 'copied' is cleared.
    if (pasteboard.text() == text) {
        setIsCopied(true);
        // Each successful copy restarts the timer, so 'copied' lasts the full duration from the
        // latest copy.
        m_copiedTimer.start();
    } else {
        console::print(QStringLiteral("Failed to copy the string to the pasteboard"));
        m_copiedTimer.stop();
        setIsCopied(false);
    }
}

void NoteBubble::tapPlay()
{
    if (!m_state || !m_hasNote)
        return;
    // tap() decides from the current play state whether this tap pauses or plays.
    const PlayControl::Request request = m_play.tap();
    emit playChanged();
    if (request == PlayControl::Request::Pause) {
        QMetaObject::invokeMethod(m_state, "pauseAudio");
        return;
    }
    // Play and resume both go through playMessageAudio, which resumes a paused player of the
    // same file. It runs on a later turn, like any task started from a tap.
    QMetaObject::invokeMethod(m_state, "playMessageAudio", Qt::QueuedConnection,
                              Q_ARG(QString, uuidText(m_note.id)));
}

void NoteBubble::appeared()
{
    if (!m_state || !m_hasNote || m_state->createdMessageId() != m_note.id)
        return;
    if (m_state->copiesCreatedMessage())
        copy();
    // With no hashtag to wait for, the mark is cleared now; otherwise createdHashtagChanged clears
    // it when the hashtag comes.
    if (!m_state->noteHashTag())
        m_state->setCreatedMessageId(std::nullopt);
}

void NoteBubble::createdHashtagChanged()
{
    if (!m_hasNote || m_state->createdMessageId() != m_note.id)
        return;
    m_receivedHashtags = m_state->createdMessageHashtag();
    emit hashtagsChanged();
    // Clearing the mark and the hashtag keeps any other bubble from taking them.
    m_state->setCreatedMessageId(std::nullopt);
    m_state->setCreatedMessageHashtag(std::nullopt);
}

void NoteBubble::checkPlayingNote()
{
    // Cleared first so that the next change of the playing note posts a new check.
    m_playingCheckPosted = false;
    if (!m_state || !m_hasNote)
        return;
    // No playing note is passed as an empty string.
    if (m_play.playingNoteChanged(m_state->currentlyPlayingMessageID()
                                      ? uuidText(*m_state->currentlyPlayingMessageID())
                                      : QString(),
                                  uuidText(m_note.id)))
        emit playChanged();
}

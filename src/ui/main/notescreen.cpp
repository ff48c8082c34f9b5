/*
 * Keeps the note screen's search, tag filter and multi-selection, and turns taps into calls on the
 * attached WhisperState. Typed and spoken search text are held apart and merged by searchtext for
 * the field; both raise searchChanged. The selection is kept twice: a set for lookups and a list
 * in tap order, and every change updates both. Deletions are posted to a later event-loop turn and
 * carried out by the state by id.
 */
#include "ui/main/notescreen.h"

#include "core/whisperstate.h"
#include "platform/hapticmanager.h"
#include "platform/pasteboard.h"
#include "ui/main/batchcopy.h"
#include "ui/main/searchtext.h"

NoteScreen::NoteScreen(QObject *parent) : QObject(parent) {}

void NoteScreen::setState(WhisperState *state)
{
    if (state == m_state)
        return;
    // Drops the old state's processing connection first, or an earlier state would keep writing
    // its voice text here; disconnecting an empty connection does nothing.
    disconnect(m_processingConnection);
    m_state = state;
    if (m_state)
        m_processingConnection = connect(m_state, &WhisperState::isProcessingChanged, this,
                                         &NoteScreen::processingChanged);
    emit stateChanged();
}

void NoteScreen::processingChanged()
{
    // The end of processing brings the spoken search text, if any, into the field.
    if (!m_state->isProcessing())
        setVoiceText(m_state->voiceSearchText());
}

void NoteScreen::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchChanged();
}

void NoteScreen::setVoiceText(const QString &text)
{
    if (text == m_voiceText)
        return;
    m_voiceText = text;
    emit searchChanged();
}

QString NoteScreen::shownSearchText() const
{
    return searchtext::shown(m_searchText, m_voiceText);
}

void NoteScreen::editSearch(const QString &value)
{
    // Both halves are compared before writing, so one edit emits at most one searchChanged even
    // when it changes both texts.
    const searchtext::Edited edited = searchtext::edit(value, m_voiceText);
    if (edited.searchText == m_searchText && edited.voiceText == m_voiceText)
        return;
    m_searchText = edited.searchText;
    m_voiceText = edited.voiceText;
    emit searchChanged();
}

void NoteScreen::setIsSearching(bool value)
{
    if (value == m_isSearching)
        return;
    m_isSearching = value;
    emit isSearchingChanged();
}

void NoteScreen::setSelectedHashtag(const QString &tag)
{
    if (tag == m_selectedHashtag)
        return;
    m_selectedHashtag = tag;
    emit selectedHashtagChanged();
}

QStringList NoteScreen::selectedIds() const
{
    QStringList ids;
    // Ids come out in the order they were tapped, taken from the list rather than the unordered
    // set.
    for (const QUuid &id : m_selectionOrder)
        ids << uuidText(id);
    return ids;
}

bool NoteScreen::isSelected(const QString &id) const
{
    // A text that is not a valid id parses to a null QUuid, which toggleSelection never inserts,
    // so it reads as unselected.
    return m_selected.contains(QUuid::fromString(id));
}

void NoteScreen::toggleSelection(const QString &idText)
{
    const QUuid id = QUuid::fromString(idText);
    if (id.isNull())
        return;
    // QSet::remove reports whether the id was there, which decides between deselecting and
    // selecting in one lookup.
    if (m_selected.remove(id)) {
        m_selectionOrder.removeOne(id);
    } else {
        m_selected.insert(id);
        m_selectionOrder.append(id);
    }
    // The haptic needs the state's context; the selection still changes without a state.
    if (m_state)
        m_state->context().haptics->impact(HapticManager::ImpactStyle::Light);
    emit selectionChanged();
}

void NoteScreen::clearSelection()
{
    if (m_selected.isEmpty())
        return;
    m_selected.clear();
    m_selectionOrder.clear();
    emit selectionChanged();
}

void NoteScreen::clearSearch()
{
    setVoiceText(QString());
    setSearchText(QString());
}

void NoteScreen::cancelSearch()
{
    setIsSearching(false);
    if (m_state)
        m_state->setIsSearching(false);
}

void NoteScreen::prepareRecordingNote()
{
    cancelSearch();
}

void NoteScreen::prepareVoiceSearch()
{
    if (m_state)
        m_state->setIsSearching(true);
}

void NoteScreen::batchCopy()
{
    if (!m_state)
        return;
    // The unordered set goes in together with the state's messages, so the copied order is decided
    // by batchCopyText, not by the taps.
    m_state->context().pasteboard->setText(batchCopyText(m_state->messages(), m_selected));
    clearSelection();
    m_state->context().haptics->notify(HapticManager::NotificationType::Success);
}

void NoteScreen::batchDelete()
{
    if (!m_state)
        return;
    // The ids are copied into the queued call before clearSelection empties the list, so the later
    // deletion still sees them.
    postDeletion(m_selectionOrder);
    clearSelection();
    m_state->context().haptics->notify(HapticManager::NotificationType::Success);
}

void NoteScreen::deleteNote(const QString &idText)
{
    const QUuid id = QUuid::fromString(idText);
    // A deleted note leaves the selection too, or the selection bar would stay for nothing.
    if (m_selected.remove(id)) {
        m_selectionOrder.removeOne(id);
        emit selectionChanged();
    }
    postDeletion({id});
}

void NoteScreen::postDeletion(const QList<QUuid> &ids)
{
    // One undoable deletion, run on a later turn; the notes are found by id when it runs, so
    // nothing that moved meanwhile is missed and no other note is taken.
    QMetaObject::invokeMethod(
        this,
        [this, ids] {
            // The state may be gone by the time the queued call runs; invokeMethod with this as
            // context also skips the call if the screen itself is destroyed.
            if (m_state)
                m_state->removeAndHold(ids);
        },
        Qt::QueuedConnection);
}

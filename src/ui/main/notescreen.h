#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QUuid>

#include "core/whisperstate.h"

// What the note screen remembers while it is shown: the search (typed and spoken text, whether
// the bar is open), the tag filter and the multi-selection, with the actions on them.
class NoteScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)
    Q_PROPERTY(QString voiceText READ voiceText WRITE setVoiceText NOTIFY searchChanged)
    // What the search field shows; writing it is an edit of the field.
    Q_PROPERTY(QString shownSearchText READ shownSearchText WRITE editSearch NOTIFY searchChanged)
    Q_PROPERTY(bool isSearching READ isSearching WRITE setIsSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(QString selectedHashtag READ selectedHashtag WRITE setSelectedHashtag NOTIFY
                   selectedHashtagChanged)
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
public:
    explicit NoteScreen(QObject *parent = nullptr);

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString voiceText() const { return m_voiceText; }
    void setVoiceText(const QString &text);
    QString shownSearchText() const;
    void editSearch(const QString &value);
    bool isSearching() const { return m_isSearching; }
    void setIsSearching(bool value);
    QString selectedHashtag() const { return m_selectedHashtag; }
    void setSelectedHashtag(const QString &tag);
    QStringList selectedIds() const;
    bool hasSelection() const { return !m_selected.isEmpty(); }

    Q_INVOKABLE bool isSelected(const QString &id) const;
    // A tap on a note: adds it to the selection or takes it out, with a light haptic.
    Q_INVOKABLE void toggleSelection(const QString &id);
    Q_INVOKABLE void clearSelection();
    // The clear button of the search field.
    Q_INVOKABLE void clearSearch();
    // "Cancel": closes the bar and the voice search; the typed text keeps filtering.
    Q_INVOKABLE void cancelSearch();
    // The record control's tap, before it toggles recording: a note, not a search.
    Q_INVOKABLE void prepareRecordingNote();
    // The voice-search button's tap, before it toggles recording.
    Q_INVOKABLE void prepareVoiceSearch();

    // Puts the selected notes' text on the pasteboard and ends the selection.
    Q_INVOKABLE void batchCopy();
    // Deletes exactly the selected notes (on a later turn, undoably) and ends the selection.
    Q_INVOKABLE void batchDelete();
    // Swipe or context-menu delete of one note (on a later turn, undoably).
    Q_INVOKABLE void deleteNote(const QString &id);

signals:
    void stateChanged();
    void searchChanged();
    void isSearchingChanged();
    void selectedHashtagChanged();
    void selectionChanged();

private:
    void postDeletion(const QList<QUuid> &ids);
    void processingChanged();

    QPointer<WhisperState> m_state;
    QMetaObject::Connection m_processingConnection;
    QString m_searchText;
    QString m_voiceText;
    bool m_isSearching = false;
    QString m_selectedHashtag;
    QSet<QUuid> m_selected;
    QList<QUuid> m_selectionOrder;
};

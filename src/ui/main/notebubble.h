#pragma once

#include "core/message.h"
#include "ui/main/playcontrol.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#include "core/whisperstate.h"

// The behaviour of one note's bubble: its own copy of the note, the pieces it shows, the copy
// button with its "Copied" label, the play control, and the finishing of a newly created note
// (copy its text, then take its tags when they arrive).
class NoteBubble : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
    // The note as it was when the bubble was made; later writes are ignored.
    Q_PROPERTY(QVariant note READ noteValue WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(QString noteId READ noteId NOTIFY noteChanged)
    Q_PROPERTY(QString timestamp READ timestamp NOTIFY noteChanged)
    Q_PROPERTY(bool hasTwoParts READ hasTwoParts NOTIFY noteChanged)
    Q_PROPERTY(QString firstPart READ firstPart NOTIFY noteChanged)
    Q_PROPERTY(QString secondPart READ secondPart NOTIFY noteChanged)
    Q_PROPERTY(QString copyText READ copyText NOTIFY noteChanged)
    // The list's search text; the parts with its matches marked (searchhighlight), or empty
    // when a part has no match and shows as plain text.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString firstPartMarked READ firstPartMarked NOTIFY searchTextChanged)
    Q_PROPERTY(QString secondPartMarked READ secondPartMarked NOTIFY searchTextChanged)
    Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY noteChanged)
    Q_PROPERTY(bool isCopied READ isCopied NOTIFY isCopiedChanged)
    // The tags under the note: a list (possibly empty), or null for no tag row.
    Q_PROPERTY(QVariant shownHashtags READ shownHashtags NOTIFY hashtagsChanged)
    Q_PROPERTY(bool isAudioPlaying READ isAudioPlaying NOTIFY playChanged)
    Q_PROPERTY(bool isAudioPaused READ isAudioPaused NOTIFY playChanged)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY playChanged)
    Q_PROPERTY(QString playColourName READ playColourName NOTIFY playChanged)
    // What assistive technology reads for the note, as one item: its text (a processed note's
    // transcript, then its result), its time and its tags.
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY spokenTextChanged)
    // How long "Copied" shows after a copy, in milliseconds.
    Q_PROPERTY(
        int copiedDuration READ copiedDuration WRITE setCopiedDuration NOTIFY copiedDurationChanged)

public:
    explicit NoteBubble(QObject *parent = nullptr);

    // The "Copied" duration new bubbles start with (3 seconds).
    static int defaultCopiedDuration();
    static void setDefaultCopiedDuration(int ms);

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);
    QVariant noteValue() const { return QVariant::fromValue(m_note); }
    void setNote(const QVariant &note);
    const Message &message() const { return m_note; }

    QString noteId() const { return m_hasNote ? uuidText(m_note.id) : QString(); }
    QString timestamp() const { return m_note.timestamp; }
    bool hasTwoParts() const;
    QString firstPart() const;
    QString secondPart() const;
    QString copyText() const;
    QString spokenText() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString firstPartMarked() const;
    QString secondPartMarked() const;
    bool hasAudio() const { return !m_note.audioFilename.isEmpty(); }
    bool isCopied() const { return m_note.isCopied; }
    QVariant shownHashtags() const;
    bool isAudioPlaying() const { return m_play.isAudioPlaying(); }
    bool isAudioPaused() const { return m_play.isAudioPaused(); }
    QString playSymbol() const { return PlayControl::symbol(m_play.look()); }
    QString playColourName() const { return PlayControl::colourName(m_play.look()); }
    int copiedDuration() const { return m_copiedTimer.interval(); }
    void setCopiedDuration(int ms);

    // The copy button.
    Q_INVOKABLE void copy();
    // The play control.
    Q_INVOKABLE void tapPlay();
    // The bubble came on screen: a newly created note is copied at once.
    Q_INVOKABLE void appeared();

signals:
    void stateChanged();
    void noteChanged();
    void isCopiedChanged();
    void hashtagsChanged();
    void playChanged();
    void copiedDurationChanged();
    void searchTextChanged();
    void spokenTextChanged();

private:
    void setIsCopied(bool value);
    void createdHashtagChanged();
    void checkPlayingNote();

    QPointer<WhisperState> m_state;
    QList<QMetaObject::Connection> m_connections;
    Message m_note;
    bool m_hasNote = false;
    std::optional<QStringList> m_receivedHashtags;
    PlayControl m_play;
    QTimer m_copiedTimer;
    bool m_playingCheckPosted = false;
    QString m_searchText;
};

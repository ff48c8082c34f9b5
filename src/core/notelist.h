#pragma once

#include "core/appcontext.h"
#include "core/message.h"
#include "core/notedeletions.h"
#include "core/notestore.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <memory>
#include <optional>

class StoredSettings;

// The note list: the notes in memory, oldest first, kept in step with the note store, and the
// deletions that can still be undone. Everything here lives on the main thread.
class NoteList : public QObject {
    Q_OBJECT
public:
    // How the stored notes reach messages(): all on one later turn of the main thread; the
    // newest on that turn and the older ones slice by slice on the turns after (for a screen
    // that shows the newest first, so that the first frame and input never wait for a long
    // list); or none at all, for a command that only adds notes.
    enum class Loading { Whole, NewestFirst, AppendOnly };
    // How many notes the first turn of NewestFirst loads, and each later turn.
    static constexpr int newestNotesFirst = 200;
    static constexpr int olderNotesPerTurn = 2000;

    NoteList(const AppContext &context, QObject &turns, const StoredSettings &settings,
             Loading loading, QObject *parent = nullptr);
    ~NoteList() override;

    const QList<Message> &messages() const { return m_messages; }
    void setMessages(const QList<Message> &messages);
    std::optional<Message> find(const QUuid &id) const;

    std::optional<QUuid> createdMessageId() const { return m_createdMessageId; }
    void setCreatedMessageId(const std::optional<QUuid> &id);
    // Whether the newest created note goes to the clipboard when it shows: a recording's does,
    // a note made from a file named to keepOffClipboard does not.
    bool createdMessageCopies() const { return m_createdMessageCopies; }
    void keepOffClipboard(const QString &audioFile);
    // The note of from will name to instead.
    void carryClipboardChoice(const QString &from, const QString &to);

    void saveMessages();
    // A new note; it joins the list on a later turn, in the order of these calls, and
    // noteStored then says whether it reached the store. id is the note's id when not null (a
    // kept recording's note carries an id made from the kept item's).
    Message createMessage(const QString &text, const QString &timestamp, const QString &audioFile,
                          const std::optional<QStringList> &hashtags, const QUuid &id = {});
    // The stored note with this id, read from the store (it may not be in messages()).
    std::optional<Message> storedNote(const QUuid &id) { return m_store.find(id); }
    void applyHashtags(const QUuid &id, const QStringList &tags);
    void deleteMessage(int index);
    void clearMessages();

    void removeAndHold(const QList<QUuid> &ids);
    void clearMessagesUndoably();
    bool undoDeletion();
    NoteDeletions *deletions() const { return m_deletions.get(); }
    QList<RemovedNote> removeNotes(const QList<QUuid> &ids);
    void restoreNotes(const QList<RemovedNote> &notes);

    // Full path of a note's kept audio file (see NoteStore::audioPath).
    std::optional<QString> audioPath(const QString &audioFilename, QString *error) const
    {
        return m_store.audioPath(audioFilename, error);
    }

signals:
    void messagesChanged();
    void messageAppended(int index);
    void messageRemoved(int index);
    void messageInserted(int index);
    void messageChanged(int index);
    void messagesReset();
    void messagesPrepended(int count);
    void notesNotSaved(const QString &line);
    // A note made by createMessage was written to the store (stored), or its write failed.
    void noteStored(const QUuid &id, bool stored);
    void createdMessageIdChanged();

private:
    void load();
    bool loadOlderNotes();
    void loadOlderNotesLater();
    void loadAllNotes();
    void followOtherProcesses();

    AppContext m_context;
    // Work left for a later turn of the main thread is posted to this object (the state
    // object), so that whoever owns the state can run its turns.
    QObject &m_turns;
    const StoredSettings &m_settings;
    NoteStore m_store;
    Loading m_loading;
    QList<Message> m_messages;
    std::optional<QUuid> m_createdMessageId;
    bool m_createdMessageCopies = true;
    QSet<QString> m_keptOffClipboard;
    // Declared after m_store: held audio is removed through it when this goes.
    std::unique_ptr<NoteDeletions> m_deletions;
};

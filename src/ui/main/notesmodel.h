#pragma once

#include "core/message.h"
#include "ui/main/foldedtexts.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

#include "core/whisperstate.h"

// The notes of a WhisperState, one row per note, in stored order (oldest first). Follows the
// state's fine-grained change signals so that rows keep their identity.
class NotesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TextRole,
        TimestampRole,
        IsCopiedRole,
        AudioFilenameRole,
        HashtagsRole, // null without tags, else a list of texts
        NoteRole,     // the whole note, for views that keep their own copy
    };
    Q_ENUM(Roles)

    explicit NotesModel(QObject *parent = nullptr);

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Message &note(int row) const;
    // The note's text folded for search (searchfolding), once when the note arrives or changes.
    QStringView foldedText(int row) const { return m_folded.at(row); }
    // Which characters the folded text holds (TextSearch::characterMask).
    std::uint64_t foldedMask(int row) const { return m_folded.mask(row); }

    // Folds a text for search: case, marks, width, Chinese script and kana (searchfolding).
    static QString foldCase(const QString &text);

signals:
    void stateChanged();

private:
    void reset();
    // The state put count older notes in front of its list.
    void prependFromState(int count);

    QPointer<WhisperState> m_state;
    // The model's own copy, so that rows read between a change's begin and end are consistent.
    QList<Message> m_notes;
    FoldedTexts m_folded;
    QList<QMetaObject::Connection> m_connections;
};

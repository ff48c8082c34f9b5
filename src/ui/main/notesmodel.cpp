/*
 * Mirrors a WhisperState's notes as a list model, keeping its own copy of each note next to a
 * folded search text in m_folded, row for row. Each state signal is matched by the right model
 * change: single inserts, removals and edits row by row, a prepend of older notes as one
 * insertion, and anything larger as a reset. Folding happens once per arriving or changed note, so
 * searches read the stored folded text.
 */
#include "ui/main/notesmodel.h"

#include "core/searchfolding.h"
#include "core/whisperstate.h"

NotesModel::NotesModel(QObject *parent) : QAbstractListModel(parent) {}

void NotesModel::setState(WhisperState *state)
{
    if (state == m_state)
        return;
    // The old state's connections are dropped so its signals no longer change this model.
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (m_state) {
        // The state already holds the new note at row when it signals, so the copy is read from
        // there; m_folded is updated inside the same begin/end so both lists keep the same length.
        const auto inserted = [this](int row) {
            beginInsertRows({}, row, row);
            m_notes.insert(row, m_state->messages().at(row));
            m_folded.insert(row, foldCase(m_notes.at(row).text));
            endInsertRows();
        };
        m_connections << connect(m_state, &WhisperState::messageAppended, this, inserted);
        m_connections << connect(m_state, &WhisperState::messageInserted, this, inserted);
        m_connections << connect(m_state, &WhisperState::messageRemoved, this, [this](int row) {
            beginRemoveRows({}, row, row);
            m_notes.removeAt(row);
            m_folded.remove(row);
            endRemoveRows();
        });
        // An edit keeps the row and its identity; dataChanged without roles tells views every role
        // may have changed.
        m_connections << connect(m_state, &WhisperState::messageChanged, this, [this](int row) {
            m_notes[row] = m_state->messages().at(row);
            m_folded.replace(row, foldCase(m_notes.at(row).text));
            emit dataChanged(index(row), index(row));
        });
        m_connections << connect(m_state, &WhisperState::messagesPrepended, this,
                                 &NotesModel::prependFromState);
        m_connections << connect(m_state, &WhisperState::messagesReset, this, &NotesModel::reset);
        // When the state is destroyed, reset rebuilds from m_state, which yields an empty list
        // once it is null.
        m_connections << connect(m_state, &QObject::destroyed, this, &NotesModel::reset);
    }
    // Also runs for a null state, so a detached model shows no rows.
    reset();
    emit stateChanged();
}

void NotesModel::reset()
{
    beginResetModel();
    m_notes = m_state ? m_state->messages() : QList<Message>();
    std::vector<QString> folded;
    folded.reserve(size_t(m_notes.size()));
    for (const Message &m : std::as_const(m_notes))
        folded.push_back(foldCase(m.text));
    m_folded.reset(folded);
    endResetModel();
}

void NotesModel::prependFromState(int count)
{
    // Folding is done before beginInsertRows; the state already holds the count new notes at its
    // front.
    const QList<Message> &all = m_state->messages();
    std::vector<QString> folded;
    folded.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        folded.push_back(foldCase(all.at(row).text));
    beginInsertRows({}, 0, count - 1);
    // Walks back from count - 1 to 0 so that all.at(0) ends up first; for count 3 it prepends rows
    // 2, 1, then 0.
    for (int row = count; row-- > 0;)
        m_notes.prepend(all.at(row));
    m_folded.prepend(folded);
    endInsertRows();
}

int NotesModel::rowCount(const QModelIndex &parent) const
{
    // m_folded has the same length as m_notes, so either gives the count.
    return parent.isValid() ? 0 : int(m_folded.size());
}

const Message &NotesModel::note(int row) const
{
    return m_notes.at(row);
}

QVariant NotesModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or one out of range returns an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Message &m = note(index.row());
    switch (role) {
    case IdRole:
        return uuidText(m.id);
    case Qt::DisplayRole:
    case TextRole:
        return m.text;
    case TimestampRole:
        return m.timestamp;
    case IsCopiedRole:
        return m.isCopied;
    case AudioFilenameRole:
        return m.audioFilename;
    case HashtagsRole:
        // A note without tags gives a null QVariant, not an empty list, so views can tell "no tag
        // row" from "no tags".
        return m.hashtags ? QVariant(*m.hashtags) : QVariant();
    case NoteRole:
        return QVariant::fromValue(m);
    default:
        return {};
    }
}

QHash<int, QByteArray> NotesModel::roleNames() const
{
    return {
        {IdRole, "noteId"},
        {TextRole, "text"},
        {TimestampRole, "timestamp"},
        {IsCopiedRole, "isCopied"},
        {AudioFilenameRole, "audioFilename"},
        {HashtagsRole, "hashtags"},
        {NoteRole, "note"},
    };
}

QString NotesModel::foldCase(const QString &text)
{
    return searchfolding::fold(text);
}

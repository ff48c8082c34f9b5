/*
 * A list model that owns its AudioImport objects and runs them one after another. addFile appends
 * a row, connects the import's signals and calls startNext, which starts the first waiting import
 * only while none is decoding or transcribing. handedOver and failed lead, on a later turn, to
 * removeImport or startNext, and removeImport drops the row before cancelling and deleting the
 * import, then starts the next.
 */
#include "ui/main/importsmodel.h"

#include "core/whisperstate.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ImportsModel::ImportsModel(QObject *parent) : QAbstractListModel(parent) {}

ImportsModel::~ImportsModel() = default;

void ImportsModel::setState(WhisperState *state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

QUrl ImportsModel::startFolder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // An empty or missing music location falls back to the home folder.
    const bool hasMusic = !music.isEmpty() && QFileInfo(music).isDir();
    return QUrl::fromLocalFile(hasMusic ? music : QDir::homePath());
}

int ImportsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ImportsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const AudioImport &import = *m_imports[size_t(index.row())];
    switch (role) {
    case FileNameRole:
        return QFileInfo(import.source()).fileName();
    case ProgressRole:
        return import.progress();
    case StatusRole:
        return import.stage() == AudioImport::Stage::waiting ? tr("Waiting") : import.status();
    case FailedRole:
        return import.stage() == AudioImport::Stage::failed;
    }
    return {};
}

QHash<int, QByteArray> ImportsModel::roleNames() const
{
    return {{FileNameRole, "fileName"},
            {ProgressRole, "progress"},
            {StatusRole, "status"},
            {FailedRole, "failed"}};
}

int ImportsModel::rowOf(const AudioImport *import) const
{
    for (size_t i = 0; i < m_imports.size(); ++i) {
        if (m_imports[i].get() == import)
            return int(i);
    }
    return -1;
}

void ImportsModel::addFiles(const QList<QUrl> &files)
{
    for (const QUrl &url : files) {
        if (url.isLocalFile())
            addFile(url.toLocalFile());
    }
}

void ImportsModel::addFile(const QString &path)
{
    // Without a state the path is dropped and no row is added.
    if (!m_state || path.isEmpty())
        return;
    const int row = count();
    beginInsertRows({}, row, row);
    m_imports.push_back(std::make_unique<AudioImport>(*m_state, *m_clock, path));
    AudioImport *import = m_imports.back().get();
    endInsertRows();
    emit countChanged();
    connect(import, &AudioImport::changed, this, [this, import] {
        // The row is looked up on each change, since removals before it shift it; a removed import
        // finds -1 and updates nothing.
        const int r = rowOf(import);
        if (r >= 0)
            emit dataChanged(index(r), index(r));
    });
    // Done: the note takes over. Failed after its audio was converted: the pending list takes
    // over (with the reason and a Retry). Failed before (not decodable): the row stays with the
    // reason until dismissed. Either way the next file goes on.
    connect(import, &AudioImport::handedOver, this, [this, import] {
        // Removal waits for a later turn so the import is not destroyed while it is still emitting
        // this signal.
        QMetaObject::invokeMethod(
            this, [this, import] { removeImport(import); }, Qt::QueuedConnection);
    });
    connect(
        import, &AudioImport::failed, this,
        [this, import] {
            // A pending id means the failure left a pending note, so the row goes; without one the
            // row stays with its reason and the queue moves on.
            if (!import->pendingId().isEmpty())
                removeImport(import);
            else
                startNext();
        },
        Qt::QueuedConnection);
    startNext();
}

void ImportsModel::startNext()
{
    for (const auto &import : m_imports) {
        const AudioImport::Stage stage = import->stage();
        if (stage == AudioImport::Stage::decoding || stage == AudioImport::Stage::transcribing)
            return; // one at a time
    }
    // Imports start in the order they were added: the first waiting row goes.
    for (const auto &import : m_imports) {
        if (import->stage() == AudioImport::Stage::waiting) {
            import->start();
            return;
        }
    }
}

void ImportsModel::removeImport(AudioImport *import)
{
    const int row = rowOf(import);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    // The import is moved out before the erase so it outlives the row's removal, and is cancelled
    // and destroyed only once the view no longer shows it.
    std::unique_ptr<AudioImport> gone = std::move(m_imports[size_t(row)]);
    m_imports.erase(m_imports.begin() + row);
    endRemoveRows();
    emit countChanged();
    gone->cancel();
    gone.reset();
    startNext();
}

void ImportsModel::cancel(int row)
{
    if (row >= 0 && row < count())
        removeImport(m_imports[size_t(row)].get());
}

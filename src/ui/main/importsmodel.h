#pragma once

#include "core/audioimport.h"
#include "core/whisperstate.h"
#include "platform/clock.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <memory>
#include <vector>

// The audio files being brought in, one row each while it works: the file's name, a progress
// bar's value, what is happening ("Decoding", "piece 2 of 5", or why it failed). One import
// runs at a time (each takes the place of the recording being made); the others wait. A row
// goes when its text has become the note, when it was kept pending (the pending list shows it
// then), or when cancelled; a file that could not be decoded stays until dismissed with
// cancel().
class ImportsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Where the file dialog opens: the user's music folder where there is one, else home.
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
public:
    enum Roles { FileNameRole = Qt::UserRole + 1, ProgressRole, StatusRole, FailedRole };
    Q_ENUM(Roles)

    explicit ImportsModel(QObject *parent = nullptr);
    ~ImportsModel() override;

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);
    // Tests pass their own clock; the system clock otherwise.
    void setClock(const Clock *clock) { m_clock = clock; }
    int count() const { return int(m_imports.size()); }
    static QUrl startFolder();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Dropped files or those picked in the file dialog; local files only.
    Q_INVOKABLE void addFiles(const QList<QUrl> &files);
    Q_INVOKABLE void addFile(const QString &path);
    // Stops the row's import and removes its row.
    Q_INVOKABLE void cancel(int row);

signals:
    void stateChanged();
    void countChanged();

private:
    void startNext();
    void removeImport(AudioImport *import);
    int rowOf(const AudioImport *import) const;

    QPointer<WhisperState> m_state;
    SystemClock m_systemClock;
    const Clock *m_clock = &m_systemClock;
    std::vector<std::unique_ptr<AudioImport>> m_imports;
};

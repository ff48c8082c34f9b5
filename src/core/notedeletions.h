#pragma once

#include "core/message.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class Scheduler;

// A note taken out of the list, with the place it had there.
struct RemovedNote {
    qsizetype position = 0;
    Message message;
};

// Deleted notes held back for a while so that their deletion can be undone. Each deletion (one
// swipe, a batch, Clear All) is one batch; undo brings back the newest batch still held. A
// batch's audio files are removed only when its time is over, or when the holder goes (at quit):
// until then a restored note finds its audio where it was.
class NoteDeletions : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    // Notes in the newest batch, for the undo bar's text.
    Q_PROPERTY(int latestCount READ latestCount NOTIFY changed)
    // Raised with every new batch, so that the bar can show its time afresh.
    Q_PROPERTY(int serial READ serial NOTIFY changed)
public:
    static constexpr double undoSeconds = 8.0;

    NoteDeletions(const Scheduler &scheduler, std::function<void(const Message &)> deleteAudio,
                  QObject *parent = nullptr);
    // Whatever is still held is final now: its audio is removed.
    ~NoteDeletions() override;

    bool canUndo() const { return !m_batches.isEmpty(); }
    int latestCount() const;
    int serial() const { return m_serial; }

    // Holds a deletion. removeAudio false: the notes' audio files are never touched (Clear All
    // leaves the recordings on disk).
    void hold(QList<RemovedNote> removed, bool removeAudio);
    // The newest batch, no longer held (nothing of it is removed), or nullopt.
    std::optional<QList<RemovedNote>> takeLatest();
    // Ends every batch now, as if its time had passed.
    void finishAll();
    // count notes were put in front of the list: every held place moves down by as many.
    void notesPrepended(qsizetype count);

signals:
    void changed();

private:
    struct Batch {
        int serial;
        QList<RemovedNote> notes;
        bool removeAudio;
        QPointer<QTimer> timer;
    };
    void finish(const Batch &batch);

    const Scheduler &m_scheduler;
    std::function<void(const Message &)> m_deleteAudio;
    QList<Batch> m_batches; // oldest first
    int m_serial = 0;
};

/*
 * Holds deleted notes in batches, each with its own scheduler timer. A batch ends when its timer
 * fires, when finishAll runs or when the holder is destroyed; finish then removes its audio if the
 * batch asked for that. takeLatest instead hands the newest batch back untouched for undo. Timers
 * find their batch by serial, so the list can shift meanwhile.
 */
#include "core/notedeletions.h"

#include "platform/scheduler.h"

NoteDeletions::NoteDeletions(const Scheduler &scheduler,
                             std::function<void(const Message &)> deleteAudio, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_deleteAudio(std::move(deleteAudio))
{}

NoteDeletions::~NoteDeletions()
{
    // No signal from here: the screens bound to this may be going too.
    for (const Batch &batch : std::as_const(m_batches))
        finish(batch);
}

int NoteDeletions::latestCount() const
{
    return m_batches.isEmpty() ? 0 : int(m_batches.constLast().notes.size());
}

void NoteDeletions::hold(QList<RemovedNote> removed, bool removeAudio)
{
    if (removed.isEmpty())
        return;
    const int serial = ++m_serial;
    // The lookup goes by serial, not index, because other batches may have been taken out before
    // this timer fires.
    QTimer *timer = m_scheduler.after(undoSeconds, this, [this, serial] {
        for (qsizetype i = 0; i < m_batches.size(); ++i) {
            if (m_batches[i].serial != serial)
                continue;
            const Batch batch = m_batches.takeAt(i);
            finish(batch);
            emit changed();
            return;
        }
    });
    m_batches.append({serial, std::move(removed), removeAudio, timer});
    emit changed();
}

std::optional<QList<RemovedNote>> NoteDeletions::takeLatest()
{
    if (m_batches.isEmpty())
        return std::nullopt;
    Batch batch = m_batches.takeLast();
    // The timer is deleted so it cannot finish a restored batch later; the QPointer is null if the
    // timer has already gone.
    if (batch.timer)
        delete batch.timer.data();
    emit changed();
    return std::move(batch.notes);
}

void NoteDeletions::finishAll()
{
    if (m_batches.isEmpty())
        return;
    // The list is emptied before any audio is removed, so canUndo is already false by the time
    // changed is emitted.
    const QList<Batch> batches = std::exchange(m_batches, {});
    for (const Batch &batch : batches) {
        if (batch.timer)
            delete batch.timer.data();
        finish(batch);
    }
    emit changed();
}

void NoteDeletions::finish(const Batch &batch)
{
    if (!batch.removeAudio)
        return;
    for (const RemovedNote &removed : batch.notes)
        if (!removed.message.audioFilename.isEmpty())
            m_deleteAudio(removed.message);
}

void NoteDeletions::notesPrepended(qsizetype count)
{
    // A note held at place 3 goes back to place 203 after 200 older notes are put in front.
    for (Batch &batch : m_batches)
        for (RemovedNote &note : batch.notes)
            note.position += count;
}

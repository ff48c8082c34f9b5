/*
 * Cleans up at start-up after earlier processes that ended early. Stale temporary folders are
 * swept whenever the temporary folder is known. Untranscribed recordings and leftover spoken
 * replies are touched only when the documents lock reports this process alone. Recordings are
 * found through their marks and handed to PendingRecordings. A mark is removed once its recording
 * is kept or turns out to be gone or empty, and it stays on a failed keep so the next start
 * retries. share() is then called on the lock whether or not anything was collected.
 */
#include "core/leftovers.h"

#include "core/pendingrecordings.h"
#include "core/recordingmarks.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/processtemporary.h"
#include "platform/shareduse.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A WAV file's header alone: no audio was written after it.
constexpr qint64 wavHeaderBytes = 44;

// Prefers the creation time, then the modification time, then the clock, since a file system may
// report no valid birth time.
QString timestampOf(const QFileInfo &file, const Clock &clock)
{
    QDateTime when = file.birthTime();
    if (!when.isValid())
        when = file.lastModified();
    if (!when.isValid())
        when = clock.now();
    return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Returns how many recordings were moved to pending. A mark whose recordingOf is empty is skipped
// and left in place.
int keepUntranscribed(const QString &documents, PendingRecordings &pending, const Clock &clock)
{
    int kept = 0;
    const QFileInfoList marks =
        QDir(documents).entryInfoList({recordingmarks::markPattern()}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &mark : marks) {
        const QString recording = recordingmarks::recordingOf(mark.filePath());
        if (recording.isEmpty())
            continue;
        const QFileInfo audio(recording);
        // A recording that was moved on (kept, or removed with its note) left its mark behind;
        // one that never got past its header holds nothing to send.
        if (!audio.exists() || atomicfile::isNonRegular(recording) ||
            audio.size() <= wavHeaderBytes) {
            QFile::remove(mark.filePath());
            continue;
        }
        QString error;
        if (!pending.keep(recording, timestampOf(audio, clock), FailureKind::unreachable,
                          QStringLiteral("The app ended before the transcript came back."),
                          &error)) {
            // The mark stays: the next start tries again.
            console::print(QStringLiteral("Failed to keep the recording ") + recording +
                           QStringLiteral(": ") + error);
            continue;
        }
        QFile::remove(mark.filePath());
        ++kept;
    }
    return kept;
}

// Only names that match an upper-case canonical UUID plus .mp3 are removed, so other mp3 files
// stay. A file that fails to delete is not counted.
int removeReplies(const QString &temporary)
{
    // Spoken replies are named by a UUID in its canonical form.
    static const QRegularExpression reply(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.mp3$"));
    int removed = 0;
    const QFileInfoList files =
        QDir(temporary).entryInfoList({QStringLiteral("*.mp3")}, QDir::Files);
    for (const QFileInfo &file : files)
        if (reply.match(file.fileName()).hasMatch() && QFile::remove(file.filePath()))
            ++removed;
    return removed;
}

} // namespace

Leftovers::Leftovers(const Folders &folders) : m_folders(folders)
{
    if (const std::optional<QString> documents = m_folders.documents())
        m_use = std::make_unique<SharedUse>(
            QDir(*documents).filePath(QStringLiteral(".recordings.lock")));
}

Leftovers::~Leftovers() = default;

Leftovers::Collected Leftovers::collect(PendingRecordings &pending, const Clock &clock)
{
    Collected collected;
    const std::optional<QString> temporary = m_folders.temporary();
    if (temporary)
        collected.foldersRemoved = processtemporary::removeStale(*temporary);
    // Without a documents folder m_use is null, so recordings and replies are never collected,
    // only stale folders.
    if (m_use && m_use->isAlone()) {
        if (const std::optional<QString> documents = m_folders.documents())
            collected.recordingsKept = keepUntranscribed(*documents, pending, clock);
        if (temporary)
            collected.repliesRemoved = removeReplies(*temporary);
    }
    // Holds the lock from here on, as every user of the documents folder does while it lives.
    if (m_use)
        m_use->share();
    if (collected.recordingsKept + collected.foldersRemoved + collected.repliesRemoved > 0)
        console::print(QStringLiteral("Left by an earlier run that ended early: %1 recordings "
                                      "without a transcript, now kept pending; %2 temporary "
                                      "folders and %3 spoken replies, removed")
                           .arg(collected.recordingsKept)
                           .arg(collected.foldersRemoved)
                           .arg(collected.repliesRemoved));
    return collected;
}

#pragma once

#include <QString>
#include <memory>

class Clock;
class Folders;
class PendingRecordings;
class SharedUse;

// What processes that ended without tidying up (a crash, a kill) left in the data root, collected
// when a process starts:
// - a recording that never got its transcript (it still carries its mark, see recordingmarks)
//   becomes a kept recording, sent again like any other; its file is moved, never removed;
// - a temporary folder of a process that is no longer running is removed;
// - spoken replies left in the temporary folder are removed.
// Recordings and replies are collected only by a process that finds itself the only user of the
// documents folder (every user holds its lock, ".recordings.lock", while it lives), so that a
// recording another process is still working on is never taken.
class Leftovers {
public:
    struct Collected {
        int recordingsKept = 0;
        int foldersRemoved = 0;
        int repliesRemoved = 0;
    };

    explicit Leftovers(const Folders &folders);
    ~Leftovers();

    // Collects once; a line on the console says what was collected, when anything was.
    Collected collect(PendingRecordings &pending, const Clock &clock);

private:
    const Folders &m_folders;
    std::unique_ptr<SharedUse> m_use;
};

#pragma once

#include <QString>

// An exclusive advisory lock (flock) on a lock file, held until this goes. The kernel lets go
// of it when the process ends however it ends, so a killed holder never leaves it taken.
class FileLock {
public:
    enum class Wait { untilFree, never };

    FileLock() = default;
    // Creates the lock file (0600) when missing. A path that is not a regular file is refused.
    FileLock(const QString &path, Wait wait);
    ~FileLock();
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool isHeld() const { return m_fd >= 0; }
    // Another holder has it (with Wait::never); false for any other reason it is not held.
    bool isBusy() const { return m_busy; }
    // Why it is not held.
    const QString &error() const { return m_error; }
    const QString &path() const { return m_path; }

    // Lets go of the lock, first removing the lock file when removeFile is true (a later
    // locker then makes a new one; see PendingStore for why that is safe there).
    void release(bool removeFile = false);

private:
    QString m_path;
    int m_fd = -1;
    bool m_busy = false;
    QString m_error;
};

#pragma once

#include <QString>

// A lock file that every process using a shared resource holds in shared mode (flock). A process
// that takes it exclusively without waiting is the only user: it may tidy what users that
// crashed left behind, knowing that nobody is working on it, then it shares the lock like
// everyone else. Those starting meanwhile wait for that tidying to end. The kernel lets go of the
// lock when its process ends, however it ends.
class SharedUse {
public:
    // Takes the lock: exclusively when nobody holds it (isAlone()), else shared, waiting for an
    // exclusive holder to share. A path that cannot be opened as a regular file is not locked:
    // the user is then never alone.
    explicit SharedUse(const QString &lockPath);
    ~SharedUse();
    SharedUse(const SharedUse &) = delete;
    SharedUse &operator=(const SharedUse &) = delete;

    bool isAlone() const { return m_alone; }
    bool isHeld() const { return m_fd >= 0; }
    // Turns the exclusive lock into a shared one; others may start using the resource.
    void share();

private:
    int m_fd = -1;
    bool m_alone = false;
};

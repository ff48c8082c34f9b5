#include "platform/shareduse.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int lockRetrying(int fd, int operation)
{
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}
} // namespace

SharedUse::SharedUse(const QString &lockPath)
{
    // O_NONBLOCK and O_NOFOLLOW: a FIFO or a link planted at the path must not block or redirect.
    const int fd = ::open(QFile::encodeName(lockPath).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    if (lockRetrying(fd, LOCK_EX | LOCK_NB) == 0) {
        m_alone = true;
    } else if (lockRetrying(fd, LOCK_SH) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

SharedUse::~SharedUse()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void SharedUse::share()
{
    if (m_fd < 0 || !m_alone)
        return;
    // Converting is not atomic (the exclusive lock goes first): another process may take it
    // exclusively in between and tidy too, which is harmless because this one shares before it
    // starts using the resource.
    if (lockRetrying(m_fd, LOCK_SH) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_alone = false;
}

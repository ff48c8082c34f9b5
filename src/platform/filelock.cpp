/*
 * Takes an exclusive flock on a lock file. It opens or creates the file without following a
 * symlink, checks that it is a regular file, and then locks it, waiting or not as Wait says. Every
 * failure records a reason and closes the descriptor, so an open descriptor means the lock is
 * held. Moves hand the descriptor over and leave the source unheld. release optionally unlinks the
 * file and then closes the descriptor, which frees the lock.
 */
#include "platform/filelock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

FileLock::FileLock(const QString &path, Wait wait) : m_path(path)
{
    // O_NONBLOCK: a FIFO planted at the path must not block the open.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = QStringLiteral("\"%1\" is not a regular file").arg(path);
        ::close(fd);
        return;
    }
    int rc;
    // Retried on EINTR, so a signal arriving during a waiting lock is not taken as failure.
    do {
        rc = ::flock(fd, LOCK_EX | (wait == Wait::never ? LOCK_NB : 0));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // EWOULDBLOCK comes only from LOCK_NB, so busy means Wait::never was used and another
        // holder has the lock.
        m_busy = errno == EWOULDBLOCK;
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return;
    }
    m_fd = fd;
}

FileLock::~FileLock()
{
    release();
}

FileLock::FileLock(FileLock &&other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_busy(other.m_busy),
      m_error(std::move(other.m_error))
{}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        // The lock this object holds is let go before it takes over the other's descriptor.
        release();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
        m_busy = other.m_busy;
        m_error = std::move(other.m_error);
    }
    return *this;
}

void FileLock::release(bool removeFile)
{
    if (m_fd < 0)
        return;
    if (removeFile)
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

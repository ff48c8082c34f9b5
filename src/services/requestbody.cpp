/*
 * Describes a request body, either held whole in memory or streamed as head bytes, then a
 * recording file, then tail bytes. ConcatenatedFileDevice reads the streamed form as one read-only
 * sequence. readData maps each position to the head, the file or the tail, and seeks the file only
 * when its position has drifted. open refuses writing, and it also refuses a file whose size now
 * differs from fileSize, so the bytes read always match size().
 */
#include "services/requestbody.h"

#include <algorithm>
#include <cstring>

namespace relay {

RequestBody RequestBody::inMemory(QByteArray bytes)
{
    RequestBody body;
    body.bytes = std::move(bytes);
    return body;
}

RequestBody RequestBody::aroundFile(QByteArray head, QString filePath, qint64 fileSize,
                                    QByteArray tail)
{
    RequestBody body;
    body.head = std::move(head);
    body.filePath = std::move(filePath);
    body.fileSize = fileSize;
    body.tail = std::move(tail);
    return body;
}

qint64 RequestBody::size() const
{
    // For example, a head of 200 bytes, a file of 1000 and a tail of 50 give 1250.
    return isStreamed() ? head.size() + fileSize + tail.size() : bytes.size();
}

ConcatenatedFileDevice::ConcatenatedFileDevice(const RequestBody &body, QObject *parent)
    : QIODevice(parent), m_body(body), m_file(body.filePath)
{}

bool ConcatenatedFileDevice::open(OpenMode mode)
{
    if ((mode & WriteOnly) || !m_file.open(QIODevice::ReadOnly)) {
        setErrorString(m_file.errorString());
        return false;
    }
    if (m_file.size() != m_body.fileSize) {
        setErrorString(QStringLiteral("The recording changed before it was sent."));
        m_file.close();
        return false;
    }
    return QIODevice::open(mode);
}

void ConcatenatedFileDevice::close()
{
    m_file.close();
    QIODevice::close();
}

bool ConcatenatedFileDevice::seek(qint64 position)
{
    // Seeking to exactly size(), the end, is allowed; anything past it or negative is refused.
    if (position < 0 || position > size())
        return false;
    return QIODevice::seek(position);
}

qint64 ConcatenatedFileDevice::readData(char *data, qint64 maxSize)
{
    const qint64 headSize = m_body.head.size();
    const qint64 fileEnd = headSize + m_body.fileSize;
    qint64 position = pos();
    qint64 done = 0;
    // With head 200 and pos() 150, a read of 100 copies 50 bytes from the head, then loops to read
    // 50 from file offset 0.
    while (done < maxSize && position < size()) {
        qint64 got = 0;
        if (position < headSize) {
            got = std::min(maxSize - done, headSize - position);
            std::memcpy(data + done, m_body.head.constData() + position, size_t(got));
        } else if (position < fileEnd) {
            const qint64 want = std::min(maxSize - done, fileEnd - position);
            // The file is sought only when its position differs from the body's, for example after
            // the device was sought back.
            if (m_file.pos() != position - headSize && !m_file.seek(position - headSize))
                return -1;
            got = m_file.read(data + done, want);
            // A zero-byte read before fileEnd means the file is shorter than fileSize, which is
            // reported as an error rather than a short read.
            if (got <= 0) {
                setErrorString(got < 0 ? m_file.errorString()
                                       : QStringLiteral("The recording ended before its size."));
                return -1;
            }
        } else {
            got = std::min(maxSize - done, size() - position);
            std::memcpy(data + done, m_body.tail.constData() + (position - fileEnd), size_t(got));
        }
        done += got;
        position += got;
    }
    return done;
}

} // namespace relay

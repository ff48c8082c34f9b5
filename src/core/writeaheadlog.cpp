#include "core/writeaheadlog.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qint64 headerSize = 32;
constexpr qint64 frameHeaderSize = 24;
constexpr quint32 magicLittleEndian = 0x377f0682;
constexpr quint32 magicBigEndian = 0x377f0683;
constexpr quint32 formatVersion = 3007000;

quint32 bigEndianAt(const uchar *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

// SQLite's log checksum: two running sums over 32-bit words, each taken in the byte order the
// log's magic number names.
struct Checksum {
    quint32 s0 = 0;
    quint32 s1 = 0;
    bool bigEndian = false;

    void add(const uchar *bytes, qint64 size)
    {
        for (qint64 i = 0; i + 8 <= size; i += 8) {
            const quint32 a = bigEndian ? qFromBigEndian<quint32>(bytes + i)
                                        : qFromLittleEndian<quint32>(bytes + i);
            const quint32 b = bigEndian ? qFromBigEndian<quint32>(bytes + i + 4)
                                        : qFromLittleEndian<quint32>(bytes + i + 4);
            s0 += a + s1;
            s1 += b + s0;
        }
    }
    bool matches(const uchar *stored) const
    {
        return s0 == bigEndianAt(stored) && s1 == bigEndianAt(stored + 4);
    }
};

} // namespace

WriteAheadLogCheck checkWriteAheadLog(const QString &path)
{
    WriteAheadLogCheck check;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return check;
    const QByteArray bytes = file.readAll();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    const auto damaged = [&check](const QString &why) {
        check.damaged = true;
        check.why = why;
        return check;
    };
    if (size < headerSize)
        return damaged(QStringLiteral("the log is shorter than its header"));
    const quint32 magic = bigEndianAt(data);
    const quint32 pageSize = bigEndianAt(data + 8);
    Checksum sum;
    sum.bigEndian = magic == magicBigEndian;
    sum.add(data, headerSize - 8);
    if ((magic != magicLittleEndian && magic != magicBigEndian) ||
        bigEndianAt(data + 4) != formatVersion || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0 || !sum.matches(data + 24))
        return damaged(QStringLiteral("the log's header is damaged"));

    const quint32 salt1 = bigEndianAt(data + 16);
    const quint32 salt2 = bigEndianAt(data + 20);
    const qint64 frameSize = frameHeaderSize + pageSize;
    int firstBroken = -1; // 0-based: where SQLite's replay stops
    int frame = 0;
    for (qint64 at = headerSize; at + frameSize <= size; at += frameSize, ++frame) {
        const uchar *header = data + at;
        const bool thisGeneration =
            bigEndianAt(header + 8) == salt1 && bigEndianAt(header + 12) == salt2;
        const bool commit = bigEndianAt(header + 4) != 0;
        if (firstBroken < 0) {
            Checksum next = sum;
            next.add(header, 8);
            next.add(header + frameHeaderSize, pageSize);
            if (thisGeneration && next.matches(header + 16)) {
                sum = next;
                if (commit)
                    check.frames = frame + 1;
                continue;
            }
            // Frames of an earlier generation (other salts) are left over from before the log
            // was restarted; they only ever follow the current generation's frames.
            firstBroken = frame;
        } else if (thisGeneration && commit) {
            // Past the stop, a frame is checked from the sums its predecessor stored: one that
            // agrees was written whole in this generation, after the one that fails.
            Checksum alone{bigEndianAt(header - frameSize + 16),
                           bigEndianAt(header - frameSize + 20), sum.bigEndian};
            alone.add(header, 8);
            alone.add(header + frameHeaderSize, pageSize);
            if (alone.matches(header + 16))
                check.framesAfter = frame - firstBroken;
        }
    }
    if (check.framesAfter > 0)
        return damaged(QStringLiteral("frame %1 of the log is damaged, with %2 committed frames "
                                      "after it")
                           .arg(firstBroken + 1)
                           .arg(check.framesAfter));
    return check;
}

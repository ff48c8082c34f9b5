#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace relay {

// What a request sends: either bytes held in memory, or a head, the bytes of a file and a tail,
// read from the file while the request is being sent so that a recording is never held whole.
// A value type: it is built on the main thread and opened on the network thread.
struct RequestBody {
    QByteArray bytes; // the whole body, when filePath is empty

    QByteArray head;
    QString filePath;
    qint64 fileSize = 0; // the size announced for the file; a file that differs fails the send
    QByteArray tail;

    static RequestBody inMemory(QByteArray bytes);
    static RequestBody aroundFile(QByteArray head, QString filePath, qint64 fileSize,
                                  QByteArray tail);

    bool isStreamed() const { return !filePath.isEmpty(); }
    qint64 size() const;
};

// Reads head, then the file, then tail as one random-access device of a fixed size, so that Qt
// can announce its length and read it again from the start if it must resend. A file that ends
// early or grows while it is read makes the read fail rather than send a body of another size.
class ConcatenatedFileDevice : public QIODevice {
public:
    explicit ConcatenatedFileDevice(const RequestBody &body, QObject *parent = nullptr);

    // Opens the file as well; false with errorString() set when it cannot be read or no longer
    // has the announced size.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_body.size(); }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    RequestBody m_body;
    QFile m_file;
};

} // namespace relay

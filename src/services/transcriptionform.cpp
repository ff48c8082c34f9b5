#include "services/transcriptionform.h"

#include <QIODevice>
#include <QUuid>

namespace transcriptionform {
namespace {

constexpr QByteArrayView crlf = "\r\n";

void appendDelimiter(QByteArray &body, const QByteArray &boundary)
{
    body.append("--").append(boundary).append(crlf);
}

QByteArray head(const QByteArray &boundary, std::optional<Language> language)
{
    QByteArray head;
    appendDelimiter(head, boundary);
    head.append("Content-Disposition: form-data; name=\"model\"\r\n\r\n");
    head.append("whisper-1\r\n");
    appendDelimiter(head, boundary);
    if (language) {
        head.append("Content-Disposition: form-data; name=\"language\"\r\n\r\n");
        head.append(languages::code(*language).toUtf8()).append(crlf);
        appendDelimiter(head, boundary);
    }
    head.append("Content-Disposition: form-data; name=\"file\"; filename=\"audio.m4a\"\r\n");
    head.append("Content-Type: audio/x-m4a\r\n\r\n");
    return head;
}

QByteArray tail(const QByteArray &boundary)
{
    return QByteArray(crlf.data(), crlf.size()) + "--" + boundary + "--\r\n";
}

// Reads the rest of the device to the end of body, growing it only when the device holds more
// than it announced.
bool appendAll(QByteArray &body, QIODevice &device, QString *error)
{
    for (;;) {
        const qint64 announced = device.isSequential() ? 0 : device.size() - device.pos();
        const qint64 room = std::max<qint64>(announced, 64 * 1024);
        const qsizetype start = body.size();
        body.resize(start + room);
        const qint64 read = device.read(body.data() + start, room);
        if (read < 0) {
            *error = device.errorString();
            return false;
        }
        body.resize(start + read);
        if (read == 0 || device.atEnd())
            return true;
    }
}

} // namespace

QByteArray newBoundary()
{
    return "Boundary-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper();
}

QByteArray contentType(const QByteArray &boundary)
{
    return "multipart/form-data; boundary=" + boundary;
}

std::optional<QByteArray> build(const QByteArray &boundary, std::optional<Language> language,
                                QIODevice &audio, QString *error)
{
    const QByteArray formHead = head(boundary, language);
    const QByteArray formTail = tail(boundary);
    QByteArray body;
    const qint64 audioSize = audio.isSequential() ? 0 : audio.size();
    body.reserve(formHead.size() + audioSize + formTail.size());
    body.append(formHead);
    if (!appendAll(body, audio, error))
        return std::nullopt;
    body.append(formTail);
    return body;
}

} // namespace transcriptionform

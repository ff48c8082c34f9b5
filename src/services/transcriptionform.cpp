/*
 * Builds the multipart form around a recording as two byte strings, a head and a tail, so that the
 * recording's bytes can be sent between them without being copied into the form. The head, the
 * tail and contentType must all be given the same boundary.
 */
#include "services/transcriptionform.h"

#include <QUuid>

namespace transcriptionform {
namespace {

constexpr QByteArrayView crlf = "\r\n";

void appendDelimiter(QByteArray &body, const QByteArray &boundary)
{
    body.append("--").append(boundary).append(crlf);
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
    // The leading line end closes the file part's data, because the head ends with the blank line
    // that opens it. For example, boundary B gives "\r\n--B--\r\n".
    return QByteArray(crlf.data(), crlf.size()) + "--" + boundary + "--\r\n";
}

} // namespace transcriptionform

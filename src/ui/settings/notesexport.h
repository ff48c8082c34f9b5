#pragma once

#include "core/message.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The note list written out for the user: Markdown, JSON (the stored form) or plain text. The
// notes' own text goes out as it was spoken or processed, never as rich text; the newest note
// comes first, as in the window.
namespace notesexport {

enum class Format { Markdown, Json, PlainText };

// "md", "json" or "txt": the format a chosen file name asks for; Markdown when it names none.
Format formatForFileName(const QString &fileName);
QByteArray encode(const QList<Message> &messages, Format format);

} // namespace notesexport

#pragma once

#include "core/message.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The note list written out for the user, by the window's "Export notes…" and by
// `talvio notes export` alike: Markdown, JSON (the stored form) or plain text. The newest note
// comes first, as in the window, with every piece of a processed note (the transcript, then
// each reply) and its tags. Markdown shows the notes' text literally in any Markdown viewer
// (their markup is escaped, never rendered); JSON and plain text carry it exactly.
namespace notesexport {

enum class Format { Markdown, Json, PlainText };

// The format a file name asks for by its suffix (.md, .json, .txt); Markdown when it names none.
Format formatForFileName(const QString &fileName);
// The format called "md", "json" or "txt"; none for any other name.
std::optional<Format> formatNamed(const QString &name);

QByteArray encode(const QList<Message> &messages, Format format);

} // namespace notesexport

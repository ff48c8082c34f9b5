#pragma once

#include <QString>

class QTextStream;

// Text that came from outside (transcripts, replies, tags) written to a terminal, where control
// characters could move the cursor, retitle the window or worse instead of being read. (Markdown
// has its own escaping, with the notes exporter: platform/markdownescaping.h.)
namespace outputescaping {

// Whether the stream writes to a terminal.
bool isTerminal(const QTextStream &stream);

// The text with every control character (C0, DEL, C1) and every bidirectional override shown
// as an escape: "\x1b", "\u202e". Line breaks and tabs are escaped too: one note, one line.
QString forTerminal(const QString &text);

} // namespace outputescaping

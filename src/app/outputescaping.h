#pragma once

#include <QString>

class QTextStream;

// Text that came from outside (transcripts, replies, tags) written where it could act instead of
// being read: on a terminal, where control characters move the cursor, retitle the window or
// worse; and in Markdown, where markup would be rendered and an image fetched.
namespace outputescaping {

// Whether the stream writes to a terminal.
bool isTerminal(const QTextStream &stream);

// The text with every control character (C0, DEL, C1) and every bidirectional override shown
// as an escape: "\x1b", "\u202e". Line breaks and tabs are escaped too: one note, one line.
QString forTerminal(const QString &text);

// The text as literal Markdown: ASCII punctuation that Markdown or HTML gives a meaning
// (emphasis, links, images, code, tags, entities) is backslash-escaped, and so is what would
// start a heading, quote, list or rule at the start of a line.
QString forMarkdown(const QString &text);

} // namespace outputescaping

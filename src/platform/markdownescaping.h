#pragma once

#include <QString>

// Text that came from outside (transcripts, replies, tags) written into Markdown, where markup
// would be rendered and an image fetched instead of the text being read as it was said.
namespace markdownescaping {

// The text as literal Markdown: ASCII punctuation that Markdown or HTML gives a meaning
// (emphasis, links, images, code, tags, entities) is backslash-escaped, and so is what would
// start a heading, quote, list or rule at the start of a line.
QString literal(const QString &text);

} // namespace markdownescaping

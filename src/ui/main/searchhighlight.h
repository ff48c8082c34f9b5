#pragma once

#include <QString>

// A note's text with what the search matched marked, for a Text item in rich-text format. The
// note text itself is always escaped first: it is shown as written, never read as markup.
namespace searchhighlight {

// Empty when the search is empty or does not match (the plain text is shown then).
QString marked(const QString &text, const QString &search);

// The background of a matched stretch.
inline constexpr char colour[] = "#8a6a00";

} // namespace searchhighlight

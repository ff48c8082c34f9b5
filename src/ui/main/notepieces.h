#pragma once

#include <QString>
#include <QStringList>

// How a note's text is shown and copied. A processed note holds the transcript, the reply
// separator and the result; the screens show both and copy the result alone.
namespace notepieces {

// The text split at every separator.
QStringList pieces(const QString &text);
bool hasTwoParts(const QString &text);
// The first part of a two-part note, or the whole text.
QString firstPart(const QString &text);
// The second part of a two-part note (the text between the first and the second separator, or
// to the end), empty for a one-part note.
QString secondPart(const QString &text);
// What "Copy" puts on the pasteboard: the second part of a two-part note, else the whole text.
QString copyText(const QString &text);

} // namespace notepieces

/*
 * Splits a note's text at replySeparator; each helper first checks for the separator, so a text
 * without one comes back whole, with an empty second part.
 */
#include "ui/main/notepieces.h"

#include "core/message.h"

namespace notepieces {

QStringList pieces(const QString &text)
{
    return text.split(replySeparator);
}

bool hasTwoParts(const QString &text)
{
    return text.contains(replySeparator);
}

QString firstPart(const QString &text)
{
    return hasTwoParts(text) ? pieces(text).constFirst() : text;
}

QString secondPart(const QString &text)
{
    return hasTwoParts(text) ? pieces(text).at(1) : QString();
}

QString copyText(const QString &text)
{
    return hasTwoParts(text) ? secondPart(text) : text;
}

} // namespace notepieces

/*
 * Tells whether output goes to a terminal and, for text bound there, replaces each character a
 * terminal would act on with a visible escape, keeping every other character as it is.
 */
#include "app/outputescaping.h"

#include <QFile>
#include <QTextStream>
#include <unistd.h>

namespace outputescaping {
namespace {

bool isBidiControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

} // namespace

bool isTerminal(const QTextStream &stream)
{
    // A stream on a string or on a non-file device is never taken for a terminal, and neither is a
    // QFile without an open handle.
    const auto *file = qobject_cast<const QFile *>(stream.device());
    return file && file->handle() >= 0 && ::isatty(file->handle());
}

QString forTerminal(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // The order of the tests matters: newline, tab and carriage return are C0 controls too, so
        // they are caught first for their short forms; U+001B then becomes "\x1b" and U+0085
        // "\x85".
        if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (isControl(c))
            shown += QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
        else if (isBidiControl(c))
            shown += QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar(u'0'));
        else
            shown += ch;
    }
    return shown;
}

} // namespace outputescaping

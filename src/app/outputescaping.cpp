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
    const auto *file = qobject_cast<const QFile *>(stream.device());
    return file && file->handle() >= 0 && ::isatty(file->handle());
}

QString forTerminal(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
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

QString forMarkdown(const QString &text)
{
    static const QString inline_ = QStringLiteral("\\`*_[]<>&!|~");
    static const QString lineStart = QStringLiteral("#>-+=");
    QString md;
    md.reserve(text.size() + text.size() / 8);
    bool atLineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (inline_.contains(ch) || (atLineStart && lineStart.contains(ch)))
            md += u'\\';
        md += ch;
        // "1. " or "1) " at the start of a line would begin a numbered list.
        if (atLineStart && ch.isDigit()) {
            qsizetype j = i + 1;
            while (j < text.size() && text.at(j).isDigit())
                ++j;
            if (j < text.size() && (text.at(j) == u'.' || text.at(j) == u')')) {
                md += text.mid(i + 1, j - i - 1) + u'\\' + text.at(j);
                i = j;
            }
        }
        if (ch == u'\n')
            atLineStart = true;
        else if (ch != u' ')
            atLineStart = false;
    }
    return md;
}

} // namespace outputescaping

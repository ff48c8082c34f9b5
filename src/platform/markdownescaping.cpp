/*
 * Escapes text for Markdown in one pass, tracking whether the current position is still at the
 * start of a line, that is, preceded only by spaces since the last newline.
 */
#include "platform/markdownescaping.h"

namespace markdownescaping {

QString literal(const QString &text)
{
    static const QString inline_ = QStringLiteral("\\`*_[]<>&!|~");
    static const QString lineStart = QStringLiteral("#>-+=");
    QString md;
    md.reserve(text.size() + text.size() / 8);
    bool atLineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // Line-start characters are escaped only there: "# Title" becomes "\# Title", while "a#b"
        // is left alone.
        if (inline_.contains(ch) || (atLineStart && lineStart.contains(ch)))
            md += u'\\';
        md += ch;
        // "1. " or "1) " at the start of a line would begin a numbered list.
        if (atLineStart && ch.isDigit()) {
            qsizetype j = i + 1;
            while (j < text.size() && text.at(j).isDigit())
                ++j;
            if (j < text.size() && (text.at(j) == u'.' || text.at(j) == u')')) {
                // Copies the remaining digits and then the escaped punctuation: "12. x" becomes
                // "12\. x".
                md += text.mid(i + 1, j - i - 1) + u'\\' + text.at(j);
                // The loop resumes after the punctuation; ch is still the first digit, so
                // atLineStart is cleared below.
                i = j;
            }
        }
        // Spaces keep the line start, so "  # x" is still escaped.
        if (ch == u'\n')
            atLineStart = true;
        else if (ch != u' ')
            atLineStart = false;
    }
    return md;
}

} // namespace markdownescaping

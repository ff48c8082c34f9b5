/*
 * Turns the matched ranges into HTML. It takes them in the order matches returns them, escaping
 * the text between them and wrapping each match in a coloured span.
 */
#include "ui/main/searchhighlight.h"

#include "core/searchfolding.h"

namespace searchhighlight {

namespace {

QString escaped(QStringView text)
{
    // Escaping comes before the newline replacement, so the inserted <br> stays markup.
    return text.toString().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

} // namespace

QString marked(const QString &text, const QString &search)
{
    const QList<searchfolding::Range> ranges = searchfolding::matches(text, search);
    if (ranges.isEmpty())
        return {};
    // pre-wrap keeps runs of spaces as the plain text shows them.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    qsizetype at = 0;
    for (const searchfolding::Range &r : ranges) {
        html += escaped(QStringView(text).mid(at, r.start - at));
        html += QStringLiteral("<span style=\"background-color:%1\">").arg(QLatin1String(colour));
        html += escaped(QStringView(text).mid(r.start, r.length));
        html += QStringLiteral("</span>");
        // The next gap starts where this match ended.
        at = r.start + r.length;
    }
    html += escaped(QStringView(text).mid(at));
    html += QStringLiteral("</span>");
    return html;
}

} // namespace searchhighlight

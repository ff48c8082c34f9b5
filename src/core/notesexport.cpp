/*
 * Writes the note list out in one of three formats. The format is chosen by file suffix or by
 * name. encode passes JSON to encodeMessages and the other two formats to local writers. Both
 * writers walk the list from its last note to its first.
 */
#include "core/notesexport.h"

#include "platform/markdownescaping.h"

#include <QFileInfo>

namespace notesexport {

// The suffix is compared without regard to case: notes.TXT and notes.text give plain text, and a
// name with no suffix or an unknown one gives Markdown.
Format formatForFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return Format::Json;
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("text"))
        return Format::PlainText;
    return Format::Markdown;
}

// Only exact lower-case names match, so "MD" or "markdown" gives nullopt.
std::optional<Format> formatNamed(const QString &name)
{
    if (name == QLatin1String("md"))
        return Format::Markdown;
    if (name == QLatin1String("json"))
        return Format::Json;
    if (name == QLatin1String("txt"))
        return Format::PlainText;
    return std::nullopt;
}

namespace {

QString markdown(const QList<Message> &messages)
{
    using markdownescaping::literal;
    QString md = QStringLiteral("# Talvio notes\n");
    // The loop walks backwards, so the newest note, which is last in the list, becomes the first
    // section.
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        const Message &m = messages[i];
        md += QStringLiteral("\n## ") + literal(m.timestamp) + u'\n';
        // A rule between the transcript and each reply; an empty piece leaves no blank lines.
        const QStringList pieces = m.text.split(replySeparator);
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            if (k > 0)
                md += QStringLiteral("\n---\n");
            // A text made of a, separator, separator, b splits into a, an empty piece and b,
            // giving a, rule, rule, b: the empty piece adds only its rule.
            if (!pieces[k].isEmpty())
                md += u'\n' + literal(pieces[k]) + u'\n';
        }
        if (m.hashtags && !m.hashtags->isEmpty()) {
            QStringList tags;
            for (const QString &tag : *m.hashtags)
                tags << literal(tag);
            // Tags a and b give the line "Tags: #a #b", with each tag escaped.
            md += QStringLiteral("\nTags: #") + tags.join(QStringLiteral(" #")) + u'\n';
        }
    }
    return md;
}

QString plainText(const QList<Message> &messages)
{
    QString text;
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        const Message &m = messages[i];
        // A blank line goes between two notes, but not before the first one.
        if (!text.isEmpty())
            text += u'\n';
        // The transcript and each reply on lines of their own, the separator between.
        text += m.timestamp + u'\n' +
                m.text.split(replySeparator).join(u'\n' + replySeparator + u'\n') + u'\n';
        if (m.hashtags && !m.hashtags->isEmpty())
            text += u'#' + m.hashtags->join(QStringLiteral(" #")) + u'\n';
    }
    return text;
}

} // namespace

QByteArray encode(const QList<Message> &messages, Format format)
{
    switch (format) {
    case Format::Json:
        // The stored JSON array, followed by one newline.
        return encodeMessages(messages) + '\n';
    case Format::PlainText:
        return plainText(messages).toUtf8();
    case Format::Markdown:
        break;
    }
    // Markdown is also the result for any value outside the enumeration, because only its case
    // breaks out of the switch.
    return markdown(messages).toUtf8();
}

} // namespace notesexport

/*
 * Turns a list of notes into file bytes in one of three formats, chosen from a file name's suffix.
 * Markdown and plain text walk the list from its last entry to its first. Each note's text is
 * split at replySeparator into the transcript and what follows it, and a line of hashtags is added
 * when there are any. JSON is handed to encodeMessages.
 */
#include "notesexport.h"

#include <QFileInfo>

namespace notesexport {

Format formatForFileName(const QString &fileName)
{
    // The suffix check ignores case: "Notes.TXT" is plain text. No suffix, or an unknown one such
    // as "csv", gives Markdown.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return Format::Json;
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("text"))
        return Format::PlainText;
    return Format::Markdown;
}

namespace {

QString tagLine(const Message &m)
{
    if (!m.hashtags || m.hashtags->isEmpty())
        return {};
    // Example: tags [work, idea] become "#work #idea".
    return QStringLiteral("#") + m.hashtags->join(QStringLiteral(" #"));
}

QString markdown(const QList<Message> &messages)
{
    QString md = QStringLiteral("# Talvio notes\n");
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        const Message &m = messages[i];
        md += QStringLiteral("\n## ") + m.timestamp + QStringLiteral("\n\n");
        const QStringList pieces = m.text.split(replySeparator);
        md += pieces.value(0) + u'\n';
        // The pieces after the first are joined again with the separator, so only the first split
        // falls under the rule.
        if (pieces.size() > 1)
            md += QStringLiteral("\n---\n\n") + pieces.mid(1).join(replySeparator) + u'\n';
        if (const QString tags = tagLine(m); !tags.isEmpty())
            md += QStringLiteral("\nTags: ") + tags + u'\n';
    }
    return md;
}

QString plainText(const QList<Message> &messages)
{
    QString text;
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        const Message &m = messages[i];
        if (!text.isEmpty())
            text += u'\n';
        // The transcript and its processed result on lines of their own, the separator between.
        text += m.timestamp + u'\n' +
                m.text.split(replySeparator).join(u'\n' + replySeparator + u'\n') + u'\n';
        if (const QString tags = tagLine(m); !tags.isEmpty())
            text += tags + u'\n';
    }
    return text;
}

} // namespace

QByteArray encode(const QList<Message> &messages, Format format)
{
    switch (format) {
    case Format::Json:
        return encodeMessages(messages) + '\n';
    case Format::PlainText:
        return plainText(messages).toUtf8();
    case Format::Markdown:
        break;
    }
    return markdown(messages).toUtf8();
}

} // namespace notesexport

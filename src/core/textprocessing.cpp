/*
 * Cleans transcripts and chat replies and reads JSON from the chat service's interpretation and
 * polishing replies. The three parse functions share extractStringObject, which cuts from the
 * first '{' to the last '}' and accepts only an object whose members are all strings. They then
 * look up each named member, leaving absent ones as nullopt.
 */
#include "core/textprocessing.h"

#include "audio/chinesescript.h"
#include "platform/console.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace textprocessing {

QString cleanTranscript(const QString &original)
{
    QString text = original;
    // The shortest bracketed stretch on one line; "." does not match line breaks.
    static const QRegularExpression brackets(QStringLiteral("\\((.*?)\\)"));
    // Keeps the bracketed words and drops only the brackets: "(hello) world" becomes "hello
    // world".
    text.replace(brackets, QStringLiteral("\\1"));

    if (!text.isEmpty()) {
        const QChar last = text.back();
        // At most one trailing character is removed: a comma, a newline or one of the two listed
        // code points.
        if (last == u',' || last == QChar(0xFF0C) || last == QChar(0x3002) || last == u'\n')
            text.chop(1);
    }

    QStringList lines;
    // Empty lines are dropped and every remaining line is trimmed.
    for (const QString &piece : text.split(u'\n', Qt::SkipEmptyParts))
        lines << piece.trimmed();
    return lines.join(u'\n');
}

QString cleanReply(const QString &reply, const ChineseScriptConverter &scripts)
{
    QString text = reply;
    // Every fence is removed, but a language tag after an opening fence, such as "json", stays in
    // the text.
    text.remove(QStringLiteral("```"));
    qsizetype start = 0;
    qsizetype end = text.size();
    // Strips every leading and trailing quote; a reply made only of quotes becomes empty.
    while (start < end && text[start] == u'"')
        ++start;
    while (end > start && text[end - 1] == u'"')
        --end;
    return scripts.convertChineseScript(text.mid(start, end - start));
}

QStringList splitTags(const QString &text)
{
    // Empty parts are kept: "a,,b" gives three tags, and empty text gives one empty tag; spaces
    // are not trimmed.
    return text.split(u',', Qt::KeepEmptyParts);
}

namespace {

// The object between the first "{" and the last "}", as a map of string members; nullopt when
// there is none or it does not parse; an empty map when it is not an object of strings only.
std::optional<QHash<QString, QString>> extractStringObject(const QString &reply)
{
    const qsizetype first = reply.indexOf(u'{');
    const qsizetype last = reply.lastIndexOf(u'}');
    // Also covers text such as "}{", where the last '}' comes before the first '{'.
    if (first < 0 || last < 0 || last < first)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(reply.mid(first, last - first + 1).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        console::print(QStringLiteral("Error: ") + error.errorString());
        return std::nullopt;
    }
    QHash<QString, QString> members;
    // Valid JSON that is not an object gives an empty map rather than nullopt, so the parse
    // functions return a result with every member absent.
    if (!document.isObject())
        return members;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // A single member that is not a string, such as a number or null, empties the whole map.
        if (!it.value().isString())
            return QHash<QString, QString>{};
        members.insert(it.key(), it.value().toString());
    }
    return members;
}

std::optional<QString> member(const QHash<QString, QString> &members, const char *key)
{
    const auto it = members.constFind(QLatin1String(key));
    return it == members.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

} // namespace

std::optional<Interpretation> parseInterpretation(const QString &reply)
{
    const auto members = extractStringObject(reply);
    if (!members)
        return std::nullopt;
    return Interpretation{member(*members, "inputLanguageName"),
                          member(*members, "targetLanguageName"),
                          member(*members, "translationResult")};
}

std::optional<PolishWithHashtag> parsePolishWithHashtag(const QString &reply)
{
    const auto members = extractStringObject(reply);
    if (!members)
        return std::nullopt;
    return PolishWithHashtag{member(*members, "improvedResult"), member(*members, "hashtag")};
}

std::optional<QString> parsePolish(const QString &reply)
{
    const auto members = extractStringObject(reply);
    if (!members)
        return std::nullopt;
    // Returns nullopt both when there is no usable JSON and when improvedResult is absent.
    return member(*members, "improvedResult");
}

} // namespace textprocessing

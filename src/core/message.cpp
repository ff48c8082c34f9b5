#include "core/message.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

namespace {

// JSON string escaping, as a compact JSON encoder writes it.
void appendJsonString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + utf8.size() + 2);
    out.append('"');
    static constexpr char hex[] = "0123456789abcdef";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        default:
            if (c < 0x20) {
                const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                out.append(escaped, sizeof escaped);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
}

void appendMessage(QByteArray &out, const Message &m)
{
    out.append("{\"id\":");
    appendJsonString(out, uuidText(m.id));
    out.append(",\"text\":");
    appendJsonString(out, m.text);
    out.append(",\"timestamp\":");
    appendJsonString(out, m.timestamp);
    out.append(m.isCopied ? ",\"isCopied\":true" : ",\"isCopied\":false");
    out.append(",\"audioFilename\":");
    appendJsonString(out, m.audioFilename);
    if (m.hashtags) {
        out.append(",\"hashtags\":[");
        for (qsizetype i = 0; i < m.hashtags->size(); ++i) {
            if (i)
                out.append(',');
            appendJsonString(out, m.hashtags->at(i));
        }
        out.append(']');
    }
    out.append('}');
}

bool isCanonicalUuidText(const QString &text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < 36; ++i) {
        const QChar c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-')
                return false;
        } else if (!c.isDigit() && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F')) {
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray encodeMessage(const Message &message)
{
    QByteArray out;
    appendMessage(out, message);
    return out;
}

QByteArray encodeMessages(const QList<Message> &messages)
{
    QByteArray out;
    out.reserve(messages.size() * 420 + 2);
    out.append('[');
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (i)
            out.append(',');
        appendMessage(out, messages[i]);
    }
    out.append(']');
    return out;
}

std::optional<QList<Message>> decodeMessages(const QByteArray &json, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<QList<Message>> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("The data isn't valid JSON (%1 at offset %2).")
                        .arg(parseError.errorString())
                        .arg(parseError.offset));
    if (!document.isArray())
        return fail(QStringLiteral("Expected an array of messages."));
    const QJsonArray array = document.array();
    QList<Message> messages;
    messages.reserve(array.size());
    for (qsizetype index = 0; index < array.size(); ++index) {
        const QJsonValue element = array.at(index);
        if (!element.isObject())
            return fail(QStringLiteral("Element %1 is not an object.").arg(index));
        const QJsonObject object = element.toObject();
        auto member = [&](const char *key, QJsonValue::Type type, QString *why) -> QJsonValue {
            const QJsonValue v = object.value(QLatin1String(key));
            if (v.isUndefined())
                *why = QStringLiteral("Element %1 has no \"%2\".").arg(index).arg(key);
            else if (v.type() != type)
                *why = QStringLiteral("Element %1: \"%2\" has the wrong type.").arg(index).arg(key);
            return v;
        };
        QString why;
        const QJsonValue id = member("id", QJsonValue::String, &why);
        const QJsonValue text = member("text", QJsonValue::String, &why);
        const QJsonValue timestamp = member("timestamp", QJsonValue::String, &why);
        const QJsonValue isCopied = member("isCopied", QJsonValue::Bool, &why);
        const QJsonValue audio = member("audioFilename", QJsonValue::String, &why);
        if (!why.isEmpty())
            return fail(why);
        if (!isCanonicalUuidText(id.toString()))
            return fail(QStringLiteral("Element %1: \"id\" is not a UUID.").arg(index));
        Message m;
        m.id = QUuid::fromString(id.toString());
        m.text = text.toString();
        m.timestamp = timestamp.toString();
        m.isCopied = isCopied.toBool();
        m.audioFilename = audio.toString();
        const QJsonValue tags = object.value(QLatin1String("hashtags"));
        if (!tags.isUndefined() && !tags.isNull()) {
            if (!tags.isArray())
                return fail(QStringLiteral("Element %1: \"hashtags\" is not an array.").arg(index));
            QStringList list;
            for (const QJsonValue tag : tags.toArray()) {
                if (!tag.isString())
                    return fail(
                        QStringLiteral("Element %1: a hashtag is not a string.").arg(index));
                list << tag.toString();
            }
            m.hashtags = list;
        }
        messages << m;
    }
    return messages;
}

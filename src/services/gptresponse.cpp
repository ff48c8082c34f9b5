/*
 * Decodes a chat-completion reply body into GPTResponse with strict type checks. decode parses the
 * JSON and sends each choice through decodeChoice. Its helpers required, requiredText and
 * requiredInteger throw DecodingFailure at the first wrong or missing member. decode catches that
 * and turns it into nullopt plus a one-line message naming the member by its path, such as
 * choices[1].message.content.
 */
#include "services/gptresponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace {

// Thrown only inside decode, to leave the nested reads at the first problem.
struct DecodingFailure {
    QString description;
};

// Names a JSON type for error messages. Undefined, which QJsonObject::value returns for an absent
// key, reads as "missing".
QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

// Double is only ever asked for by requiredInteger, so that type is named "an integer". A text
// index gives "The reply member choices[0].index is a string, not an integer."
QJsonValue required(const QJsonObject &object, const QString &key, QJsonValue::Type type,
                    const QString &path)
{
    const QJsonValue value = object.value(key);
    if (value.type() != type) {
        // A QJsonValue built from a type holds that type's default value, so typeName yields the
        // name of the wanted type.
        const QString wanted = typeName(QJsonValue(type));
        throw DecodingFailure{value.isUndefined()
                                  ? QStringLiteral("The reply member %1 is missing.").arg(path)
                                  : QStringLiteral("The reply member %1 is %2, not %3.")
                                        .arg(path, typeName(value),
                                             type == QJsonValue::Double ? "an integer" : wanted)};
    }
    return value;
}

QString requiredText(const QJsonObject &object, const QString &key, const QString &path)
{
    return required(object, key, QJsonValue::String, path).toString();
}

qint64 requiredInteger(const QJsonObject &object, const QString &key, const QString &path)
{
    const double number = required(object, key, QJsonValue::Double, path).toDouble();
    // Rejects fractions such as 2.5 and magnitudes beyond 9e15, which stays under 2^53, so every
    // accepted value is an exact integer. For example, 3.0 passes as 3.
    if (std::trunc(number) != number || std::abs(number) > 9.0e15)
        throw DecodingFailure{QStringLiteral("The reply member %1 is not an integer.").arg(path)};
    return static_cast<qint64>(number);
}

GPTResponse::Choice decodeChoice(const QJsonValue &value, const QString &path)
{
    if (!value.isObject())
        throw DecodingFailure{
            QStringLiteral("The reply member %1 is %2, not an object.").arg(path, typeName(value))};
    const QJsonObject object = value.toObject();
    GPTResponse::Choice choice;
    // Members are checked in this order: index, message, role, content, finish_reason. The message
    // therefore names only the first problem.
    choice.index = requiredInteger(object, QStringLiteral("index"), path + ".index");
    const QJsonObject message =
        required(object, QStringLiteral("message"), QJsonValue::Object, path + ".message")
            .toObject();
    choice.message.role = requiredText(message, QStringLiteral("role"), path + ".message.role");
    choice.message.content =
        requiredText(message, QStringLiteral("content"), path + ".message.content");
    choice.finishReason =
        requiredText(object, QStringLiteral("finish_reason"), path + ".finish_reason");
    return choice;
}

} // namespace

std::optional<GPTResponse> GPTResponse::decode(const QByteArray &body, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // A caller must pass a non-null error, because every failure is written through it.
    try {
        if (parseError.error != QJsonParseError::NoError)
            throw DecodingFailure{
                QStringLiteral("The reply is not JSON: %1.").arg(parseError.errorString())};
        if (!document.isObject())
            throw DecodingFailure{QStringLiteral("The reply is not a JSON object.")};
        GPTResponse response;
        const QJsonValue choices = document.object().value(QLatin1String("choices"));
        // Absent or null choices leave choices as nullopt, while an empty array gives an empty
        // list, so callers can tell the two apart.
        if (choices.isUndefined() || choices.isNull())
            return response;
        if (!choices.isArray())
            throw DecodingFailure{QStringLiteral("The reply member choices is %1, not an array.")
                                      .arg(typeName(choices))};
        QList<Choice> decoded;
        const QJsonArray array = choices.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            decoded << decodeChoice(array.at(i), QStringLiteral("choices[%1]").arg(i));
        response.choices = std::move(decoded);
        return response;
    } catch (const DecodingFailure &failure) {
        *error = failure.description;
        return std::nullopt;
    }
}

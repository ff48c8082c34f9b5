#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The chat-completion reply, decoded by the exact keys the provider uses. Every member named
// here is required and must have its type; a null or non-text "content" makes the whole reply
// undecodable. Members not named here are ignored.
struct GPTResponse {
    struct Choice {
        struct Message {
            QString role;
            QString content;
        };
        qint64 index = 0;
        Message message;
        QString finishReason;
    };
    // Absent or null "choices" gives none.
    std::optional<QList<Choice>> choices;

    // nullopt with *error set (one line) when the body does not decode.
    static std::optional<GPTResponse> decode(const QByteArray &body, QString *error);
};

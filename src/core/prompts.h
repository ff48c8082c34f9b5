#pragma once

#include <QString>

// The prompts sent to the chat model. Each is a fixed list of pieces with the languages and the
// transcript slotted in; a prompt is the pieces concatenated with nothing added between them.
namespace prompts {

// The closing instruction of the translation prompt.
inline const QString lastPrompt =
    QStringLiteral("You should only reply with the result; do not provide explanations.");

enum class Template { translation, interpretation, polishWithHashtag, polish, answer, topic };

struct Values {
    QString native;   // N: raw value of the native language
    QString foreign;  // F: raw value of the foreign language
    QString cleaned;  // T: the cleaned transcript
    QString original; // O: the transcript as delivered
    bool improveExpression = false;
};

QString build(Template which, const Values &values);

} // namespace prompts

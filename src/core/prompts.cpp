/*
 * Builds chat prompts from compile-time tables: each Template maps to a list of Pieces, and build
 * walks that list, appending fixed text decoded as UTF-8 and filling slots from Values. N, F, T
 * and O take native, foreign, cleaned and original. lastPrompt appends the shared closing
 * instruction, and fluencyRequest carries its own text, used only when improveExpression is set.
 * The lists are constexpr initializer_lists whose arrays live for the whole program, so piecesOf
 * returns them cheaply by value.
 */
#include "core/prompts.h"

#include <initializer_list>

namespace prompts {
namespace {

// A piece is fixed text or a slot.
enum class Slot { text, N, F, T, O, lastPrompt, fluencyRequest };

// A slot piece keeps the default empty text, so its pointer is always valid; build reads text only
// for text and fluencyRequest pieces.
struct Piece {
    Slot slot;
    const char *text = "";
};

constexpr Piece text(const char *t)
{
    return {Slot::text, t};
}
constexpr Piece N{Slot::N};
constexpr Piece F{Slot::F};
constexpr Piece T{Slot::T};
constexpr Piece O{Slot::O};
constexpr Piece lastPromptPiece{Slot::lastPrompt};
// Present only when the user also wants the expression improved.
constexpr Piece fluencyRequest{
    Slot::fluencyRequest, "Please make the verbal sentences more fluent, smooth, and "
                          "well-composed written text, while preserving the original meaning."};

using Pieces = std::initializer_list<Piece>;

// This is the only template that ends with lastPrompt and the only one that uses fluencyRequest.
constexpr Pieces translationPieces{
    text("I want you to act as a translation expert, spelling corrector and improver. I will "
         "speak to you in any language and you will translate it to "),
    F,
    text(", and optimize the sentence."),
    fluencyRequest,
    text("My sentence is delimited by triple backticks:\n ```"),
    T,
    text("```\n"),
    lastPromptPiece,
};

// Each language appears several times so that the direction rule covers both ways; a swapped N and
// F change which language is treated as the input.
constexpr Pieces interpretationPieces{
    text("    \nI want you to act as an expert translator who is fluent in  "),
    N,
    text(" and "),
    F,
    text(". My input sentence is delimited by triple backticks:\n ```"),
    T,
    text("```\n\n\n1.Detect the language of my input sentence, it should be "),
    N,
    text(" or "),
    F,
    text(".\n2.Define the translation target language, if input language is "),
    N,
    text(", then target language is "),
    F,
    text(". If is "),
    F,
    text(", then target language is "),
    N,
    text(".\n3.Please translate my input sentence into target language.\n\nYour response should "
         "be formatted as a single JSON format with the following keys: `inputLanguageName`, "
         "`targetLanguageName`,`translationResult`, do not explain."),
};

// The reply is requested as JSON with the keys languageName, improvedResult and hashtag, which the
// caller has to parse.
constexpr Pieces polishWithHashtagPieces{
    text("My input sentence is delimited by triple backticks:\n ```"),
    T,
    text("```\n\nI'd like you to serve as a spelling and sentence improvement expert. I expect "
         "you to first detect the input language, transform the input sentence into more "
         "fluent, smooth, and well-composed written text, while preserving the original "
         "language and meaning.\nThen, please analyze the input sentence and identify the most "
         "relevant topic related to its content in input language, your topic item should be "
         "one word long, do not explain.\nYour response should be formatted as a single JSON "
         "format with the following keys: `languageName`, `improvedResult`, `hashtag`, do not "
         "explain."),
};

constexpr Pieces polishPieces{
    text("I'd like you to serve as a spelling and sentence improvement expert. I expect you to "
         "first detect the input language, transform the input sentence into more fluent, "
         "smooth, and well-composed written text, while preserving the original language and "
         "meaning."),
    text(" My sentence is delimited by triple backticks:\n ```"),
    T,
    text("```\n"),
    text("If the sentence is already perfect, please return the original sentence; do not "
         "provide explanations. Your response should be formatted as a single JSON format with "
         "the following keys: `languageName`, `improvedResult`"),
};

// Uses O, the transcript as delivered rather than the cleaned one, and adds a question mark inside
// the backticks.
constexpr Pieces answerPieces{
    text("In "),
    N,
    text(", please give your answer to the following question delimited by triple backticks: "
         "```"),
    O,
    text("?``` Keep the answer specific and concise in less than 80 words. Respond unsure if "
         "not sure about the answer."),
};

constexpr Pieces topicPieces{
    text("Given sentence delimited by triple backticks:\n ```"),
    T,
    text("```\n\n\nPlease analyze the given sentence and identify the most relevant topic "
         "related to its content in "),
    N,
    text(".\nYour response should be a topic item that should be one word long, do not "
         "explain."),
};

// topic falls through to the return after the switch, which also catches any value outside the
// enum, so every call gets a list.
Pieces piecesOf(Template which)
{
    switch (which) {
    case Template::translation:
        return translationPieces;
    case Template::interpretation:
        return interpretationPieces;
    case Template::polishWithHashtag:
        return polishWithHashtagPieces;
    case Template::polish:
        return polishPieces;
    case Template::answer:
        return answerPieces;
    case Template::topic:
        break;
    }
    return topicPieces;
}

} // namespace

// Nothing is added between pieces, so all spacing comes from the text pieces; an empty Values
// field leaves its slot empty.
QString build(Template which, const Values &values)
{
    QString prompt;
    for (const Piece &piece : piecesOf(which)) {
        switch (piece.slot) {
        case Slot::text:
            prompt += QString::fromUtf8(piece.text);
            break;
        case Slot::N:
            prompt += values.native;
            break;
        case Slot::F:
            prompt += values.foreign;
            break;
        case Slot::T:
            prompt += values.cleaned;
            break;
        case Slot::O:
            prompt += values.original;
            break;
        case Slot::lastPrompt:
            prompt += prompts::lastPrompt;
            break;
        case Slot::fluencyRequest:
            if (values.improveExpression)
                prompt += QString::fromUtf8(piece.text);
            break;
        }
    }
    return prompt;
}

} // namespace prompts

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class ChineseScriptConverter;

// The pure text rules around the chat model: transcript cleaning, reply clean-up, tag splitting
// and the JSON replies of the interpretation and polish prompts.
namespace textprocessing {

// Brackets unwrapped, one trailing "," "，" "。" or line feed removed, lines trimmed and empty
// lines dropped.
QString cleanTranscript(const QString &original);

// "```" removed everywhere, double quotes trimmed from both ends, script converted.
QString cleanReply(const QString &reply, const ChineseScriptConverter &scripts);

// Split at every ",", nothing trimmed, empty pieces kept: always at least one tag.
QStringList splitTags(const QString &text);

struct Interpretation {
    std::optional<QString> inputLanguageName;
    std::optional<QString> targetLanguageName;
    std::optional<QString> translationResult;
};

struct PolishWithHashtag {
    std::optional<QString> improvedResult;
    std::optional<QString> hashtag;
};

// nullopt is "no result": no "{...}" in the reply, or it does not parse ("Error: " and the
// parser's description are printed). A parsed value that is not an object of strings only gives
// a result with every member absent.
std::optional<Interpretation> parseInterpretation(const QString &reply);
std::optional<PolishWithHashtag> parsePolishWithHashtag(const QString &reply);
// As above, but the all-absent result is "no result" too.
std::optional<QString> parsePolish(const QString &reply);

} // namespace textprocessing

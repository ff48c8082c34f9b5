/*
 * Turns the recogniser's pieces into finished text and maps that text back onto the pieces.
 * Joining turns each long pause into a full stop, then capitalises the text and closes it with a
 * stop. Finishing alters words in place, and every added stop attaches to an existing word, so the
 * finished text has exactly one word for each word of the pieces.
 */
#include "engines/transcript_finishing.h"

#include <cctype>
#include <sstream>

namespace relay {

namespace {

bool endsSentence(char c)
{
    return c == '.' || c == '!' || c == '?';
}

bool isPronounI(const std::string &word)
{
    static const char *const forms[] = {"i", "i'm", "i'll", "i've", "i'd"};
    for (const char *f : forms) {
        if (word == f)
            return true;
    }
    return false;
}

} // namespace

std::string joinRecognizedPieces(const std::vector<RecognizedPiece> &pieces)
{
    std::string text;
    for (const auto &piece : pieces) {
        std::string words = piece.words;
        while (!words.empty() && std::isspace(static_cast<unsigned char>(words.back())))
            words.pop_back();
        if (words.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += words;
        if (piece.pauseAfterSeconds >= kSentencePauseSeconds && !endsSentence(text.back()))
            text += '.';
    }
    return finishTranscript(text);
}

std::vector<std::string> finishedPieceTexts(const std::vector<RecognizedPiece> &pieces)
{
    std::istringstream finished(joinRecognizedPieces(pieces));
    std::vector<std::string> texts;
    for (const auto &piece : pieces) {
        std::istringstream own(piece.words);
        std::string word, text;
        // Consumes one finished word for each of the piece's own words, so a piece of only
        // whitespace gets an empty string.
        while (own >> word) {
            if (!(finished >> word))
                break;
            if (!text.empty())
                text += ' ';
            text += word;
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

std::string finishTranscript(const std::string &words)
{
    std::istringstream in(words);
    std::string word, out;
    bool sentenceStart = true;
    while (in >> word) {
        // Only the exact lower-case forms match, so "i." is not treated as the pronoun and is
        // capitalised only at a sentence start.
        if (isPronounI(word))
            word[0] = 'I';
        else if (sentenceStart && std::islower(static_cast<unsigned char>(word[0])))
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        sentenceStart = endsSentence(word.back());
        if (!out.empty())
            out += ' ';
        out += word;
    }
    if (!out.empty() && !endsSentence(out.back()))
        out += '.';
    return out;
}

} // namespace relay

#pragma once

#include "engines/speech_recognizer.h"

#include <string>
#include <vector>

namespace relay {

// A pause at least this long between two segments ends a sentence.
inline constexpr double kSentencePauseSeconds = 0.6;

// Joins the recogniser's pieces in order, ending a sentence at each long pause, then finishes the
// text with finishTranscript().
std::string joinRecognizedPieces(const std::vector<RecognizedPiece> &pieces);

// Each piece's words as they stand in joinRecognizedPieces()'s text (finishing changes words but
// never adds or removes one): joined with single spaces, the non-empty ones give that text.
std::vector<std::string> finishedPieceTexts(const std::vector<RecognizedPiece> &pieces);

// Light finishing of the recogniser's bare lower-case words: single spaces, the first letter of
// each sentence upper-case, the pronoun "I" (and "I'm", "I'll", "I've", "I'd") upper-case, and a
// full stop at the end unless the text already ends a sentence. Empty text stays empty.
std::string finishTranscript(const std::string &words);

} // namespace relay

/*
 * Chooses one processing mode from the flags by fixed priority, so when several flags are set the
 * first one checked wins; answer beats translation, for example.
 */
#include "core/processingmode.h"

namespace ProcessingModes {

ProcessingMode modeFor(const ModeFlags &flags)
{
    if (flags.isSearching)
        return ProcessingMode::voiceSearch;
    if (flags.answerMode)
        return ProcessingMode::answer;
    if (flags.autoTranslate)
        return ProcessingMode::translation;
    if (flags.voiceInterpretation)
        return ProcessingMode::interpretation;
    if (flags.improveExpression)
        return ProcessingMode::polish;
    return ProcessingMode::plain;
}

} // namespace ProcessingModes

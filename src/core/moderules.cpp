/*
 * Keeps the mode switches and the two sound options consistent with each other. afterChange works
 * on a copy of the flags: it sets the touched flag, then runs that switch's rule. read takes all
 * seven flags from the state. write calls a setter only for the flags that moved. change runs
 * read, afterChange and write in that order, so the state gets at most one setter call per flag.
 */
#include "core/moderules.h"

#include "core/whisperstate.h"

namespace moderules {

namespace {

// Returns the field a toggle stands for by reference, so that afterChange can assign through it.
// Hashtag maps to noteHashTag, ExpressionPolish to improveExpression and
// SimultaneousInterpretation to voiceInterpretation.
bool &flagOf(Flags &flags, Toggle toggle)
{
    switch (toggle) {
    case Toggle::PlaySound:
        return flags.playSound;
    case Toggle::ArchiveSound:
        return flags.archiveSound;
    case Toggle::Hashtag:
        return flags.noteHashTag;
    case Toggle::ExpressionPolish:
        return flags.improveExpression;
    case Toggle::AutoTranslate:
        return flags.autoTranslate;
    case Toggle::AnswerMode:
        return flags.answerMode;
    case Toggle::SimultaneousInterpretation:
        return flags.voiceInterpretation;
    }
    // Reached only by a value outside the enumeration, since every declared toggle returns above.
    Q_UNREACHABLE();
}

} // namespace

Flags afterChange(Flags f, Toggle toggle, bool value)
{
    // The touched switch takes its value before its rule runs, so the rule sees the new state.
    flagOf(f, toggle) = value;
    switch (toggle) {
    case Toggle::PlaySound:
        // While interpretation is on, playing implies archiving: Play Sound set true with
        // interpretation on makes Archive Sound true as well.
        if (f.playSound && f.voiceInterpretation)
            f.archiveSound = true;
        break;
    case Toggle::ArchiveSound:
        // This is the reverse of the Play Sound rule, and it keeps the same implication under
        // interpretation.
        if (!value && f.voiceInterpretation && f.playSound)
            f.playSound = false;
        break;
    case Toggle::Hashtag:
        // Hashtag and Expression Polish exclude each other and every processing mode; switching
        // either one off changes nothing else.
        if (value)
            f.answerMode = f.voiceInterpretation = f.improveExpression = f.autoTranslate = false;
        break;
    case Toggle::ExpressionPolish:
        if (value)
            f.answerMode = f.voiceInterpretation = f.noteHashTag = f.autoTranslate = false;
        break;
    case Toggle::AutoTranslate:
        if (value) {
            // Auto Translate needs both sound options on, and it excludes every other mode.
            f.archiveSound = f.playSound = true;
            f.answerMode = f.improveExpression = f.voiceInterpretation = f.noteHashTag = false;
        }
        break;
    case Toggle::AnswerMode:
        // Answer Mode switches off both sound options along with every other mode.
        if (value) {
            f.autoTranslate = f.improveExpression = f.voiceInterpretation = f.noteHashTag = false;
            f.playSound = f.archiveSound = false;
        }
        break;
    case Toggle::SimultaneousInterpretation:
        if (value) {
            // Expression Polish stays as it was: interpretation ignores it.
            f.answerMode = f.autoTranslate = f.noteHashTag = false;
            f.archiveSound = f.playSound = true;
        } else {
            // Switching interpretation off clears both sound options, whatever they were before it
            // was switched on.
            f.playSound = f.archiveSound = false;
        }
        break;
    }
    return f;
}

Flags read(const WhisperState &state)
{
    Flags f;
    f.playSound = state.playSound();
    f.archiveSound = state.archiveSound();
    f.noteHashTag = state.noteHashTag();
    f.improveExpression = state.improveExpression();
    f.autoTranslate = state.autoTranslate();
    f.answerMode = state.answerMode();
    f.voiceInterpretation = state.voiceInterpretation();
    return f;
}

void write(WhisperState &state, const Flags &f)
{
    // Comparing with a fresh read means a setter runs only for a flag whose value actually
    // changes.
    const Flags stored = read(state);
    if (f.playSound != stored.playSound)
        state.setPlaySound(f.playSound);
    if (f.archiveSound != stored.archiveSound)
        state.setArchiveSound(f.archiveSound);
    if (f.noteHashTag != stored.noteHashTag)
        state.setNoteHashTag(f.noteHashTag);
    if (f.improveExpression != stored.improveExpression)
        state.setImproveExpression(f.improveExpression);
    if (f.autoTranslate != stored.autoTranslate)
        state.setAutoTranslate(f.autoTranslate);
    if (f.answerMode != stored.answerMode)
        state.setAnswerMode(f.answerMode);
    if (f.voiceInterpretation != stored.voiceInterpretation)
        state.setVoiceInterpretation(f.voiceInterpretation);
}

void change(WhisperState &state, Toggle toggle, bool value)
{
    write(state, afterChange(read(state), toggle, value));
}

} // namespace moderules

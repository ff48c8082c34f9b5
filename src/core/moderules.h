#pragma once

class WhisperState;

// The rules that keep the processing modes and the two sound options consistent after the user
// flips one of their switches. They are plain logic over the stored flags, applied by the settings
// screen and tested on their own. The headless settings command does not run them: `settings set`
// writes the one value it is given.
//
// A value written by a rule does not in turn run the rule of the switch bound to that value: only
// the switch the user touched has its rule applied. Each rule already states every consequence of
// its change, and chaining would break some of them: Auto Translate switched on while Simultaneous
// Interpretation is on would, through the interpretation rule for "off", switch Play Sound and
// Archive Sound off again right after Auto Translate switched them on.
namespace moderules {

// The switches that carry a rule.
enum class Toggle {
    PlaySound,
    ArchiveSound,
    Hashtag,
    ExpressionPolish,
    AutoTranslate,
    AnswerMode,
    SimultaneousInterpretation,
};

// The stored flags the rules read and write.
struct Flags {
    bool playSound = false;
    bool archiveSound = true;
    bool noteHashTag = false;
    bool improveExpression = false;
    bool autoTranslate = false;
    bool answerMode = false;
    bool voiceInterpretation = false;

    bool operator==(const Flags &) const = default;
};

// The flags after the user has set `toggle` to `value` in `before`: the switch itself takes the
// value, then its rule runs once.
Flags afterChange(Flags before, Toggle toggle, bool value);

Flags read(const WhisperState &state);
// Writes the flags that differ from the stored ones.
void write(WhisperState &state, const Flags &flags);

// The user set `toggle` to `value`: stores it and everything its rule changes.
void change(WhisperState &state, Toggle toggle, bool value);

} // namespace moderules

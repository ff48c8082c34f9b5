#pragma once

#include <QObject>

// What a transcript becomes.
namespace ProcessingModes {
Q_NAMESPACE
enum class ProcessingMode { voiceSearch, translation, interpretation, polish, answer, plain };
Q_ENUM_NS(ProcessingMode)

struct ModeFlags {
    bool isSearching = false;
    bool answerMode = false;
    bool autoTranslate = false;
    bool voiceInterpretation = false;
    bool improveExpression = false;
};

// The first matching row wins: searching, answer, translate, interpretation, polish, plain.
ProcessingMode modeFor(const ModeFlags &flags);
} // namespace ProcessingModes

using ProcessingModes::ProcessingMode;

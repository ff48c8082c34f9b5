#include "core/settingskeys.h"

#include "audio/language.h"
#include "services/gptmodel.h"

namespace settingskeys {

QList<Entry> catalogue(const QLocale &deviceLocale)
{
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");
    return {
        {playSound, Kind::Bool, no},
        {archiveSound, Kind::Bool, yes},
        {noteHashTag, Kind::Bool, no},
        {autoTranslate, Kind::Bool, no},
        {improveExpression, Kind::Bool, no},
        {nativeLanguage, Kind::Language,
         languages::rawValue(languages::fromDeviceLocale(deviceLocale))},
        {foreignLanguage, Kind::Language, languages::rawValue(Language::English)},
        {voiceGender, Kind::Bool, yes},
        {showTimeLimitTips, Kind::Bool, no},
        {voiceInterpretation, Kind::Bool, no},
        {answerMode, Kind::Bool, no},
        {model, Kind::Model, gptmodels::rawValue(GPTModel::gpt3_5Turbo)},
        {canPopReviewRequest, Kind::Bool, yes},
        {isFirstLaunch, Kind::Bool, yes},
        {hasTappedHidTips, Kind::Bool, no},
        {lastUsedMonth, Kind::Text, std::nullopt},
        {useCountThisMonth, Kind::Int, QStringLiteral("0")},
    };
}

} // namespace settingskeys

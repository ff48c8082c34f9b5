#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>
#include <optional>

// The app's stored settings: keys, stored kinds and defaults, in one table. The note list
// ("messages") is stored too but is not a setting.
namespace settingskeys {

inline const QString playSound = QStringLiteral("playSound");
inline const QString archiveSound = QStringLiteral("archiveSound");
inline const QString noteHashTag = QStringLiteral("noteHashTag");
inline const QString autoTranslate = QStringLiteral("autoTranslate");
inline const QString improveExpression = QStringLiteral("improveExpression");
inline const QString nativeLanguage = QStringLiteral("nativeLanguage");
inline const QString foreignLanguage = QStringLiteral("foreignLanguage");
inline const QString voiceGender = QStringLiteral("voiceGender");
inline const QString showTimeLimitTips = QStringLiteral("showTimeLimitTips");
inline const QString voiceInterpretation = QStringLiteral("voiceInterpretation");
inline const QString answerMode = QStringLiteral("answerMode");
inline const QString model = QStringLiteral("model");
inline const QString canPopReviewRequest = QStringLiteral("canPopReviewRequest");
inline const QString isFirstLaunch = QStringLiteral("isFirstLaunch");
inline const QString hasTappedHidTips = QStringLiteral("hasTappedHidTips");
inline const QString lastUsedMonth = QStringLiteral("LastUsedMonth");
inline const QString useCountThisMonth = QStringLiteral("useCountThisMonth");
inline const QString messages = QStringLiteral("messages");

enum class Kind { Bool, Int, Text, Language, Model };

struct Entry {
    QString key;
    Kind kind;
    // The value a key never written reads as, in its display form (true/false, a language or
    // model raw value, a decimal integer, a text); nullopt when absent has no value.
    std::optional<QString> defaultValue;
};

// Every stored setting, in the order "settings list" shows them. The default of
// "nativeLanguage" is the language of the given device locale.
QList<Entry> catalogue(const QLocale &deviceLocale);

} // namespace settingskeys

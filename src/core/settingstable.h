#pragma once

// Every stored setting, declared once. Each row is
//   X(Type, QmlType, name, setter, key, default)
// Type is what C++ reads and writes; QmlType what the screens bind to (a language or model as
// its raw value); name and setter name the accessors and, with "Changed" appended, the change
// signal; key is the settings-store key; default is what a key never written (or written with a
// value that is not of its kind) reads as. A default may use `defaults`, the values that depend
// on the device (SettingDefaults).
//
// The settings of the one state object, in the order "talvio settings list" shows them. The
// state object's properties, accessors and signals are generated from these rows.
#define TALVIO_STATE_SETTINGS(X)                                                                   \
    X(bool, bool, playSound, setPlaySound, "playSound", false)                                     \
    X(bool, bool, archiveSound, setArchiveSound, "archiveSound", true)                             \
    X(bool, bool, noteHashTag, setNoteHashTag, "noteHashTag", false)                               \
    X(bool, bool, autoTranslate, setAutoTranslate, "autoTranslate", false)                         \
    X(bool, bool, improveExpression, setImproveExpression, "improveExpression", false)             \
    X(Language, QString, nativeLanguage, setNativeLanguage, "nativeLanguage",                      \
      defaults.deviceLanguage)                                                                     \
    X(Language, QString, foreignLanguage, setForeignLanguage, "foreignLanguage",                   \
      Language::English)                                                                           \
    X(bool, bool, voiceFromFemale, setVoiceFromFemale, "voiceGender", true)                        \
    X(bool, bool, showTimeLimitTips, setShowTimeLimitTips, "showTimeLimitTips", false)             \
    X(bool, bool, voiceInterpretation, setVoiceInterpretation, "voiceInterpretation", false)       \
    X(bool, bool, answerMode, setAnswerMode, "answerMode", false)                                  \
    X(GPTModel, QString, model, setModel, "model", GPTModel::gpt3_5Turbo)                          \
    X(bool, bool, canPopReviewRequest, setCanPopReviewRequest, "canPopReviewRequest", true)        \
    X(bool, bool, copyNewNotes, setCopyNewNotes, "copyNewNotes", true)

// The settings other objects keep: the first launch (the application entry), the main screen's
// tip, the usage counters, the desktop rows (an empty microphone is the system default), and the
// chat service the app's own relay forwards to (an OpenAI-compatible chat-completions URL and
// the upstream models for the app's two models; empty: none; its key is kept apart, in an
// owner-only file), and the language of the screens (a translation's name, "fr", "zh_TW", or
// "en"; empty: the system's).
#define TALVIO_OTHER_SETTINGS(X)                                                                   \
    X(bool, bool, isFirstLaunch, setIsFirstLaunch, "isFirstLaunch", true)                          \
    X(bool, bool, hasTappedHidTips, setHasTappedHidTips, "hasTappedHidTips", false)                \
    X(QString, QString, lastUsedMonth, setLastUsedMonth, "LastUsedMonth", QString())               \
    X(qint64, qint64, useCountThisMonth, setUseCountThisMonth, "useCountThisMonth", 0)             \
    X(QString, QString, microphone, setMicrophone, "microphone", QString())                        \
    X(bool, bool, keepInTray, setKeepInTray, "keepInTray", false)                                  \
    X(bool, bool, typeIntoActiveWindow, setTypeIntoActiveWindow, "typeIntoActiveWindow", false)    \
    X(QString, QString, chatServiceUrl, setChatServiceUrl, "chatServiceUrl", QString())            \
    X(QString, QString, chatServiceModel, setChatServiceModel, "chatServiceModel", QString())      \
    X(QString, QString, chatServiceModelForGpt4, setChatServiceModelForGpt4,                       \
      "chatServiceModelForGpt4", QString())                                                        \
    X(QString, QString, appLanguage, setAppLanguage, "appLanguage", QString())

// Every stored setting.
#define TALVIO_ALL_SETTINGS(X) TALVIO_STATE_SETTINGS(X) TALVIO_OTHER_SETTINGS(X)

#pragma once

#include <QFont>
#include <QObject>
#include <QQmlEngine>

// The text fonts of the screens: Noto Sans CJK, whose Light, Regular, Medium and Bold faces
// (fonts-noto-cjk with fonts-noto-cjk-extra) carry the weights the screens ask for, and which
// carries Latin, Cyrillic, Greek and the CJK scripts; fontconfig falls back to the other Noto
// families for Arabic, Devanagari and Thai.
//
// The CJK family comes in regional faces that draw the same Han characters differently, so the
// face follows the text: kana is Japanese, Hangul Korean; Han alone follows the UI language
// (Japanese, Traditional or Simplified Chinese). "AppleSDGothicNeo-Light" is the family at
// light weight.
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Chosen with the UI language, before the screens load.
    Q_PROPERTY(QString family READ family CONSTANT)
public:
    using QObject::QObject;

    // The face for text in the UI language ("ja", "zh_TW", "zh_CN", "es", "" for English).
    static QString family();
    static QString familyForUiLanguage(const QString &uiLanguage);
    // The face for this text (see above); the default family for text without CJK.
    Q_INVOKABLE static QString familyFor(const QString &text);
    // Chooses the UI language's face (set before the screens load). Texts at light weight name
    // this family: the default family has no light face.
    static void setUiLanguage(const QString &uiLanguage);

    // "AppleSDGothicNeo-Light" and "AppleSDGothicNeo" at a size in logical pixels (the points of a
    // phone screen); the default font for any other name.
    Q_INVOKABLE static QFont named(const QString &name, qreal pixelSize);
};

#pragma once

#include <QFont>
#include <QObject>
#include <QQmlEngine>

// The text fonts the screens ask for by name, mapped to installed families. QML sets family
// and weight from here ("AppleSDGothicNeo-Light" is the family at light weight). Noto Sans CJK
// carries Latin, Cyrillic, Greek and the CJK scripts; fontconfig falls back to the other Noto
// families for Arabic, Devanagari and Thai.
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
public:
    using QObject::QObject;

    static QString family() { return QStringLiteral("Noto Sans CJK SC"); }
    // "AppleSDGothicNeo-Light" and "AppleSDGothicNeo" at a size in logical pixels (the points of a
    // phone screen); the default font for any other name.
    Q_INVOKABLE static QFont named(const QString &name, qreal pixelSize);
};

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The platform symbol names the screens use, drawn with glyphs of the Material Icons font.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
public:
    using QObject::QObject;

    static QString fontFamily() { return QStringLiteral("Material Icons"); }
    // The glyph for a symbol name; empty for a name that has none.
    Q_INVOKABLE static QString glyph(const QString &name);
    static QStringList names();
};

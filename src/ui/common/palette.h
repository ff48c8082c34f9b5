#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQmlPropertyMap>

// The app's named colours (QML: AppPalette; QtQuick has a Palette of its own), each with a light
// and a dark value. The main screen forces the dark scheme; the introduction follows the system.
class AppPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY schemeChanged)
    Q_PROPERTY(QColor scheme READ scheme NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgBlack READ bgBlack NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgTF READ bgTF NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgYellow READ bgYellow NOTIFY schemeChanged)
    Q_PROPERTY(QColor textWhite READ textWhite NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgGray READ bgGray NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgPink READ bgPink NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgBlue READ bgBlue NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgPurple READ bgPurple NOTIFY schemeChanged)
    Q_PROPERTY(QColor bgRed READ bgRed NOTIFY schemeChanged)
    Q_PROPERTY(QColor systemGray6 READ systemGray6 NOTIFY schemeChanged)
    // Every named colour in the current scheme, by name (AppPalette.colours.bgSurface). Bindings
    // to them follow a change of scheme, which bindings calling named() would not.
    Q_PROPERTY(QQmlPropertyMap *colours READ colours CONSTANT)

public:
    explicit AppPalette(QObject *parent = nullptr);

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    QQmlPropertyMap *colours() const { return m_colours; }

    // White in the dark scheme, black in the light one.
    QColor scheme() const { return m_dark ? QColor(Qt::white) : QColor(Qt::black); }
    QColor bgBlack() const { return named(QStringLiteral("bgBlack")); }
    QColor bgTF() const { return named(QStringLiteral("bgTF")); }
    QColor bgYellow() const { return named(QStringLiteral("bgYellow")); }
    QColor textWhite() const { return named(QStringLiteral("textWhite")); }
    QColor bgGray() const { return named(QStringLiteral("bgGray")); }
    QColor bgPink() const { return named(QStringLiteral("bgPink")); }
    QColor bgBlue() const { return named(QStringLiteral("bgBlue")); }
    QColor bgPurple() const { return named(QStringLiteral("bgPurple")); }
    QColor bgRed() const { return named(QStringLiteral("bgRed")); }
    QColor systemGray6() const { return named(QStringLiteral("systemGray6")); }

    // A named colour in the current scheme; invalid for an unknown name.
    Q_INVOKABLE QColor named(const QString &name) const;
    static QColor named(const QString &name, bool dark);
    static QStringList names();

    // A text colour and the background it is put on, both by name.
    struct TextPair {
        QString text;
        QString background;
    };
    static QList<TextPair> textPairs();
    // The contrast ratio of two opaque colours (1 to 21), as accessibility guidelines count it.
    static double contrast(const QColor &a, const QColor &b);
    // top (with its alpha) laid over an opaque base.
    Q_INVOKABLE static QColor over(const QColor &top, const QColor &base);
    // The colour of a vertical gradient of evenly spaced stops at position (0 top, 1 bottom),
    // over an opaque base.
    Q_INVOKABLE static QColor gradientAt(const QVariantList &stops, double position,
                                         const QColor &base);
    // The light or the dark text colour, whichever reads better on background.
    Q_INVOKABLE QColor readableOn(const QColor &background) const;
    // The text colour that reads best over a stretch of a gradient (positions from..to, as in
    // gradientAt): the light or the dark one, else white or black, whichever has the highest
    // contrast with the stretch's worst point.
    Q_INVOKABLE QColor readableOver(const QVariantList &stops, double from, double to,
                                    const QColor &base) const;
    // Text over a stretch that no colour reads on throughout (a middle tone that turns from dark
    // to light): white or black text with the lightest veil of the other laid between gradient
    // and text that makes it read (4.5:1 at the stretch's worst point). Where a colour reads on
    // its own the veil is transparent. A map with "text" and "veil".
    Q_INVOKABLE QVariantMap textOver(const QVariantList &stops, double from, double to,
                                     const QColor &base) const;
    // The focus ring's colour on a ground: the scheme's ring where it stands out enough from the
    // ground (minimumFocusRingContrast), else a colour that does.
    static constexpr double minimumFocusRingContrast = 3.0;
    Q_INVOKABLE QColor focusRingOn(const QColor &ground) const;

signals:
    void schemeChanged();

private:
    void fillColours();

    bool m_dark = true;
    QQmlPropertyMap *m_colours;
};

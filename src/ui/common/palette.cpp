/*
 * Holds named colours as light and dark pairs and serves the current scheme through a property map
 * that QML reads; setDark refills the map. Next to it are WCAG-style helpers. contrast gives the
 * ratio of two relative luminances. over and gradientAt flatten translucent colours and gradient
 * points onto a base. The readable, textOver and focus-ring helpers pick the colour, or the text
 * and veil, that reaches a required ratio over a plain ground or over a sampled stretch of
 * gradient.
 */
#include "ui/common/palette.h"

#include <QHash>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {

struct Pair {
    QColor light;
    QColor dark;
};

// A list rather than a hash, so names() keeps table order; every lookup scans it.
const QList<std::pair<QString, Pair>> &table()
{
    static const QList<std::pair<QString, Pair>> colours = {
        {QStringLiteral("bgBlack"), {QColor(0xF2F2F7), QColor(0x0E0E12)}},
        {QStringLiteral("bgTF"), {QColor(0x0E7461), QColor(0x3DDCB0)}},
        {QStringLiteral("bgYellow"), {QColor(0xC98A00), QColor(0xFFCF3F)}},
        {QStringLiteral("textWhite"), {QColor(0x1C1C1E), QColor(0xF4F4F6)}},
        {QStringLiteral("bgGray"), {QColor(0xFFFFFF), QColor(0x1F1F25)}},
        {QStringLiteral("bgPink"), {QColor(0xE8457C), QColor(0xFF6B9D)}},
        {QStringLiteral("bgBlue"), {QColor(0x2F6FDB), QColor(0x5A9BFF)}},
        {QStringLiteral("bgPurple"), {QColor(0x7A4BD1), QColor(0xA98BFF)}},
        {QStringLiteral("bgRed"), {QColor(0xD7373F), QColor(0xFF5A5F)}},
        {QStringLiteral("systemGray6"), {QColor(0xF2F2F7), QColor(0x1C1C1E)}},
        // Failure messages: a muted red ground with text that reads on it.
        {QStringLiteral("bgNotice"), {QColor(0xFDECEC), QColor(0x3A1D20)}},
        {QStringLiteral("textNotice"), {QColor(0x7A1218), QColor(0xFFD9DB)}},
        // Raised surfaces: dialogs, menus, the undo bar, and their secondary text.
        {QStringLiteral("bgSurface"), {QColor(0xFFFFFF), QColor(0x2A2A31)}},
        {QStringLiteral("textSecondary"), {QColor(0x55555C), QColor(0xB8B8C0)}},
        // The hovered or highlighted entry of a list on a raised surface, and its edges.
        {QStringLiteral("bgHighlight"), {QColor(0xE3E3EA), QColor(0x3A3A44)}},
        {QStringLiteral("border"), {QColor(0xC7C7CF), QColor(0x46464F)}},
        // Secondary values on the page (the language of a picker row, hints).
        {QStringLiteral("textMuted"), {QColor(0x5C5C63), QColor(0xA8A8B0)}},
        // The ring around the control that has the keyboard.
        {QStringLiteral("focusRing"), {QColor(0x0B57D0), QColor(0x8AB4F8)}},
    };
    return colours;
}

} // namespace

// The map is owned by the palette and is filled before QML can read it.
AppPalette::AppPalette(QObject *parent) : QObject(parent), m_colours(new QQmlPropertyMap(this))
{
    fillColours();
}

void AppPalette::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    // schemeChanged comes only after every key has been refilled.
    fillColours();
    emit schemeChanged();
}

void AppPalette::fillColours()
{
    for (const QString &name : names())
        m_colours->insert(name, named(name, m_dark));
}

// Uses the current scheme; the static overload takes the scheme as an argument.
QColor AppPalette::named(const QString &name) const
{
    return named(name, m_dark);
}

QColor AppPalette::named(const QString &name, bool dark)
{
    for (const auto &[key, pair] : table()) {
        if (key == name)
            return dark ? pair.dark : pair.light;
    }
    // An unknown name gives an invalid QColor.
    return {};
}

QList<AppPalette::TextPair> AppPalette::textPairs()
{
    // Every text colour the screens put on a background colour of this table.
    static const QList<TextPair> pairs = {
        {QStringLiteral("textWhite"), QStringLiteral("bgBlack")},
        {QStringLiteral("textWhite"), QStringLiteral("bgGray")},
        {QStringLiteral("textWhite"), QStringLiteral("systemGray6")},
        {QStringLiteral("textWhite"), QStringLiteral("bgSurface")},
        {QStringLiteral("textWhite"), QStringLiteral("bgHighlight")},
        {QStringLiteral("textSecondary"), QStringLiteral("bgSurface")},
        {QStringLiteral("textSecondary"), QStringLiteral("bgBlack")},
        {QStringLiteral("textSecondary"), QStringLiteral("bgGray")},
        {QStringLiteral("textMuted"), QStringLiteral("bgBlack")},
        {QStringLiteral("textMuted"), QStringLiteral("bgGray")},
        {QStringLiteral("textNotice"), QStringLiteral("bgNotice")},
        {QStringLiteral("bgTF"), QStringLiteral("bgSurface")},
        {QStringLiteral("bgTF"), QStringLiteral("bgBlack")},
        {QStringLiteral("bgRed"), QStringLiteral("bgSurface")},
    };
    return pairs;
}

double AppPalette::contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            // The sRGB transfer function: values at or below 0.04045 are linear. For example, 0.5
            // gives about 0.214.
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the arguments does not matter. The ratio runs from 1 for equal luminance to 21
    // for black on white, (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor AppPalette::over(const QColor &top, const QColor &base)
{
    const double a = top.alphaF();
    // A straight alpha blend; the base's own alpha is ignored and the result is opaque.
    return QColor::fromRgbF(float(top.redF() * a + base.redF() * (1 - a)),
                            float(top.greenF() * a + base.greenF() * (1 - a)),
                            float(top.blueF() * a + base.blueF() * (1 - a)));
}

QColor AppPalette::gradientAt(const QVariantList &stops, double position, const QColor &base)
{
    if (stops.isEmpty())
        return base;
    // Evenly spaced stops, first at 0 and last at 1, as the introduction's pages lay them out.
    const double spaced = std::clamp(position, 0.0, 1.0) * double(stops.size() - 1);
    const qsizetype low = std::min(qsizetype(spaced), stops.size() - 1);
    const qsizetype high = std::min(low + 1, stops.size() - 1);
    const double t = spaced - double(low);
    const QColor a = stops[low].value<QColor>();
    const QColor b = stops[high].value<QColor>();
    // Qt Quick interpolates the stops unpremultiplied, then blends the result over the window.
    const QColor mixed = QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    // Flattened onto the base, so that contrast measures what actually shows.
    return over(mixed, base);
}

QColor AppPalette::readableOn(const QColor &background) const
{
    const QColor light = named(QStringLiteral("textWhite"), true);
    const QColor dark = named(QStringLiteral("textWhite"), false);
    // First the two scheme text colours; a tie goes to the light one.
    const QColor better = contrast(light, background) >= contrast(dark, background) ? light : dark;
    // 4.5 is the ratio used for text throughout this file.
    if (contrast(better, background) >= 4.5)
        return better;
    // A middle tone: only pure white or black reaches the contrast text needs.
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return contrast(white, background) >= contrast(black, background) ? white : black;
}

namespace {

// The lowest contrast of text over the stretch of grounds, each under a veil.
double worstContrast(const QColor &text, const QColor &veil, const QList<QColor> &grounds)
{
    // 21 is the highest possible ratio, so every ground can only lower it.
    double lowest = 21;
    for (const QColor &ground : grounds)
        lowest = std::min(lowest, AppPalette::contrast(text, AppPalette::over(veil, ground)));
    return lowest;
}

QList<QColor> stretch(const QVariantList &stops, double from, double to, const QColor &base)
{
    // 17 samples from `from` to `to` inclusive, so both ends are checked; `to` may lie below
    // `from`.
    constexpr int samples = 16;
    QList<QColor> grounds;
    for (int i = 0; i <= samples; ++i)
        grounds << AppPalette::gradientAt(stops, from + (to - from) * i / samples, base);
    return grounds;
}

} // namespace

QVariantMap AppPalette::textOver(const QVariantList &stops, double from, double to,
                                 const QColor &base) const
{
    const QList<QColor> grounds = stretch(stops, from, to, base);
    const QColor clear(0, 0, 0, 0);
    // The plain scheme colour without a veil comes first. A veil is added only when some sample
    // falls below 4.5.
    const QColor plain = readableOver(stops, from, to, base);
    if (worstContrast(plain, clear, grounds) >= 4.5)
        return {{QStringLiteral("text"), plain}, {QStringLiteral("veil"), clear}};
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // Veils grow from 10 % to 80 % in steps of 5, trying white text on a black veil and then black
    // text on a white veil at each step, so the lightest veil that works wins.
    for (int percent = 10; percent <= 80; percent += 5) {
        const double alpha = percent / 100.0;
        for (const auto &[text, shade] : {std::pair{white, black}, std::pair{black, white}}) {
            QColor veil = shade;
            veil.setAlphaF(float(alpha));
            if (worstContrast(text, veil, grounds) >= 4.5)
                return {{QStringLiteral("text"), text}, {QStringLiteral("veil"), veil}};
        }
    }
    // When even 80 % fails, white text on an 80 % black veil is returned without another check.
    QColor veil = black;
    veil.setAlphaF(0.8f);
    return {{QStringLiteral("text"), white}, {QStringLiteral("veil"), veil}};
}

QColor AppPalette::readableOver(const QVariantList &stops, double from, double to,
                                const QColor &base) const
{
    const QList<QColor> grounds = stretch(stops, from, to, base);
    const auto worst = [&grounds](const QColor &text) {
        return worstContrast(text, QColor(0, 0, 0, 0), grounds);
    };
    const QColor light = named(QStringLiteral("textWhite"), true);
    const QColor dark = named(QStringLiteral("textWhite"), false);
    // Makes the same choice as readableOn, judged by the worst sample over the stretch instead of
    // a single ground.
    const QColor better = worst(light) >= worst(dark) ? light : dark;
    if (worst(better) >= 4.5)
        return better;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return worst(white) >= worst(black) ? white : black;
}

QColor AppPalette::focusRingOn(const QColor &ground) const
{
    const QColor ring = named(QStringLiteral("focusRing"));
    if (contrast(ring, ground) >= minimumFocusRingContrast)
        return ring;
    // A ground the scheme did not plan for (the introduction's gradients): the other scheme's
    // ring, or else white or black.
    const QColor other = named(QStringLiteral("focusRing"), !m_dark);
    if (contrast(other, ground) >= minimumFocusRingContrast)
        return other;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // A tie goes to white.
    return contrast(white, ground) >= contrast(black, ground) ? white : black;
}

QStringList AppPalette::names()
{
    QStringList result;
    // In table order; fillColours inserts a key for each of these names.
    for (const auto &entry : table())
        result << entry.first;
    return result;
}

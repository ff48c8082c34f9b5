#include "ui/common/palette.h"

#include <QHash>

namespace {

struct Pair {
    QColor light;
    QColor dark;
};

const QList<std::pair<QString, Pair>> &table()
{
    static const QList<std::pair<QString, Pair>> colours = {
        {QStringLiteral("bgBlack"), {QColor(0xF2F2F7), QColor(0x0E0E12)}},
        {QStringLiteral("bgTF"), {QColor(0x12806A), QColor(0x3DDCB0)}},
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
    };
    return colours;
}

} // namespace

AppPalette::AppPalette(QObject *parent) : QObject(parent) {}

void AppPalette::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit schemeChanged();
}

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
    return {};
}

QStringList AppPalette::names()
{
    QStringList result;
    for (const auto &entry : table())
        result << entry.first;
    return result;
}

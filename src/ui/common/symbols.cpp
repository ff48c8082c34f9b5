#include "ui/common/symbols.h"

#include <QList>

namespace {

// Symbol name → Material Icons code point (the font's ligature names in the comments).
const QList<std::pair<QString, char32_t>> &table()
{
    static const QList<std::pair<QString, char32_t>> glyphs = {
        {QStringLiteral("plus.circle.fill"), 0xE147},  // add_circle
        {QStringLiteral("pause.circle.fill"), 0xE1A2}, // pause_circle
        {QStringLiteral("magnifyingglass"), 0xE8B6},   // search
        {QStringLiteral("gearshape"), 0xE8B8},         // settings
        // The icon font has one (filled) style, so the speaker's states differ by their waves:
        // none, one, two.
        {QStringLiteral("speaker.wave.2"), 0xE04D},             // volume_down
        {QStringLiteral("speaker.wave.2.fill"), 0xE050},        // volume_up
        {QStringLiteral("pause"), 0xE034},                      // pause
        {QStringLiteral("play"), 0xE037},                       // play_arrow
        {QStringLiteral("xmark"), 0xE5CD},                      // close
        {QStringLiteral("waveform.path.ecg"), 0xE1B8},          // graphic_eq
        {QStringLiteral("doc.on.clipboard.fill"), 0xE14F},      // content_paste
        {QStringLiteral("trash"), 0xE92E},                      // delete_outline
        {QStringLiteral("trash.fill"), 0xE872},                 // delete
        {QStringLiteral("checkmark.circle.fill"), 0xE86C},      // check_circle
        {QStringLiteral("speaker.fill"), 0xE04E},               // volume_mute
        {QStringLiteral("speaker.slash.fill"), 0xE04F},         // volume_off
        {QStringLiteral("archivebox.fill"), 0xE149},            // archive
        {QStringLiteral("archivebox"), 0xE1A1},                 // inventory_2
        {QStringLiteral("number"), 0xE9EF},                     // tag
        {QStringLiteral("wand.and.stars"), 0xE663},             // auto_fix_high
        {QStringLiteral("wand.and.stars.inverse"), 0xE65F},     // auto_awesome
        {QStringLiteral("character.book.closed.fill"), 0xEA19}, // menu_book
        {QStringLiteral("character.book.closed"), 0xE8E2},      // translate
        {QStringLiteral("questionmark.circle"), 0xE8FD},        // help_outline
        {QStringLiteral("flag.checkered"), 0xF06E},             // sports_score
        {QStringLiteral("flag"), 0xE153},                       // flag
        {QStringLiteral("star.fill"), 0xE838},                  // star
        {QStringLiteral("arrow.down"), 0xE5DB},                 // arrow_downward
        {QStringLiteral("arrow.right"), 0xE5C8},                // arrow_forward
        {QStringLiteral("square.and.arrow.down"), 0xE2C4},      // file_download
        {QStringLiteral("exclamationmark.triangle"), 0xE002},   // warning
        {QStringLiteral("arrow.uturn.backward"), 0xE166},       // undo
    };
    return glyphs;
}

} // namespace

QString Symbols::glyph(const QString &name)
{
    for (const auto &[key, codePoint] : table()) {
        if (key == name) {
            const char32_t cp[] = {codePoint};
            return QString::fromUcs4(cp, 1);
        }
    }
    return {};
}

QStringList Symbols::names()
{
    QStringList result;
    for (const auto &entry : table())
        result << entry.first;
    return result;
}

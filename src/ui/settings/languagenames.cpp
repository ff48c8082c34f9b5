/*
 * Gives each language a display name by translating its raw value in the "Language" context. The
 * array below only makes those raw values visible to the translation tools; nothing here reads it.
 */
#include "ui/settings/languagenames.h"

#include <QCoreApplication>

namespace {

// The raw values again, marked so that lupdate offers them to the translators.
constexpr const char *markedNames[] = {
    QT_TRANSLATE_NOOP("Language", "English"),    QT_TRANSLATE_NOOP("Language", "Chinese"),
    QT_TRANSLATE_NOOP("Language", "Spanish"),    QT_TRANSLATE_NOOP("Language", "French"),
    QT_TRANSLATE_NOOP("Language", "Italian"),    QT_TRANSLATE_NOOP("Language", "German"),
    QT_TRANSLATE_NOOP("Language", "Japanese"),   QT_TRANSLATE_NOOP("Language", "Korean"),
    QT_TRANSLATE_NOOP("Language", "Arabic"),     QT_TRANSLATE_NOOP("Language", "Portuguese"),
    QT_TRANSLATE_NOOP("Language", "Hindi"),      QT_TRANSLATE_NOOP("Language", "Russian"),
    QT_TRANSLATE_NOOP("Language", "Indonesian"), QT_TRANSLATE_NOOP("Language", "Turkish"),
    QT_TRANSLATE_NOOP("Language", "Thai"),       QT_TRANSLATE_NOOP("Language", "Malay"),
    QT_TRANSLATE_NOOP("Language", "Dutch"),      QT_TRANSLATE_NOOP("Language", "Swedish"),
    QT_TRANSLATE_NOOP("Language", "Polish"),     QT_TRANSLATE_NOOP("Language", "Danish"),
    QT_TRANSLATE_NOOP("Language", "Finnish"),    QT_TRANSLATE_NOOP("Language", "Vietnamese"),
};
// Fails the build when the length of the marked list changes, so any entry added or removed must
// be matched in this count.
static_assert(std::size(markedNames) == 22);

} // namespace

QString languageDisplayName(Language language)
{
    // Only a raw value that equals a marked string finds a translation; any other comes back as
    // its raw text.
    const QByteArray raw = languages::rawValue(language).toUtf8();
    return QCoreApplication::translate("Language", raw.constData());
}

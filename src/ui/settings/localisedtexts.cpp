/*
 * Looks a text up by a key that serves as its source text, in the SettingsView context.
 */
#include "ui/settings/localisedtexts.h"

#include <QCoreApplication>

namespace localisedtexts {

QString woodstockDescription()
{
    const QString text = QCoreApplication::translate("SettingsView", "woodstock_description");
    // A missing translation returns the key itself. Getting back anything else means a language
    // supplied the text; otherwise the built-in English text is used.
    if (text != QLatin1String("woodstock_description"))
        return text;
    return QStringLiteral(
        "Woodstock was a music festival held on a dairy farm in Bethel, New York, from August "
        "15 to 18, 1969. Billed as \"three days of peace and music\", it drew more than 400,000 "
        "people, far more than the organisers expected.\n"
        "Jimi Hendrix, Janis Joplin, The Who, Santana and many others played through rain, mud "
        "and food shortages, yet the crowd stayed largely peaceful.\n"
        "It became a symbol of the 1960s counterculture: a generation's hopes for peace, "
        "community and freedom, and its opposition to the Vietnam War.");
}

} // namespace localisedtexts

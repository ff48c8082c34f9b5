/*
 * shown appends the spoken part unless the typed text already ends with it. edit keeps the spoken
 * part only while value still ends with it.
 */
#include "ui/main/searchtext.h"

namespace searchtext {

QString shown(const QString &searchText, const QString &voiceText)
{
    return searchText.endsWith(voiceText) ? searchText : searchText + voiceText;
}

Edited edit(const QString &value, const QString &voiceText)
{
    return {value, value.endsWith(voiceText) ? voiceText : QString()};
}

} // namespace searchtext

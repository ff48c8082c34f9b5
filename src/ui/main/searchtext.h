#pragma once

#include <QString>

// The search field shows what was typed followed by the last spoken search, unless the typed
// text already ends with it. Editing the field makes the spoken part typed text.
namespace searchtext {

QString shown(const QString &searchText, const QString &voiceText);

struct Edited {
    QString searchText;
    QString voiceText;
};
// The state after the user edits the field to show `value`.
Edited edit(const QString &value, const QString &voiceText);

} // namespace searchtext

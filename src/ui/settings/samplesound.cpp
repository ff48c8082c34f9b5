#include "ui/settings/samplesound.h"

#include <QCoreApplication>

namespace samplesound {

QString key(bool femaleVoice)
{
    return femaleVoice ? QStringLiteral("en2es") : QStringLiteral("en2esman");
}

QString resourceName(bool femaleVoice)
{
    // Spelled out one by one so that lupdate lists both keys for the translators.
    const QString name =
        femaleVoice ? QCoreApplication::translate("SettingsView", "en2es", "sound name")
                    : QCoreApplication::translate("SettingsView", "en2esman", "sound name");
    return name.isEmpty() ? key(femaleVoice) : name;
}

} // namespace samplesound

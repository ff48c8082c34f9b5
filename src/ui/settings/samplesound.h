#pragma once

#include <QString>

// The spoken sample next to the translation example: "¿Dónde está el baño?" in the chosen voice.
namespace samplesound {

// The localisation key of the sample: "en2es" (female voice) or "en2esman" (male voice).
QString key(bool femaleVoice);
// The sound resource to play: the key's entry in the translation table (comment "sound name"),
// or the key itself when no translation names another resource.
QString resourceName(bool femaleVoice);
inline QString extension()
{
    return QStringLiteral("mp3");
}

} // namespace samplesound

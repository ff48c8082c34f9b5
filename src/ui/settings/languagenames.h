#pragma once

#include "audio/language.h"

#include <QString>

// A language's name as the pickers show it: its raw value in the UI language.
QString languageDisplayName(Language language);

#pragma once

#include "core/message.h"

#include <QByteArrayView>

// Decodes one note in its stored JSON form (one element of the stored array): the five required
// members with their types, "hashtags" absent, null or an array of strings. nullopt, with a
// description in *error, when the bytes are anything else.
std::optional<Message> decodeMessage(QByteArrayView json, QString *error = nullptr);

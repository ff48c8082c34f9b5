#pragma once

#include "core/message.h"

#include <QStringList>
#include <optional>

// A note with a fresh id, as the app would have made it.
Message makeNote(const QString &text, const QString &timestamp,
                 std::optional<QStringList> hashtags = std::nullopt,
                 const QString &audioFilename = {});

// The notes' texts, in their order.
QStringList noteTexts(const QList<Message> &messages);

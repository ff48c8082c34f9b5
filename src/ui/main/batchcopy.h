#pragma once

#include "core/message.h"

#include <QList>
#include <QSet>
#include <QString>

// The text that "Batch Copy" puts on the pasteboard: the selected notes (first note per
// identifier; unknown identifiers skipped) in ascending order of their timestamp text, each
// contributing its copy text after two line feeds, with line breaks trimmed from both ends.
QString batchCopyText(const QList<Message> &messages, const QSet<QUuid> &selected);

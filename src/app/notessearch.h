#pragma once

#include "core/message.h"

#include <QStringList>
#include <QTextStream>
#include <functional>

// talvio notes search TEXT [--json]: the notes whose text matches TEXT the way the window's
// search matches (searchfolding), oldest first: one summary line each, or with --json the
// matching notes as stored, in one JSON array.
int searchNotes(const QStringList &arguments, const QList<Message> &notes,
                const std::function<QString(const Message &)> &summaryLine, QTextStream &out,
                QTextStream &err);

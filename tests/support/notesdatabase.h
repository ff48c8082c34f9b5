#pragma once

#include <QByteArray>
#include <QString>

// Direct access to a note database, bypassing the note store: what is really on the disk, and
// rows the store would never write.

// The stored rows in list order, joined as one JSON array ("[]" when there is no database).
QByteArray notesInDatabase(const QString &path);

// Writes one row as given (its JSON need not be a note). False when the write failed.
bool writeRawNoteRow(const QString &path, qint64 pos, const QByteArray &id, const QByteArray &json);

#pragma once

#include "core/segment.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// The text between a transcript and its processed result inside a note's text.
inline const QString replySeparator = QStringLiteral("-------");

// One note.
struct Message {
    QUuid id;
    QString text;
    QString timestamp; // "yyyy-MM-dd HH:mm", local time of the transcription request
    bool isCopied = false;
    QString audioFilename; // a bare file name in the documents folder, or empty
    std::optional<QStringList> hashtags;
    // Where each stretch of the note's speech lies in its recording; empty when not known.
    Segments segments;

    bool operator==(const Message &) const = default;
};
Q_DECLARE_METATYPE(Message)

// Canonical upper-case UUID text: 36 characters, groups of 8-4-4-4-12.
QString uuidText(const QUuid &id);

// The stored form of the note list: one compact JSON array of objects with the members "id",
// "text", "timestamp", "isCopied", "audioFilename", only for a note with tags "hashtags", and
// only for a note with sentence times "segments" ([{"start": s, "end": s, "text": ...}]).
QByteArray encodeMessages(const QList<Message> &messages);
QByteArray encodeMessage(const Message &message);

// Whether a text is a UUID in canonical form (36 characters, hyphens at 8, 13, 18, 23).
bool isCanonicalUuidText(const QString &text);

// Decodes the stored form. Every element needs the five required members with their types;
// "hashtags" may be absent or null. One bad element fails the whole list: nullopt, with a
// description of the first problem in *error.
std::optional<QList<Message>> decodeMessages(const QByteArray &json, QString *error = nullptr);

/*
 * Builds notes for tests the way the app does, each with a fresh random UUID, and reads their
 * texts back in list order for comparisons.
 */
#include "support/notes.h"

#include <QUuid>

Message makeNote(const QString &text, const QString &timestamp, std::optional<QStringList> hashtags,
                 const QString &audioFilename)
{
    Message m;
    m.id = QUuid::createUuid();
    m.text = text;
    m.timestamp = timestamp;
    m.hashtags = std::move(hashtags);
    m.audioFilename = audioFilename;
    return m;
}

QStringList noteTexts(const QList<Message> &messages)
{
    QStringList texts;
    for (const Message &m : messages)
        texts << m.text;
    return texts;
}

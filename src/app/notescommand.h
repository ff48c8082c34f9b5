#pragma once

#include <QStringList>
#include <QTextStream>

class DesktopPlatform;
struct Message;

// talvio notes list [--json] | search TEXT | delete ID | clear | export --format md|json [--out F]
int runNotesCommand(const QStringList &arguments, DesktopPlatform &platform, QTextStream &out,
                    QTextStream &err);

// Markdown of the notes, newest first: one section per note with its time, text parts and tags.
QString notesAsMarkdown(const QList<Message> &messages);

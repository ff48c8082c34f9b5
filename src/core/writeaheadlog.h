#pragma once

#include <QString>

// What a look at an SQLite write-ahead log ("-wal" file) found, before SQLite opens it.
//
// SQLite replays the log's frames up to the first one whose checksum fails and forgets the rest
// without a word: by design, for a write torn by a crash, which can only be the log's last
// transaction. A log whose header is unreadable, or with a committed transaction of the same
// generation after a frame that fails, was damaged some other way, and replaying it would drop
// committed notes.
struct WriteAheadLogCheck {
    bool damaged = false;
    QString why;         // when damaged, in a few words
    int frames = 0;      // frames SQLite would replay
    int framesAfter = 0; // frames after the first that fails, up to a commit SQLite would drop
};

// Reads the log at path (a missing or empty log is sound).
WriteAheadLogCheck checkWriteAheadLog(const QString &path);

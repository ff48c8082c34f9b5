#pragma once

#include <QString>

class Folders;

// Temporary folders named for the process that made them ("talvio-<pid>-XXXXXX"), so that those
// of a process that ended without removing them (a crash, a kill) can be told from those of a
// process still running, and removed.
namespace processtemporary {

// A QTemporaryDir template for this process under base (the app's private temporary folder);
// under the system's temporary folder when base is empty.
QString folderTemplate(const QString &base);
QString folderTemplate(const Folders &folders);

// Removes every such folder under base whose process is no longer running; the number removed.
int removeStale(const QString &base);

} // namespace processtemporary

#pragma once

struct DataRoot;

// The user's notes, recordings and settings are for that user alone.
namespace privatedata {

// From here on, files this process creates are 0600 and folders 0700 (the umask 077).
void restrictNewFiles();

// What earlier versions left readable by others is tightened: the data root and its folders
// (settings, Documents, Support, Pending, tmp) become 0700 and the files in them 0600. Only
// what the user owns is changed; what does not exist yet is left to be made under the umask.
void tighten(const DataRoot &root);

} // namespace privatedata

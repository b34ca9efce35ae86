#pragma once
// A rename that survives a power cut. A rename is a change of its folder:
// until the folder itself is synced, a power cut may bring back the old
// name (or lose the new one), even though the file's own bytes are on
// disk. Every rename that makes a file the couple relies on goes through
// here.

#include <string>
#include <system_error>

namespace files {

// Renames from to to, replacing a file there, then syncs the folders of
// both names. False, with error set, when the rename failed; a failed sync
// after it is told the same way, as the rename may not last.
bool RenameDurably(const std::string& from, const std::string& to, std::error_code& error);
// Syncs the folder a path lies in, so that a name made, removed or renamed
// there lasts. False when the folder cannot be opened or synced.
bool SyncFolderOf(const std::string& path);

// For tests that simulate a power cut: told of each rename and each folder
// sync made here. Null (the default) tells nothing. A rename is told just
// before it is made too (Renaming), while the file it replaces is still
// there to be read.
enum class CFolderChange { Renaming, Renamed, FolderSynced };
using CFolderWatch = void (*)(CFolderChange change, const std::string& path, const std::string& to);
void SetFolderWatch(CFolderWatch watch);

} // namespace files

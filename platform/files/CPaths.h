#pragma once
// Where the user's files live on this desktop.

#include "platform/text/CString.h"

namespace paths {

CString UserConfigFolder();   // $XDG_CONFIG_HOME or ~/.config
CString UserDataFolder();     // $XDG_DATA_HOME or ~/.local/share
CString UserDocumentsFolder(); // the desktop's documents folder, else ~/Documents
CString ExecutableFolder();   // the folder of the running program
bool FileExists(const CString& path);
bool FolderExists(const CString& path);
bool MakeFolders(const CString& path);
CString Join(const CString& folder, const CString& name);

} // namespace paths

#pragma once
// The machine-wide settings of the original design, kept in one settings
// file, $XDG_CONFIG_HOME/Kestrovan/Orvanta.conf. Keys are sub-key paths
// below the root ("SOFTWARE\Kestrovan\Orvanta").

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

namespace registry {

CString StoreFile();
bool ReadValue(const CString& subKey, const CString& name, CString& value);
// False when the file could not be written.
bool WriteValue(const CString& subKey, const CString& name, const CString& value);
// Several values of one key in one write of the file.
bool WriteValues(const CString& subKey, const CStringArray& names, const CStringArray& values);
bool RemoveValue(const CString& subKey, const CString& name);
bool KeyExists(const CString& subKey);
CStringArray ValueNames(const CString& subKey);

} // namespace registry

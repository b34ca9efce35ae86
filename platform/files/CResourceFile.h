#pragma once
// Files built into the program (the shipped databases and definition files).

#include "platform/text/CString.h"

namespace resources {

bool Exists(const CString& name);
// Copies a built-in file to a path, whole or not at all; the copy is
// writable. Returns false when the file is unknown or the write fails.
bool CopyTo(const CString& name, const CString& path);

} // namespace resources

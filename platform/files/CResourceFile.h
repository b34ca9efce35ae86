#pragma once
// Files built into the program (the shipped databases and definition files).

#include "platform/text/CString.h"

#include <string>

namespace resources {

bool Exists(const CString& name);
// The bytes of a built-in file; false when the file is unknown.
bool Read(const CString& name, std::string& bytes);
// Copies a built-in file to a path, whole or not at all; the copy is
// writable. Returns false when the file is unknown or the write fails.
bool CopyTo(const CString& name, const CString& path);

} // namespace resources

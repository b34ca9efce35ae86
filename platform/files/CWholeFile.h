#pragma once
// Files written whole or not at all: the data goes to a temporary name in
// the target's folder and is renamed over the target only when every byte
// is on disk, so a reader never sees half a file.

#include "platform/text/CString.h"

#include <string_view>

namespace files {

bool WriteWhole(const CString& path, std::string_view bytes);
// Copies a file whole, replacing the target. Fails when the source is
// missing, or is the target itself (as the Windows copy does).
bool CopyWhole(const CString& source, const CString& target);

} // namespace files

#pragma once
// The web site speaks Windows-1252, one byte per character.

#include "platform/text/CString.h"

#include <string>
#include <string_view>

namespace net {

// The text of the bytes up to the first NUL (a NUL ends the text).
CString DecodeWindows1252(std::string_view bytes);
// Characters the code page lacks become "?".
std::string EncodeWindows1252(const CString& text);

} // namespace net

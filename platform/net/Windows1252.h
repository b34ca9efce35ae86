#pragma once
// The web site speaks Windows-1252, one byte per character.

#include "platform/text/CString.h"

#include <string>
#include <string_view>

namespace net {

// The text of every byte; a NUL stays in the text as U+0000, so that what
// follows it is never lost unseen.
CString DecodeWindows1252(std::string_view bytes);
// Characters the code page lacks go as numeric character references
// ("&#269;"), as browsers send forms in this code page.
std::string EncodeWindows1252(const CString& text);

// A text file's bytes: UTF-8 when they are valid UTF-8, else Windows-1252.
CString DecodeUtf8OrWindows1252(std::string_view bytes);

} // namespace net

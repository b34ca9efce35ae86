#pragma once
// What the debug log may keep of a failed statement: its shape without its
// values. Names, notes and e-mail addresses reach statements as quoted
// literals (or bound values, which never reach a message), so every quoted
// literal and quoted token is blanked to '...' before a message is logged.
// A message whose single quotes do not pair up (a value pasted with an
// apostrophe) is blanked from its first single quote to the end.

#include "platform/text/CString.h"

CString BlankSqlLiterals(const CString& message);

#pragma once
// The debug log: failures that the routines swallow by design (a read that
// counts as "no rows" for its caller, a statement in its own guard) are
// written here with their message, so they can be found afterwards. It goes
// to the program's standard error.

#include "platform/text/CString.h"

void WriteDebugLog(const CString& line);

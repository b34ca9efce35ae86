#pragma once
// The program's own clipboard: one marked-up text shared by every text box
// of every form. The system clipboard is never used.

#include "platform/text/CString.h"

extern CString g_ClipboardText;

/*
 * Storage for the program-wide clipboard text, empty at start.
 */
#include "framework/SharedClipboard.h"

CString g_ClipboardText;

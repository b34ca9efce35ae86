#pragma once
// The window both note popups share: a framed 300 x 240 popup with one
// multi-line box "Note" and the Accept and Cancel row.

#include "framework/frmBase.h"

void InitNotePopup(frmBase& popup, const char* windowText, const char* heading);

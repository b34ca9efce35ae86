#pragma once
// What the itinerary event popups share: the hour and minute lists, the
// reading of a chosen two-digit value, and Enter that accepts unless the
// description box takes it as a line break.

#include "framework/frmBase.h"

// "00" to "23".
CStringArray HourItems();
// "00" to "55" in steps of five.
CStringArray MinuteItems();
// "00" to "99" as a number; -1 for anything else (nothing chosen).
int TwoDigitValue(const CString& text);
// Enter accepts the popup when no text box has the focus; true when taken.
bool AcceptOnEnter(frmBase& popup, UINT key);

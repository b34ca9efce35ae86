#pragma once
// Text boxes break lines with the tag "<r>"; the plan stores CR LF between
// lines. These two convert between the forms.

#include "platform/text/CString.h"

// Every "<r>" becomes CR LF; no other tag is touched.
CString LineBreaksToCrLf(const CString& text);
// Every CR LF becomes "<r>".
CString CrLfToLineBreaks(const CString& text);

#pragma once
// The country the wedding is held in (the setting Country), kept for the
// run once start-up or the country chooser has read or chosen it; empty
// until then.

#include "platform/text/CString.h"

extern CString g_Country;

#pragma once
// Failures of the start-up steps, counted per form in table CrashLog with the
// last three descriptions. The rows come with the shipped plan; a form
// without a row records nothing.

#include "platform/text/CString.h"

// False when the failure could not be recorded.
bool WriteCrashLog(CString formName, CString description);

#pragma once
// Small reads of the open plan that tests check their results against.

#include "platform/text/CString.h"

// A column of the Settings row of this name; "(none)" when there is none.
CString SettingValue(const char* name, const char* column = "Value1");
// The rows of a table (a name the test gives, never input).
int CountRows(const char* table);

#pragma once
// Small reads of the open plan that tests check their results against.

#include "platform/text/CString.h"

#include <string>
#include <vector>

// A column of the Settings row of this name; "(none)" when there is none.
CString SettingValue(const char* name, const char* column = "Value1");
// The rows of a table (a name the test gives, never input).
int CountRows(const char* table);

// The rows a query finds in the plan file, one text each (numbers as text), read on a
// connection of its own that is closed again at once (so it can be asked
// while the planner runs on the plan).
std::vector<std::string> PlanRows(const std::string& plan, const std::string& sql, const std::string& column);

#pragma once
// The statements a routine may run without changing a row in its scenario,
// each with the reason it cannot be given rows to change there. Every
// other statement must change rows in its scenario, so that the crash
// tests can tell whether it was made whole, dropped or made apart.

#include <string>

// The reason, or "" when the statement of that scenario has none.
std::string ReasonForNoEffect(const std::string& scenario, const std::string& statement);

#pragma once
// Whether a query finds a row, read inside the change that asks; a failed
// read raises CDbError and fails that change.

#include "platform/db/CDbConnection.h"

#include <string>

// "?" in the query take the values of params in order.
bool RowExists(CDbConnection& db, const std::string& sql, const CDbParams& params = {});

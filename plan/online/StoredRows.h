#pragma once
// Whether a query finds a row, read inside the change that asks; a failed
// read raises CDbError and fails that change.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

bool RowExists(CDbConnection& db, const CString& sql);

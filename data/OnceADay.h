#pragma once
// The once-a-day test: whether a daily task has already run on today's UTC
// date, recording today when it has not. The date lives in three Settings
// rows; the planner uses "LastLocalUpdateYear", "...Month" and "...Day", the
// companion the same names followed by "CheckList".

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

// True when the stored date is today and nothing was written; false when it
// was missing or differed, and today has just been stored.
bool HasRunToday(CDbConnection& connection, const CString& keySuffix = CString());

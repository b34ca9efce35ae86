#pragma once
// The once-a-day test: whether a daily task has already run on today's UTC
// date, recording today when it has not. The date lives in three Settings
// rows; the planner uses "LastLocalUpdateYear", "...Month" and "...Day", the
// companion the same names followed by "CheckList".

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

// How the once-a-day test ended: the task ran today already (nothing was
// written), or it has not and today was stored, or it has not and today
// could not be stored (nothing was; the next test says again that it has
// not run).
enum class CDailyRun { RanToday, Recorded, NotRecorded };
CDailyRun RecordDailyRun(CDbConnection& connection, const CString& keySuffix = CString());
// True when the stored date is today and nothing was written; false when it
// was missing or differed, and today has been stored if it could be.
bool HasRunToday(CDbConnection& connection, const CString& keySuffix = CString());

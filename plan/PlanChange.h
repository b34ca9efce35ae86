#pragma once
// One thing the user did to the plan, as one change: its statements run in
// one transaction, so the plan holds all of it or none of it. Every save
// routine of the plan model runs through here; the screens only call the
// routines and tell the user when one fails.

#include "platform/db/CDbConnection.h"

#include <functional>
#include <source_location>

// Runs the statements on the connection in one transaction. Each statement
// raises CDbError when it fails (CDbConnection::Execute and ExecuteInsert
// do). True once the change is committed; false when a statement or the
// commit failed, with nothing of the change kept and the failure written to
// the debug log as the data routines write it. The change is a writing
// routine named after the function that runs it (CWritingRoutine), unless
// it is part of a routine already (or of a test's own fixture).
bool RunPlanChange(CDbConnection& connection, const std::function<void(CDbConnection&)>& statements,
                   std::source_location where = std::source_location::current());
// The same on the plan (g_MainConnection).
bool RunPlanChange(const std::function<void(CDbConnection&)>& statements,
                   std::source_location where = std::source_location::current());

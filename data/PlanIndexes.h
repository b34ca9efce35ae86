#pragma once
// The indexes the plan's lists are read through, so that a list read row by
// row of another list (a category's costs, a table's seats) finds its rows
// without scanning the whole table; likewise each downloaded advert finds
// its stored row in the accounts database. They are made with the tables whenever
// the plan is brought up to the definition files; a plan without them still
// opens, and an older program opens a plan with them and never notices.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

// Makes every index of the database with this tag whose table and columns
// exist and that is not there yet; raises CDbError when a statement fails.
void CreatePlanIndexes(CDbConnection& database, const CString& tag);

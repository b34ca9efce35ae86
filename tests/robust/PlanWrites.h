#pragma once
// The planner's saved changes as its screens make them, through the data
// routines on g_MainConnection: each returns true only once its change is
// committed. A change of several statements is one transaction.

#include "CPlanDigest.h"
#include "platform/db/CDbConnection.h"

#include <optional>

#include <string>

// A family with its guests, as the quick-add popup stores them.
bool AddFamilyWithGuests(const std::string& familyName, int guests);

// What the plan must hold whatever moment a writer died at: empty when all
// holds, else what does not. Families named "Kill ..." each have their
// guests; the budget is the shipped empty one or one whole generator run.
std::string HalfChanges(CDbConnection& plan, int guestsPerFamily);
// "ok" or SQLite's list of faults.
std::string IntegrityCheck(CDbConnection& plan);
// The digest of the database in a file that opens and passes its integrity
// check; otherwise nothing, and why in fault.
std::optional<CPlanDigest> WholeDigestOf(const std::string& path, std::string& fault);
// A count from "SELECT count(*) AS n ...".
long long CountOf(CDbConnection& plan, const std::string& sql, const CDbParams& params = {});

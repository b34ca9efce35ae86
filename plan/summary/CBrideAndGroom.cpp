/*
 * Reads and writes the bride's and groom's names, kept as the WeddingPartyGuestTitle of the
 * CategoryID 1 row in each side's member table. Read runs one query per side, outside any change.
 * Store checks each side for that row and then updates or inserts it, the bride's side first, all
 * inside one plan change.
 */
#include "plan/summary/CBrideAndGroom.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"
#include "plan/PlanRows.h"

#include "platform/db/CDbRecordset.h"
#include "platform/text/CString.h"

#include <string>

namespace {

const char* const kSides[] = {"WeddingPartyBrideGuests", "WeddingPartyGroomGuests"};

CString ReadName(const char* table)
{
    CString name;
    // Each matching row overwrites name in turn, so when several CategoryID 1 rows exist, the last
    // one read wins.
    ForEachPlanRow(CString::Formatted("SELECT * FROM %s WHERE CategoryID=1", table),
                   [&] { name = ReadFieldString("WeddingPartyGuestTitle"); });
    return name;
}

bool HasFirstGroup(CDbConnection& plan, const char* table)
{
    CDbRecordset rows;
    rows.Open(plan, std::string("SELECT * FROM ") + table + " WHERE CategoryID=1");
    return !rows.IsEOF();
}

void StoreName(CDbConnection& plan, const char* table, const CString& name)
{
    // The lookup runs on the change's own connection, so it sees rows this change has already
    // written.
    if (HasFirstGroup(plan, table))
        plan.Execute(std::string("UPDATE ") + table + " SET GuestID=0, WeddingPartyGuestTitle=? WHERE CategoryID=1",
                     {name});
    else
        plan.Execute(std::string("INSERT INTO ") + table +
                         " (CategoryID, GuestID, WeddingPartyGuestTitle) VALUES (1, 0, ?)",
                     {name});
}

} // namespace

CBrideAndGroomNames CBrideAndGroom::Read()
{
    return {ReadName(kSides[0]), ReadName(kSides[1])};
}

bool CBrideAndGroom::Store(const CString& bride, const CString& groom)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        StoreName(plan, "WeddingPartyBrideGuests", bride);
        StoreName(plan, "WeddingPartyGroomGuests", groom);
    });
}

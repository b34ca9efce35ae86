#include "plan/summary/CBrideAndGroom.h"

#include "plan/PlanChange.h"

#include "platform/db/CDbRecordset.h"
#include "platform/text/CString.h"

#include <string>

namespace {

bool HasFirstGroup(CDbConnection& plan, const char* table)
{
    CDbRecordset rows;
    rows.Open(plan, std::string("SELECT * FROM ") + table + " WHERE CategoryID=1");
    return !rows.IsEOF();
}

void StoreName(CDbConnection& plan, const char* table, const CString& name)
{
    if (HasFirstGroup(plan, table))
        plan.Execute(std::string("UPDATE ") + table + " SET GuestID=0, WeddingPartyGuestTitle=? WHERE CategoryID=1",
                     {name});
    else
        plan.Execute(std::string("INSERT INTO ") + table +
                         " (CategoryID, GuestID, WeddingPartyGuestTitle) VALUES (1, 0, ?)",
                     {name});
}

} // namespace

bool CBrideAndGroom::Store(const CString& bride, const CString& groom)
{
    return RunPlanChange([&](CDbConnection& plan) {
        StoreName(plan, "WeddingPartyBrideGuests", bride);
        StoreName(plan, "WeddingPartyGroomGuests", groom);
    });
}

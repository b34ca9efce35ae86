#include "plan/summary/CBrideAndGroom.h"

#include "plan/PlanChange.h"
#include "plan/PlanRows.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {

const char* const kSides[] = {"WeddingPartyBrideGuests", "WeddingPartyGroomGuests"};

CString ReadName(const char* table)
{
    CString name;
    ForEachPlanRow(CString::Formatted("SELECT * FROM %s WHERE CategoryID=1", table),
                   [&] { name = ReadFieldString("WeddingPartyGuestTitle"); });
    return name;
}

bool HasFirstGroup(CDbConnection& plan, const char* table)
{
    CDbRecordset rows;
    rows.Open(plan, CString::Formatted("SELECT * FROM %s WHERE CategoryID=1", table).ToUtf8());
    return !rows.IsEOF();
}

void StoreName(CDbConnection& plan, const char* table, const CString& name)
{
    if (HasFirstGroup(plan, table))
        plan.Execute(CString::Formatted("UPDATE %s SET GuestID=0, WeddingPartyGuestTitle='%s' WHERE CategoryID=1",
                                        table, EscapeQuotes(name))
                         .ToUtf8());
    else
        plan.Execute(CString::Formatted("INSERT INTO %s (CategoryID, GuestID, WeddingPartyGuestTitle) VALUES (1, 0, "
                                        "'%s')",
                                        table, EscapeQuotes(name))
                         .ToUtf8());
}

} // namespace

CBrideAndGroomNames CBrideAndGroom::Read()
{
    return {ReadName(kSides[0]), ReadName(kSides[1])};
}

bool CBrideAndGroom::Store(const CString& bride, const CString& groom)
{
    return RunPlanChange([&](CDbConnection& plan) {
        StoreName(plan, "WeddingPartyBrideGuests", bride);
        StoreName(plan, "WeddingPartyGroomGuests", groom);
    });
}

/*
 * Seeds, stores and selects the couple's vows. SeedOnFirstVisit reads the VowsBeenInBefore marker
 * before any change. It then, in one change, sets the marker to 1 and, only when Vows is empty,
 * inserts the sample for Hers and His. Store updates a person's row or inserts it at VowIndex 1,
 * and Choose records the shown person in VowsSelected.
 */
#include "plan/ceremony/CVows.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

namespace {

// 9999 in the marker: the vows screen was never opened on this plan. A
// failed read counts as a later visit, so nothing is written twice.
bool IsFirstVisit()
{
    try {
        // Any marker row whose first value is exactly 9999 makes this a first visit. No rows, or
        // none holding 9999, means a later visit.
        for (const CSettingRow& row : CSettingsTable::Rows(g_MainConnection, "VowsBeenInBefore"))
            if (row.m_Value1 == "9999")
                return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
    return false;
}

bool HasRow(CDbConnection& plan, const char* sql, const CDbParams& params = {})
{
    CDbRecordset rows;
    rows.Open(plan, sql, params);
    return !rows.IsEOF();
}

void AddVows(CDbConnection& plan, const CString& whoseVow, const CString& text)
{
    plan.Execute("INSERT INTO Vows (WhoseVow, VowIndex, Vow) VALUES (?, 1, ?)", {whoseVow, text});
}

} // namespace

bool CVows::SeedOnFirstVisit(const CString& sample)
{
    const CWritingRoutine routine;
    // A later visit, or a failed marker read, returns true with nothing written.
    if (!IsFirstVisit())
        return true;
    return RunPlanChange([&](CDbConnection& plan) {
        // The marker is set even when vows already exist, so the seeding is not tried again on the
        // next visit.
        CSettingsTable::SetValues(plan, "VowsBeenInBefore", {"1"});
        if (HasRow(plan, "SELECT ID FROM Vows"))
            return;
        for (const char* person : {"Hers", "His"})
            AddVows(plan, person, sample);
    });
}

bool CVows::Store(const CString& whoseVow, const CString& text)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        if (HasRow(plan, "SELECT ID FROM Vows WHERE WhoseVow=?", {whoseVow}))
            plan.Execute("UPDATE Vows SET Vow=? WHERE WhoseVow=?", {text, whoseVow});
        else
            AddVows(plan, whoseVow, text);
    });
}

bool CVows::Choose(const CString& whoseVow)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        CSettingsTable::SetValues(plan, "VowsSelected", {whoseVow});
    });
}

#include "plan/summary/CWelcomeDetails.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"

#include <functional>

namespace {

// The accounts database joins the plan's connection for one change, so a
// single commit writes both files (SQLite commits attached files together
// with the rollback journal) and a failure or a crash keeps both as they
// were.
bool RunWithAccounts(const std::function<void(CDbConnection&)>& statements)
{
    bool attached = false;
    bool stored = false;
    try {
        if (!g_AccountsConnection.IsOpen())
            throw CDbError("the accounts database is not open");
        g_MainConnection.Execute("ATTACH DATABASE ? AS Accounts", {g_AccountsConnection.Path()});
        attached = true;
        // An attached file keeps SQLite's defaults; it syncs as the plan does.
        g_MainConnection.Execute("PRAGMA Accounts.synchronous=EXTRA");
        stored = RunPlanChange(statements);
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
    if (attached) {
        try {
            g_MainConnection.Execute("DETACH DATABASE Accounts");
        } catch (const CDbError& e) {
            ReportDatabaseError(e);
        }
    }
    return stored;
}

} // namespace

bool CWelcomeDetails::Store(const CString& name, const CString& role, const CString& country,
                            const CString& currency)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        CSettingsTable::SetValues(plan, "Name", {name}, "USER");
        CSettingsTable::SetValues(plan, "Role", {role}, "USER");
        CSettingsTable::SetValues(plan, "Country", {country}, "WEDDING");
        CSettingsTable::SetValues(plan, "Currency", {currency}, "WEDDING");
        CSettingsTable::SetValues(plan, "TitleScreenEntered", {"1"}, "TITLE");
        // The role is one of the program's own list, so it names its row.
        if (role == "Bride" || role == "Groom")
            CSettingsTable::SetValues(plan, role, {name});
    });
}

bool CWelcomeDetails::StoreCountry(const CString& country, int directorySelection)
{
    const CWritingRoutine routine;
    const auto storeCountry = [&](CDbConnection& plan) {
        CSettingsTable::SetValues(plan, "Country", {country});
    };
    if (directorySelection <= 0)
        return RunPlanChange(storeCountry);
    return RunWithAccounts([&](CDbConnection& plan) {
        storeCountry(plan);
        plan.Execute("UPDATE Accounts.Settings SET DefaultCountrySelection=?", {directorySelection});
    });
}

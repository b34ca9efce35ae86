#include "plan/summary/CWelcomeDetails.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

#include <vector>

bool CWelcomeDetails::Store(const CString& name, const CString& role, const CString& country,
                            const CString& currency)
{
    std::vector<CString> statements = {
        CString::Formatted("UPDATE SETTINGS SET Value1='%s' WHERE Type='USER' AND Name='Name'", EscapeQuotes(name)),
        CString::Formatted("UPDATE SETTINGS SET Value1='%s' WHERE Type='USER' AND Name='Role'", EscapeQuotes(role)),
        CString::Formatted("UPDATE SETTINGS SET Value1='%s' WHERE Type='WEDDING' AND Name='Country'",
                           EscapeQuotes(country)),
        CString::Formatted("UPDATE SETTINGS SET Value1='%s' WHERE Type='WEDDING' AND Name='Currency'",
                           EscapeQuotes(currency)),
        "UPDATE SETTINGS SET Value1='1' WHERE Type='TITLE' AND Name='TitleScreenEntered'",
    };
    // The role is one of the program's own list, so it names its row.
    if (role == "Bride" || role == "Groom")
        statements.push_back(CString::Formatted("UPDATE Settings SET Value1='%s' WHERE Name='%s'", EscapeQuotes(name),
                                                EscapeQuotes(role)));
    return RunPlanChange([&](CDbConnection& plan) {
        for (const CString& sql : statements)
            plan.Execute(sql.ToUtf8());
    });
}

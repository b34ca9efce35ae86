#include "plan/suppliers/CSupplierSearchChoices.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

bool CSupplierSearchChoices::RememberLocation(int countryID, int regionID, int countyID)
{
    return RunPlanChange(g_AccountsConnection, [=](CDbConnection& accounts) {
        accounts.Execute("UPDATE Settings SET DefaultCountrySelection=?, DefaultInnerCountrySelection=?, "
                         "DefaultCountyStateSelection=?",
                         {countryID, regionID, countyID});
    });
}

/*
 * Writes the chosen country, region and county ids into every Settings row of the accounts
 * database, as one change on that connection.
 */
#include "plan/suppliers/CSupplierSearchChoices.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include "data/DatabaseRoutines.h"

bool CSupplierSearchChoices::RememberLocation(int countryID, int regionID, int countyID)
{
    const CWritingRoutine routine;
    return RunPlanChange(g_AccountsConnection, [=](CDbConnection& accounts) {
        accounts.Execute("UPDATE Settings SET DefaultCountrySelection=?, DefaultInnerCountrySelection=?, "
                         "DefaultCountyStateSelection=?",
                         {countryID, regionID, countyID});
    });
}

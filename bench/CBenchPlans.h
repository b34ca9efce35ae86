#pragma once
// Plans the benches measure on, written into the test install's plan.

#include "data/DatabaseRoutines.h"

// Families named "Family 1" ... each with the same number of guests.
inline void FillGuestsInFamilies(int families, int guestsPerFamily)
{
    CDbTransaction transaction(g_MainConnection);
    for (int family = 1; family <= families; ++family) {
        ExecuteSql(g_MainConnection,
                   CString::Formatted("INSERT INTO Families (FamilyName) VALUES ('Family %i')", family));
        for (int guest = 1; guest <= guestsPerFamily; ++guest)
            ExecuteSql(g_MainConnection,
                       CString::Formatted("INSERT INTO Guests (FamilyID, FirstName, LastName) "
                                          "VALUES (%i, 'Guest %i', 'Family %i')",
                                          family, guest, family));
    }
    transaction.Commit();
}

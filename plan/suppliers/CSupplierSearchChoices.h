#pragma once
// The place the supplier search last looked in, kept in the accounts
// database's settings so the next search starts there.

class CSupplierSearchChoices {
public:
    // The country, region and county or state ids (0 for none chosen).
    static bool RememberLocation(int countryID, int regionID, int countyID);
};

/*
 * Builds the country list in a fixed order: the two fixed entries, then the Countries table sorted
 * by name, then Other.
 */
#include "summary/CountryList.h"

#include "data/DatabaseRoutines.h"

CStringArray WeddingCountries()
{
    CStringArray countries;
    countries.Add("United States");
    countries.Add("United Kingdom");
    CDbRecordsetPtr rows = CreateRecordset();
    OpenAccountsRecordset(rows, "SELECT Name From Countries ORDER BY Name");
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            SetCurrentRecordset(rows);
            countries.Add(ReadFieldString("Name"));
        }
    } catch (const CDbError&) {
    }
    countries.Add("Other");
    return countries;
}

/*
 * Loads the active countries in name order, then for each one its active regions and its counties
 * or states, each list in name order; for N countries that is 1 + 2N queries.
 */
#include "suppliers/CCountryEntry.h"

#include "data/DatabaseRoutines.h"

std::vector<CCountryEntry> LoadActiveCountries()
{
    std::vector<CCountryEntry> countries;
    CDbRecordsetPtr rows = CreateRecordset();
    OpenAccountsRecordset(rows, "SELECT * FROM Countries WHERE Active='Yes' ORDER BY Name");
    try {
        // IsOpen is checked on each pass, so a recordset that did not open yields an empty list.
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            CCountryEntry& country = countries.emplace_back();
            country.ID = ReadFieldInt(*rows, "ID");
            country.Name = ReadFieldString(*rows, "Name");
        }
    } catch (const CDbError&) {
    }
    for (CCountryEntry& country : countries) {
        CDbRecordsetPtr regions = CreateRecordset();
        // The country ID is bound as a parameter instead of being written into the SQL text.
        OpenAccountsRecordset(regions, "SELECT * FROM InnerCountries WHERE CountryID=? AND Active='Yes' ORDER BY Name",
                              {country.ID});
        try {
            for (; regions->IsOpen() && !regions->IsEOF(); regions->MoveNext())
                country.InnerCountries.push_back({ReadFieldInt(*regions, "ID"), ReadFieldInt(*regions, "CountryID"),
                                                  ReadFieldString(*regions, "Name")});
        } catch (const CDbError&) {
        }
        CDbRecordsetPtr counties = CreateRecordset();
        OpenAccountsRecordset(counties, "SELECT * FROM CountyStates WHERE CountryID=? AND Active='Yes' ORDER BY Name",
                              {country.ID});
        try {
            for (; counties->IsOpen() && !counties->IsEOF(); counties->MoveNext())
                country.CountyStates.push_back({ReadFieldInt(*counties, "ID"),
                                                ReadFieldInt(*counties, "InnerCountryID"),
                                                ReadFieldString(*counties, "Name")});
        } catch (const CDbError&) {
        }
    }
    return countries;
}

/*
 * Loads the accounts database's Settings table into a CAccountsSettings. The result is reset to
 * all zeros first, so an empty table, or one that does not open, leaves zeros. Each row overwrites
 * every field, so the last row's values are the ones kept. A database error while reading is
 * reported, zeros the result again and returns false.
 */
#include "data/CAccountsSettings.h"

#include "data/DatabaseRoutines.h"

bool CAccountsSettings::Read(CAccountsSettings& settings)
{
    settings = CAccountsSettings();
    CDbRecordsetPtr rows = CreateRecordset();
    if (!OpenAccountsRecordset(rows, "SELECT * FROM Settings"))
        return false;
    try {
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const CDbRecordset& row = *rows;
            settings.m_GeographyLastUpdatedYear = ReadFieldInt(row, "GeographyLastUpdatedYear");
            settings.m_GeographyLastUpdatedMonth = ReadFieldInt(row, "GeographyLastUpdatedMonth");
            settings.m_GeographyLastUpdatedDay = ReadFieldInt(row, "GeographyLastUpdatedDay");
            settings.m_LastUpdatedYear = ReadFieldInt(row, "LastUpdatedYear");
            settings.m_LastUpdatedMonth = ReadFieldInt(row, "LastUpdatedMonth");
            settings.m_LastUpdatedDay = ReadFieldInt(row, "LastUpdatedDay");
            settings.m_DefaultCountrySelection = ReadFieldInt(row, "DefaultCountrySelection");
            settings.m_DefaultInnerCountrySelection = ReadFieldInt(row, "DefaultInnerCountrySelection");
            settings.m_DefaultCountyStateSelection = ReadFieldInt(row, "DefaultCountyStateSelection");
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        // Zeroed again so that a read cut off midway leaves no mix of values from different rows.
        settings = CAccountsSettings();
        return false;
    }
    return true;
}

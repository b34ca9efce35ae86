#include "data/CSettingsSwitches.h"

#include "platform/db/CWritingRoutine.h"

#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"
#include "data/CSettingsTable.h"

#include <algorithm>

namespace {

constexpr const char* kReminders = "Reminders";
constexpr const char* kBirthdays = "Birthdays";
constexpr const char* kType = "GENERAL";

// Raises CDbError when the read fails: a row that could not be seen is not
// a missing row, and inserting one would make a second.
bool RowExists(CDbConnection& connection, const char* name)
{
    return !CSettingsTable::Rows(connection, name, kType).empty();
}

bool IsOn(const char* name)
{
    std::vector<CSettingRow> rows;
    CSettingsTable::Read(name, rows);
    return std::any_of(rows.begin(), rows.end(), [](const CSettingRow& row) { return row.m_Value1 == "Yes"; });
}

} // namespace

bool CSettingsSwitches::CreateMissingRows(CDbConnection& connection)
{
    const CWritingRoutine routine;
    try {
        if (RowExists(connection, kReminders))
            return true;
        // Both rows in one commit: a Reminders row alone would keep the
        // missing Birthdays row from ever being made, and read as off.
        CDbTransaction transaction(connection);
        CSettingsTable::AddRow(connection, kType, kReminders, {"Yes"});
        if (!RowExists(connection, kBirthdays))
            CSettingsTable::AddRow(connection, kType, kBirthdays, {"Yes"});
        transaction.Commit();
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

CSettingsSwitches CSettingsSwitches::Read()
{
    CSettingsSwitches switches;
    switches.m_Reminders = IsOn(kReminders);
    switches.m_Birthdays = IsOn(kBirthdays);
    return switches;
}

bool CSettingsSwitches::Save() const
{
    const CWritingRoutine routine;
    const struct {
        const char* name;
        bool on;
    } rows[] = {{kReminders, m_Reminders}, {kBirthdays, m_Birthdays}};
    try {
        CDbTransaction transaction(g_MainConnection);
        for (const auto& row : rows) {
            const char* value = row.on ? "Yes" : "No";
            if (!RowExists(g_MainConnection, row.name))
                CSettingsTable::AddRow(g_MainConnection, kType, row.name, {value});
            CSettingsTable::SetValues(g_MainConnection, row.name, {value});
        }
        transaction.Commit();
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

CString CSettingsSwitches::VersionText()
{
    CString version;
    RegReadString(kProgramKey, "Version", &version);
    return CString::Formatted("Version %s", version);
}

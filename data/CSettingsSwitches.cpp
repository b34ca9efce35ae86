#include "data/CSettingsSwitches.h"

#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"

namespace {

constexpr const char* kReminders = "Reminders";
constexpr const char* kBirthdays = "Birthdays";

// Raises CDbError when the read fails: a row that could not be seen is not
// a missing row, and inserting one would make a second.
bool RowExists(CDbConnection& connection, const char* name)
{
    CDbRecordset rs;
    rs.Open(connection, "SELECT * FROM Settings WHERE Name=? AND Type='GENERAL'", {name});
    return !rs.IsEOF();
}

void InsertRow(CDbConnection& connection, const char* name, const char* value)
{
    connection.Execute("INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', ?, ?)", {name, value});
}

bool IsOn(const char* name)
{
    CDbRecordsetPtr rs;
    OpenRecordset(rs, "SELECT * FROM Settings WHERE Name=?", {name});
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        if (ReadFieldString("Value1") == "Yes")
            return true;
    }
    return false;
}

} // namespace

void CSettingsSwitches::CreateMissingRows(CDbConnection& connection)
{
    try {
        if (RowExists(connection, kReminders))
            return;
        InsertRow(connection, kReminders, "Yes");
        if (!RowExists(connection, kBirthdays))
            InsertRow(connection, kBirthdays, "Yes");
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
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
    const struct {
        const char* name;
        bool on;
    } rows[] = {{kReminders, m_Reminders}, {kBirthdays, m_Birthdays}};
    try {
        CDbTransaction transaction(g_MainConnection);
        for (const auto& row : rows) {
            const char* value = row.on ? "Yes" : "No";
            if (!RowExists(g_MainConnection, row.name))
                InsertRow(g_MainConnection, row.name, value);
            g_MainConnection.Execute("UPDATE Settings SET Value1=? WHERE Name=?", {value, row.name});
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

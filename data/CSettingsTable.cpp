/*
 * Builds parameterised SELECT, UPDATE and INSERT statements on the Settings table and turns result
 * rows into CSettingRow values. Rows, RowsOfType, SetValues and AddRow let CDbError through so
 * that the caller's transaction can roll back. Read and LastValue catch it, report it and give an
 * empty result. The overloads without a connection use g_MainConnection. Value columns are named
 * by position, so the n-th value given goes to column Value(n).
 */
#include "data/CSettingsTable.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"

#include <string>

namespace {

std::vector<CSettingRow> RowsOf(CDbConnection& plan, const std::string& where, const CDbParams& params)
{
    CDbRecordset rows;
    // Only the fixed where-text is pasted into the statement; names and types travel as
    // parameters.
    rows.Open(plan, "SELECT * FROM Settings WHERE " + where, params);
    std::vector<CSettingRow> found;
    // Each result row is copied column by column into a CSettingRow, keeping the order the query
    // returned.
    for (; !rows.IsEOF(); rows.MoveNext())
        found.push_back({ReadFieldString(rows, "Type"), ReadFieldString(rows, "Name"), ReadFieldString(rows, "Value1"),
                         ReadFieldString(rows, "Value2"), ReadFieldString(rows, "Value3")});
    return found;
}

std::string ValueColumn(size_t index)
{
    // Index 0 gives "Value1" and index 2 gives "Value3".
    return "Value" + std::to_string(index + 1);
}

} // namespace

std::vector<CSettingRow> CSettingsTable::Rows(CDbConnection& plan, const CString& name, const CString& type)
{
    // An empty type leaves Type out of the filter, so rows of every type match.
    if (type.IsEmpty())
        return RowsOf(plan, "Name=?", {name});
    return RowsOf(plan, "Name=? AND Type=?", {name, type});
}

std::vector<CSettingRow> CSettingsTable::RowsOfType(CDbConnection& plan, const CString& type)
{
    return RowsOf(plan, "Type=?", {type});
}

bool CSettingsTable::Read(CDbConnection& plan, const CString& name, std::vector<CSettingRow>& rows,
                          const CString& type)
{
    try {
        rows = Rows(plan, name, type);
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        // Rows is assigned only when the read succeeds, so it is cleared here to keep contents
        // from an earlier call from surviving a failure.
        rows.clear();
        return false;
    }
}

bool CSettingsTable::Read(const CString& name, std::vector<CSettingRow>& rows, const CString& type)
{
    return Read(g_MainConnection, name, rows, type);
}

CString CSettingsTable::LastValue(const CString& name, const CString& otherwise)
{
    return LastValue(g_MainConnection, name, otherwise);
}

CString CSettingsTable::LastValue(CDbConnection& plan, const CString& name, const CString& otherwise)
{
    std::vector<CSettingRow> rows;
    // A failed read and a missing name both give `otherwise`; with several rows, the last one
    // returned wins.
    if (!Read(plan, name, rows) || rows.empty())
        return otherwise;
    return rows.back().m_Value1;
}

int CSettingsTable::SetValues(CDbConnection& plan, const CString& name, const std::vector<CString>& values,
                              const CString& type)
{
    std::string assignments;
    CDbParams params;
    for (size_t i = 0; i < values.size(); ++i) {
        // For two values this builds "Value1=?, Value2=?" and queues both values as parameters in
        // that order.
        assignments += (i ? ", " : "") + ValueColumn(i) + "=?";
        params.emplace_back(values[i]);
    }
    // Name and then type are queued after the values, matching the order of the placeholders in
    // the WHERE clause.
    params.emplace_back(name);
    if (type.IsEmpty())
        return plan.Execute("UPDATE Settings SET " + assignments + " WHERE Name=?", params);
    params.emplace_back(type);
    return plan.Execute("UPDATE Settings SET " + assignments + " WHERE Name=? AND Type=?", params);
}

std::vector<CString> CSettingsTable::DateValues(int day, int month, int year)
{
    // Plain decimal text with no zero padding: day 5 and month 6 give "5" and "6".
    return {CString::Formatted("%i", day), CString::Formatted("%i", month), CString::Formatted("%i", year)};
}

void CSettingsTable::AddRow(CDbConnection& plan, const CString& type, const CString& name,
                            const std::vector<CString>& values)
{
    std::string columns;
    std::string marks;
    // Type and name are always the first two parameters, matching the fixed "?, ?" before the
    // value marks.
    CDbParams params = {type, name};
    for (size_t i = 0; i < values.size(); ++i) {
        // Two values give ", Value1, Value2" and ", ?, ?", so the statement becomes INSERT INTO
        // Settings (Type, Name, Value1, Value2) VALUES (?, ?, ?, ?).
        columns += ", " + ValueColumn(i);
        marks += ", ?";
        params.emplace_back(values[i]);
    }
    plan.Execute("INSERT INTO Settings (Type, Name" + columns + ") VALUES (?, ?" + marks + ")", params);
}

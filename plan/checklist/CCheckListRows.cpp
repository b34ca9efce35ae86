/*
 * Reads check-list tasks into CCheckListRow records, either as a forward-only walk over one of
 * three filtered views or as one row by ID. Both paths fill the record through ReadRow. A database
 * error is reported and ends the read instead of leaving the function.
 */
#include "plan/checklist/CCheckListRows.h"

#include "data/DatabaseRoutines.h"

#include <string>

namespace {

// Indexed by the Filter value: All, Completed, NotCompleted in that order. The array and the enum
// must keep the same order.
const char* const kViews[] = {
    "SELECT * FROM CheckListItems ORDER BY DateDueYear, DateDueMonth, DateDueDay, ID",
    "SELECT * FROM CheckListItems WHERE CompletedStatus=1 ORDER BY DateDueYear, DateDueMonth, DateDueDay, ID",
    "SELECT * FROM CheckListItems WHERE CompletedStatus=0 ORDER BY DateDueYear, DateDueMonth, DateDueDay, ID",
};

const char* const kReminderColumns[3] = {"Reminder1", "Reminder2", "Reminder3"};
// Kept as names made once: a long list reads them on every row.
const std::string kShownColumns[3] = {"Reminder1Reminded", "Reminder2Reminded", "Reminder3Reminded"};

bool IsShown(const CDbRecordset& rs, const std::string& column)
{
    try {
        const CDbValue& flag = rs.GetField(column);
        // Only a text value of exactly No is unshown. A null, a number or any other text reads as
        // shown.
        return !(flag.type == CDbValue::Text && flag.text == "No");
    } catch (const CDbError&) {
        return true; // no such column
    }
}

// In the table's column order, so that each field is found beside the last.
void ReadRow(const CDbRecordset& rs, CCheckListRow& row)
{
    row.m_ID = ReadFieldInt(rs, "ID");
    row.m_ItemName = ReadFieldString(rs, "ItemName");
    row.m_Description = ReadFieldString(rs, "Description");
    row.m_DateDueYear = ReadFieldInt(rs, "DateDueYear");
    row.m_DateDueMonth = ReadFieldInt(rs, "DateDueMonth");
    row.m_DateDueDay = ReadFieldInt(rs, "DateDueDay");
    row.m_CompletedStatus = ReadFieldInt(rs, "CompletedStatus");
    for (int n = 0; n < 3; ++n)
        row.m_Reminder[n] = ReadFieldInt(rs, kReminderColumns[n]);
    for (int n = 0; n < 3; ++n)
        row.m_ReminderShown[n] = IsShown(rs, kShownColumns[n]);
    row.m_MyNotes = ReadFieldString(rs, "MyNotes");
}

} // namespace

void CCheckListRows::ForEach(CDbConnection& plan, Filter filter, const std::function<void(CCheckListRow&)>& reader)
{
    CDbRecordset rs;
    try {
        rs.OpenForwardOnly(plan, kViews[static_cast<int>(filter)]);
        // One record is reused for every row. ReadRow sets each of its fields afresh, so nothing
        // from the previous row carries over.
        CCheckListRow row;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ReadRow(rs, row);
            reader(row);
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
}

bool CCheckListRows::ReadOne(CDbConnection& plan, int id, CCheckListRow& row)
{
    try {
        CDbRecordset rs;
        rs.Open(plan, "SELECT * FROM CheckListItems WHERE ID=?", {id});
        // When no row has the ID, row is left untouched and false is returned.
        if (rs.IsEOF())
            return false;
        ReadRow(rs, row);
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

#include "plan/checklist/CCheckListRows.h"

#include "data/DatabaseRoutines.h"

namespace {

const char* const kViews[] = {
    "SELECT * FROM CheckListItems ORDER BY DateDueYear, DateDueMonth, DateDueDay, ID",
    "SELECT * FROM CheckListItems WHERE CompletedStatus=1 ORDER BY DateDueYear, DateDueMonth, DateDueDay, ID",
    "SELECT * FROM CheckListItems WHERE CompletedStatus=0 ORDER BY DateDueYear, DateDueMonth, DateDueDay, ID",
};

const char* const kReminderColumns[3] = {"Reminder1", "Reminder2", "Reminder3"};
const char* const kShownColumns[3] = {"Reminder1Reminded", "Reminder2Reminded", "Reminder3Reminded"};

void ReadRow(const CDbRecordset& rs, CCheckListRow& row)
{
    row.m_ID = ReadFieldInt(rs, "ID");
    row.m_ItemName = ReadFieldString(rs, "ItemName");
    row.m_Description = ReadFieldString(rs, "Description");
    row.m_DateDueDay = ReadFieldInt(rs, "DateDueDay");
    row.m_DateDueMonth = ReadFieldInt(rs, "DateDueMonth");
    row.m_DateDueYear = ReadFieldInt(rs, "DateDueYear");
    row.m_CompletedStatus = ReadFieldInt(rs, "CompletedStatus");
    row.m_MyNotes = ReadFieldString(rs, "MyNotes");
    for (int n = 0; n < 3; ++n) {
        row.m_Reminder[n] = ReadFieldInt(rs, kReminderColumns[n]);
        row.m_ReminderShown[n] = ReadFieldString(rs, kShownColumns[n]);
    }
}

} // namespace

void CCheckListRows::ForEach(CDbConnection& plan, Filter filter,
                             const std::function<void(const CCheckListRow&)>& reader)
{
    CDbRecordset rs;
    try {
        rs.OpenForwardOnly(plan, kViews[static_cast<int>(filter)]);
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
        if (rs.IsEOF())
            return false;
        ReadRow(rs, row);
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

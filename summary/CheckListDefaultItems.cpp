/*
 * Inserts each default task into the check list with a due date derived from its offset, stopping
 * at the first failed insert.
 */
#include "summary/CheckListDefaults.h"
#include "summary/frmCheckList.h"

#include "data/DatabaseRoutines.h"

bool frmCheckList::CreateDefaultItems()
{
    for (const CDefaultTask& task : DEFAULT_TASKS) {
        int day = 0;
        int month = 0;
        int year = 0;
        GetDueDateForOffset(task.m_Offset, day, month, year);
        // Names and descriptions are quote-escaped before going into the SQL, and each task starts
        // not completed with empty notes.
        CString sql = CString::Formatted(
            "INSERT INTO CheckListItems(ItemName, Description, DateDueDay, DateDueMonth, DateDueYear, "
            "CompletedStatus, MyNotes) VALUES ('%s', '%s', %i, %i, %i, 0, '')",
            EscapeQuotes(task.m_ItemName), EscapeQuotes(task.m_Description), day, month, year);
        // Rows inserted before a failure stay in the table.
        if (!ExecuteSql(g_MainConnection, sql))
            return false;
    }
    return true;
}

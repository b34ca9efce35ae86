/*
 * Reads which heading a stored song is filed under, by one keyed query on the list's song table.
 */
#include "plan/ceremony/CMusicLists.h"

#include "platform/db/CDbRecordset.h"

int CMusicLists::HeadingOf(CDbConnection& plan, int songId) const
{
    CDbRecordset row;
    row.Open(plan, "SELECT CategoryID FROM " + m_Songs + " WHERE ID=?", {songId});
    return row.IsEOF() ? -1 : static_cast<int>(row.GetField("CategoryID").AsInteger());
}

#include "plan/documents/CDocumentChanges.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

#include "platform/db/CDbError.h"
#include "platform/db/CDbRecordset.h"

int CDocumentChanges::AddCategory(const CString& name)
{
    const CWritingRoutine routine;
    std::int64_t id = -1;
    const bool stored = RunPlanChange([&](CDbConnection& plan) {
        // A stored 9999 is a place never set: the list starts again at 0 after it.
        const int index = NextListIndex(plan, "DocumentCategories", UnsetIndex::None);
        id = plan.ExecuteInsert("INSERT INTO DocumentCategories (CatName, MyIndex) VALUES (?, ?)", {name, index});
    });
    return stored ? static_cast<int>(id) : -1;
}

bool CDocumentChanges::RenameCategory(int id, const CString& name)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE DocumentCategories SET CatName=? WHERE ID=?", {name, id});
    });
}

bool CDocumentChanges::RemoveCategory(int id)
{
    const CWritingRoutine routine;
    return RunPlanChange([id](CDbConnection& plan) {
        plan.Execute("DELETE FROM Documents WHERE CatID=?", {id});
        plan.Execute("DELETE FROM DocumentCategories WHERE ID=?", {id});
    });
}

bool CDocumentChanges::AddDocuments(int categoryID, const std::vector<CDocumentFile>& files)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // As the categories: a stored 9999 is a place never set, so the category starts again at 0.
        int index = NextListIndex(plan, "Documents", UnsetIndex::None, "CatID=?", {categoryID});
        for (const CDocumentFile& file : files)
            plan.ExecuteInsert("INSERT INTO Documents (DocName, DocPath, CatID, MyIndex) VALUES (?, ?, ?, ?)",
                               {file.m_DocName, file.m_DocPath, categoryID, index++});
    });
}

bool CDocumentChanges::RemoveDocument(int id)
{
    const CWritingRoutine routine;
    return RunPlanChange([id](CDbConnection& plan) { plan.Execute("DELETE FROM Documents WHERE ID=?", {id}); });
}

bool CDocumentChanges::MoveCategory(int id, int neighbourId, int step)
{
    const CWritingRoutine routine;
    // Two categories on one place cannot be exchanged: the list is numbered afresh.
    return RunPlanChange([&](CDbConnection& plan) {
        if (!MovePast(plan, {"DocumentCategories", "MyIndex"}, id, neighbourId, step, MoveRule::RenumberOnTie))
            throw CDbError("the categories no longer stand together", 0);
    });
}

bool CDocumentChanges::MoveDocument(int id, int neighbourId, int step)
{
    const CWritingRoutine routine;
    // As the categories. The list is the document's category as the screen
    // loads it, ties in the order added.
    return RunPlanChange([&](CDbConnection& plan) {
        CDbRecordset row;
        row.Open(plan, "SELECT CatID FROM Documents WHERE ID=?", {id});
        if (row.IsEOF())
            throw CDbError("the document is no longer stored", 0);
        const int category = static_cast<int>(row.GetField("CatID").AsInteger());
        if (!MovePast(plan, {"Documents", "MyIndex, ID", "CatID=?", {category}}, id, neighbourId, step,
                      MoveRule::RenumberOnTie))
            throw CDbError("the documents no longer stand together", 0);
    });
}

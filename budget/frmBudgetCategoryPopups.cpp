/*
 * Two popups that add and rename a cost category. Both share the one layout that InitCategoryPopup
 * builds, send Enter to their own OnAccept, and refuse a name another category already has before
 * anything is written. The add popup stores the new category one past the highest known OrderOf.
 * The rename popup writes through CBudgetCategories::Rename, then keeps the new name in
 * m_CategoryName for its caller.
 */
#include "budget/frmBudgetCategoryPopups.h"
#include "plan/budget/CBudgetCategories.h"

#include "budget/BudgetPopupRoutines.h"
#include "framework/CNotice.h"
#include "data/DatabaseRoutines.h"

namespace {

const char NAME_TAKEN[] =
    "You already have a category with this name. Please enter a different name, or click 'Cancel'";

// Another category than the one of oldName has this name; a failed read
// counts as taken, so nothing is written on a guess.
bool IsNameTaken(const CString& name, const CString* oldName)
{
    // When oldName is given, rows that still carry it are excluded, so renaming a category to its
    // own name counts as free.
    std::string sql = "SELECT COUNT(*) AS N FROM CostCategories WHERE Name=?";
    CDbParams params{name};
    if (oldName) {
        sql += " AND Name<>?";
        params.push_back(*oldName);
    }
    try {
        CDbRecordset recordset;
        recordset.Open(g_MainConnection, sql, params);
        // A result with no row at all is also treated as taken.
        return recordset.IsEOF() || recordset.GetField("N").AsInteger() > 0;
    } catch (const CDbError&) {
        return true;
    }
}

void InitCategoryPopup(frmBase& popup, const char* windowText, const char* heading, const char* label,
                       const char* key)
{
    popup.InitFramedPopup(windowText, 386, 166, heading, 14, 20);
    // Elements are added only on the first set-up, so showing the popup again does not add the
    // box, label or buttons twice.
    if (!popup.m_ElementsCreated) {
        popup.AddTextBox(key, 24, 94, 334, 19);
        popup.AddLabel(label, 26, 74, 0);
        popup.AddAcceptCancelRow();
        popup.m_ElementsCreated = true;
    }
    // The close button may be absent, so its tip colour is changed only when the button is found.
    if (CToolButton* close = popup.m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
}

} // namespace

frmAddBudgetCategory::frmAddBudgetCategory(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

BOOL frmAddBudgetCategory::OnInitDialog()
{
    InitCategoryPopup(*this, "Add Category", "ADD CATEGORY", "Enter a name for this category", "Name");
    SetInitialFocus();
    return TRUE;
}

bool frmAddBudgetCategory::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return budget::AcceptOnEnter(*this, key, repeat, flags);
}

void frmAddBudgetCategory::OnAccept()
{
    const CString name = budget::FindBox(*this, "Name")->m_Text;
    if (name.IsEmpty()) {
        ShowNotice(this, "Please enter a name for this category, or click 'Cancel'");
        return;
    }
    if (IsNameTaken(name, nullptr)) {
        ShowNotice(this, NAME_TAKEN);
        return;
    }
    // The new category goes one past m_HighestOrderOf, which places it last; for example, with a
    // highest of 4 it gets 5.
    if (!budget::StoredOrSay(*this, CBudgetCategories::Add(name, m_HighestOrderOf + 1)))
        return;
    m_CategoryName = name;
    Invalidate(FALSE);
    EndDialog(IDOK);
}

frmEditBudgetCategory::frmEditBudgetCategory(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

BOOL frmEditBudgetCategory::OnInitDialog()
{
    InitCategoryPopup(*this, "Edit Category", "EDIT CATEGORY", "Enter a new name for this category", "EditCategory");
    // The box starts out holding m_CategoryName, the name being edited.
    budget::FindBox(*this, "EditCategory")->m_Text = m_CategoryName;
    SetInitialFocus();
    return TRUE;
}

bool frmEditBudgetCategory::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return budget::AcceptOnEnter(*this, key, repeat, flags);
}

// The costs move with their category, in one change.
void frmEditBudgetCategory::OnAccept()
{
    const CString name = budget::FindBox(*this, "EditCategory")->m_Text;
    if (IsNameTaken(name, &m_CategoryName)) {
        ShowNotice(this, NAME_TAKEN);
        return;
    }
    if (!budget::StoredOrSay(*this, CBudgetCategories::Rename(m_CategoryName, name)))
        return;
    // m_CategoryName changes only after a stored rename, so a failed write leaves the old name in
    // place for another try.
    m_CategoryName = name;
    EndDialog(IDOK);
}

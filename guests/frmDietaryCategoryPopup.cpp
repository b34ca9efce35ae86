/*
 * A shared dietary category popup with add and edit subclasses. OnInitDialog builds the label,
 * title box and accept row once, then fills the box from StartingTitle, which is empty for add and
 * the current title for edit. Accept refuses an empty title and lets the subclass write it. Only
 * on success does it store the title and close with IDOK.
 */
#include "guests/frmDietaryCategoryPopup.h"

#include "plan/diets/CDietSaves.h"

#include "framework/CNotice.h"

frmDietaryCategoryPopup::frmDietaryCategoryPopup(CWnd* parent) : frmGuestPopup(parent)
{
}

BOOL frmDietaryCategoryPopup::OnInitDialog()
{
    InitFramedPopup(WindowText(), 410, 180, "ADD A DIETARY REQUIREMENT", 14, 20);
    if (!m_ElementsCreated) {
        AddLabel("Enter a description for this dietary requirement", 31, 79, 0);
        AddTextBox("CategoryTitle", 29, 99, 355, 19);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    SetText("CategoryTitle", StartingTitle());
    FinishInit();
    return TRUE;
}

bool frmDietaryCategoryPopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmDietaryCategoryPopup::OnAccept()
{
    CString title = Text("CategoryTitle");
    if (title.IsEmpty()) {
        ShowNotice(this, "Please enter a category title, or click 'Cancel'");
        return;
    }
    // On a failed write the popup stays open with the typed title kept for another try.
    if (!WriteCategory(title)) {
        ShowNotice(this, "The dietary requirement could not be saved.");
        return;
    }
    m_CategoryTitle = title;
    EndDialog(IDOK);
}

void frmAddDietaryCategory::PositionWindow(BOOL show, UINT status)
{
    frmDietaryCategoryPopup::PositionWindow(show, status);
    // Inputs are cleared only when the window is being shown.
    if (show)
        ClearInputs(); // the popup always opens empty
}

int frmAddDietaryCategory::NextMyIndex()
{
    // The index is asked of the stored categories on each call, not cached.
    return CDietSaves::NextCategoryIndex();
}

bool frmAddDietaryCategory::WriteCategory(const CString& title)
{
    int id = CDietSaves::AddCategory(title);
    // A non-positive id is a failed add; m_NewCategoryID keeps its last value.
    if (id <= 0)
        return false;
    m_NewCategoryID = id;
    return true;
}

bool frmEditDietaryCategory::WriteCategory(const CString& title)
{
    return CDietSaves::RenameCategory(m_CategoryID, title);
}

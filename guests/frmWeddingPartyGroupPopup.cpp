/*
 * Implements the two group popups. Each builds its controls only on its first opening and resets
 * the title box on every opening. Accept checks the input, writes through CWeddingPartySaves, and
 * ends with IDOK only after the write succeeds. On a failure, a notice is shown and the popup
 * stays open.
 */
#include "guests/frmWeddingPartyGroupPopup.h"

#include "guests/WeddingPartyRoles.h"

#include "plan/weddingparty/CWeddingPartySaves.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"

namespace {

constexpr const char* NOT_SAVED = "This group of the wedding party could not be saved.";

} // namespace

BOOL frmAddWeddingPartyGroup::OnInitDialog()
{
    InitFramedPopup("Add Category", 410, 240, "ADD GROUP", 14, 20);
    // Controls are added once per popup object; a later opening reuses them.
    if (!m_ElementsCreated) {
        CStringArray sides;
        sides.Add("Bride");
        sides.Add("Groom");
        AddDropDown("BrideOrGroom", 29, 168, 355, 19, sides);
        AddTextBox("CategoryTitle", 29, 99, 355, 19);
        AddLabel("Enter a title for this group", 31, 79, 0);
        AddLabel("Does this group belong on the bride's side ", 31, 129, 0);
        AddLabel("or the groom's side?", 31, 145, 0);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // Each opening starts with an empty title, and every showing also clears the inputs.
    SetText("CategoryTitle", CString());
    FinishInit();
    return TRUE;
}

bool frmAddWeddingPartyGroup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // This goes straight to frmBase, past any handling in frmGuestPopup.
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmAddWeddingPartyGroup::PositionWindow(BOOL show, UINT status)
{
    if (show)
        ClearInputs();
    frmGuestPopup::PositionWindow(show, status);
}

int frmAddWeddingPartyGroup::NextMyIndex(const CString& side)
{
    return CWeddingPartySaves::NextGroupIndex(side);
}

void frmAddWeddingPartyGroup::OnAccept()
{
    const CString title = Text("CategoryTitle");
    if (title.IsEmpty()) {
        ShowNotice(this, "Please enter a group name, or click 'Cancel'");
        return;
    }
    const CString side = Text("BrideOrGroom");
    if (side.IsEmpty()) {
        ShowNotice(this, "Please choose either Bride or Groom from the dropdown");
        return;
    }
    // A result of 0 or less counts as a failed write. The title and side are kept only once the
    // row exists.
    if (CWeddingPartySaves::AddGroup(side, title) <= 0) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    m_GroupTitle = title;
    m_Side = side;
    EndDialog(IDOK);
}

BOOL frmEditWeddingPartyGroup::OnInitDialog()
{
    InitFramedPopup("Edit Category", 410, 180, "EDIT CATEGORY", 14, 20);
    if (!m_ElementsCreated) {
        AddTextBox("CategoryTitle", 29, 99, 355, 19);
        AddLabel("Enter a title for this group", 31, 79, 0);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    SetText("CategoryTitle", m_GroupTitle);
    FinishInit();
    return TRUE;
}

bool frmEditWeddingPartyGroup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmEditWeddingPartyGroup::OnAccept()
{
    const CString title = Text("CategoryTitle");
    if (title.IsEmpty()) {
        ShowNotice(this, "Please enter a group title, or click 'Cancel'");
        return;
    }
    // m_GroupTitle keeps its old value until the rename has been written.
    if (!CWeddingPartySaves::RenameGroup(m_Side, m_GroupID, title)) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    m_GroupTitle = title;
    EndDialog(IDOK);
}

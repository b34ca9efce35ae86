/*
 * Sets up the add-task popup, clears its inputs each time it is positioned, and stores accepted
 * input as a new task.
 */
#include "summary/frmAddCheckListItem.h"

#include "plan/checklist/CCheckListTasks.h"

frmAddCheckListItem::frmAddCheckListItem(CWnd* parent) : frmCheckListItemPopup(parent) {}

BOOL frmAddCheckListItem::OnInitDialog()
{
    InitPopup("Add Check List Item", "ADD A CHECK LIST ITEM");
    SetInitialFocus();
    return TRUE;
}

void frmAddCheckListItem::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
    // Inputs are cleared after each positioning, so the popup opens empty every time.
    ClearInputs();
}

// The reminder on the due day itself is always set.
bool frmAddCheckListItem::Store(const CTaskInput& input)
{
    const int id =
        CCheckListTasks::Add(input.m_Name, input.m_Description, input.m_Due, input.m_Reminder2, input.m_Reminder3);
    // A negative id means the add failed, and m_NewItemID then keeps its previous value.
    if (id < 0)
        return false;
    m_NewItemID = id;
    return true;
}

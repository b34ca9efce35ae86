#include "summary/frmAddCheckListItem.h"

#include "data/DatabaseRoutines.h"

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
    ClearInputs();
}

// The reminder on the due day itself is always set.
bool frmAddCheckListItem::Store(const CTaskInput& input)
{
    std::int64_t id = InsertAndGetId(
        g_MainConnection,
        CString::Formatted("INSERT INTO CheckListItems (ItemName, Description, DateDueYear,DateDueMonth,DateDueDay, "
                           "Reminder1, Reminder2, Reminder3) VALUES ('%s','%s',%i,%i,%i, 0, %i, %i)",
                           EscapeQuotes(input.m_Name), EscapeQuotes(input.m_Description), input.m_Due.year,
                           input.m_Due.month, input.m_Due.day, input.m_Reminder2, input.m_Reminder3));
    if (id < 0)
        return false;
    m_NewItemID = static_cast<int>(id);
    return true;
}

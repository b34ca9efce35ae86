/*
 * Shared layout and accept step for the family popups. InitFamily builds the seven labelled boxes
 * from FAMILY_BOXES. OnAccept checks the typed texts, copies them into the CFamilyFields base and
 * calls the subclass's WriteFamily, putting the earlier values back if the write fails.
 */
#include "guests/frmFamilyPopup.h"

#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"

frmFamilyPopup::frmFamilyPopup(CWnd* parent) : frmGuestPopup(parent)
{
}

void frmFamilyPopup::InitFamily(const CString& caption, const CString& heading)
{
    InitFramedPopup(caption, 420, 306, heading, 20, 20);
    // The controls are only built on the first init; later calls only redo the frame.
    if (m_ElementsCreated)
        return;
    for (int i = 0; i < 7; ++i)
        AddTextBox(FAMILY_BOXES[i].m_Key, 157, 84 + 22 * i, 213, 19);
    for (int i = 0; i < 7; ++i)
        AddLabel(FAMILY_BOXES[i].m_Label, 37, 87 + 22 * i, DT_LEFT);
    AddAcceptCancelRow();
    m_ElementsCreated = true;
}

void frmFamilyPopup::OnAccept()
{
    // A non-empty notice means a check failed, and then nothing is copied or written.
    CString notice = FamilyInputsNotice(Text("FamilyName"), Text("Address1"), Text("Address2"), Text("Address3"),
                                        Text("County"));
    if (!notice.IsEmpty()) {
        ShowNotice(this, notice);
        return;
    }
    CFamilyFields& typed = *this;
    const CFamilyFields before = typed;
    m_FamilyName = Text("FamilyName");
    Address() = TypedAddress();
    if (!WriteFamily()) {
        typed = before; // the opener's values stay as stored
        ShowNotice(this, GUEST_NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}

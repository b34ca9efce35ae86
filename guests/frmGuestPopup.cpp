/*
 * Shared popup code that reads and writes text boxes, drop-downs and check boxes by key, treats
 * Enter as Accept and shows a help box once the current paint is done. Text and SetText try the
 * text boxes first and then the drop-downs, so a key present in both reaches only the text box. On
 * popups with the event boxes, a click compares the two reception boxes before and after frmBase
 * handles it, and SeatingAfterPress decides the seating box from that.
 */
#include "guests/frmGuestPopup.h"

#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "data/DatabaseRoutines.h"

namespace {
constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);
}

frmGuestPopup::frmGuestPopup(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

bool frmGuestPopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Enter runs OnAccept and then still goes on to frmBase.
    if (key == VK_RETURN)
        OnAccept();
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmGuestPopup::OnElementClick(UINT flags, CPoint point)
{
    // Without event boxes the click goes straight to frmBase with no seating rule.
    if (!m_HasEventBoxes) {
        frmBase::OnElementClick(flags, point);
        return;
    }
    bool receptionBefore = Ticked("Reception");
    bool eveningBefore = Ticked("EveningReception");
    frmBase::OnElementClick(flags, point);
    bool seating = Ticked("SeatingRequired");
    bool after = SeatingAfterPress(receptionBefore, eveningBefore, Ticked("Reception"), Ticked("EveningReception"),
                                   seating);
    // The seating box is written and repainted only when the rule changes it.
    if (after != seating) {
        Tick("SeatingRequired", after);
        Invalidate(FALSE);
    }
}

CString frmGuestPopup::Text(const CString& key)
{
    if (CTextBox* box = FindElementByKey(m_TextBoxes, key))
        return box->m_Text;
    if (CDropDownBox* box = m_DropDowns.FindDropDown(key))
        return box->m_Text;
    // An unknown key reads as an empty string.
    return CString();
}

CAddress frmGuestPopup::TypedAddress()
{
    return {Text("Address1"), Text("Address2"), Text("Address3"),
            Text("County"),   Text("Postcode"), Text("Phone")};
}

void frmGuestPopup::ShowAddress(const CAddress& address)
{
    SetText("Address1", address.m_Address1);
    SetText("Address2", address.m_Address2);
    SetText("Address3", address.m_Address3);
    SetText("County", address.m_County);
    SetText("Postcode", address.m_Postcode);
    SetText("Phone", address.m_Phone);
}

void frmGuestPopup::SetText(const CString& key, const CString& text)
{
    if (CTextBox* box = FindElementByKey(m_TextBoxes, key))
        box->m_Text = text;
    else if (CDropDownBox* box = m_DropDowns.FindDropDown(key))
        box->m_Text = text;
}

bool frmGuestPopup::Ticked(const CString& key)
{
    CCheckBox* box = m_CheckBoxes.FindCheckBox(key);
    // A missing box counts as not ticked.
    return box && box->m_Checked;
}

void frmGuestPopup::Tick(const CString& key, bool ticked)
{
    if (CCheckBox* box = m_CheckBoxes.FindCheckBox(key))
        box->m_Checked = ticked;
}

CDropDownBox* frmGuestPopup::DropDown(const CString& key)
{
    return m_DropDowns.FindDropDown(key);
}

void frmGuestPopup::FinishInit()
{
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
}

void frmGuestPopup::ShowHelpAfterPaint(const CString& text, int width, int height,
                                       std::function<void()> afterShown)
{
    // The values are captured by copy because the lambda runs later, after the paint.
    RunAfterPaint([text, width, height, afterShown] {
        CNoticeRequest box;
        box.m_Message = text;
        box.m_IsHelp = true;
        box.m_BoxWidth = width;
        box.m_BoxHeight = height;
        box.m_OffsetX = 280;
        ShowNotice(nullptr, box);
        if (afterShown)
            afterShown();
    });
}

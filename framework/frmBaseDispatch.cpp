// Mouse, keyboard and element dispatch, caption-button actions, timers and
// window placement of the form base.
//
// TO BE FILLED IN with the element dispatch: the handlers below keep the
// window's default processing for now.

#include "framework/frmBase.h"

#include "framework/CNavigationState.h"

void frmBase::OnMouseMove(UINT flags, CPoint point)
{
    if (HoverSponsoredLinks(point))
        return;
    CDialog::OnMouseMove(flags, point);
}

void frmBase::OnElementClick(UINT flags, CPoint point)
{
    if (ClickSponsoredLinks(point))
        return;
    CDialog::OnLButtonDown(flags, point);
}

void frmBase::OnElementButtonUp(UINT flags, CPoint point)
{
    CDialog::OnLButtonUp(flags, point);
}

void frmBase::OnElementDoubleClick(UINT flags, CPoint point)
{
    CDialog::OnLButtonDblClk(flags, point);
}

bool frmBase::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return CDialog::OnKeyDown(key, repeat, flags);
}

void frmBase::OnKillFocus(CWnd* newWnd)
{
    CDialog::OnKillFocus(newWnd);
}

void frmBase::OnTimer(UINT_PTR id)
{
    if (id == IDT_ADROTATION) {
        TurnSponsoredLinks();
        return;
    }
    CDialog::OnTimer(id);
}

void frmBase::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
}

LRESULT frmBase::OnNcHitTest(CPoint point)
{
    return CDialog::OnNcHitTest(point);
}

void frmBase::PositionWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
}

// A popup ends with 0; a screen asks the whole program to quit.
void frmBase::RequestClose()
{
    if (m_IsPopup)
        EndDialog(0);
    else
        g_QuitRequested = true;
}

void frmBase::OnFocusNext() {}

void frmBase::SetInitialFocus() {}

void frmBase::FocusNextElement(int) {}

void frmBase::FocusPreviousElement(int) {}

void frmBase::GoBack() {}

void frmBase::GoForward() {}

void frmBase::MoveDropDownPopups() {}

void frmBase::AddHelpButton(int, int) {}

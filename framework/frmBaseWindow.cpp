// The window behaviour of the borderless forms: the form timers, closing (a
// popup ends its dialog, a screen asks the program to quit), the walk
// through the screen history, placement on the screen area and dragging by
// the top band, and the "Help" button of the tool bar.

#include "framework/frmBase.h"

#include "framework/CNavigationState.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "platform/ui/WinUser.h"

#include <algorithm>

namespace {

constexpr int CAPTION_BAND_BOTTOM = 28; // rows 0 to 28 drag the window

} // namespace

void frmBase::OnTimer(UINT_PTR id)
{
    if (id == IDT_ADROTATION)
        TurnSponsoredLinks();
    if (id == IDT_ELEMENTTIP) {
        m_ElementTip.m_Shown = true;
        Invalidate(FALSE);
    }
    if (id == IDT_BALLOONTIP) {
        m_BalloonTip.m_Shown = true;
        Invalidate(FALSE);
    }
    if (id == IDT_TOOLTIPS) {
        for (CToolButton& button : m_ToolButtons)
            if (button.m_Hover)
                button.m_Tip.m_Shown = true;
        Invalidate(FALSE);
    }
    if (id == IDT_QUITPOLL && g_QuitRequested) {
        // A popup that the program closes is cancelled: a question never
        // answers itself on the way out.
        if (m_IsPopup)
            EndDialog(0);
        else
            RequestClose();
    }
    if (id == IDT_CLICKGUARD) {
        KillTimer(IDT_CLICKGUARD);
        m_ClickGuard = false;
    }
    CDialog::OnTimer(id);
}

// A popup ends with 0; a screen asks the whole program to quit.
void frmBase::RequestClose()
{
    if (m_IsPopup)
        EndDialog(0);
    else
        g_QuitRequested = true;
}

void frmBase::GoBack()
{
    CScreenHistory::GoBack();
}

void frmBase::GoForward()
{
    CScreenHistory::GoForward();
}

// Screens stand at the origin of the screen area, popups centre on it;
// either is kept inside the work area.
void frmBase::PositionWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    CRect client;
    GetClientRect(&client);
    int x = g_WindowOriginX;
    int y = g_WindowOriginY;
    if (m_IsPopup) {
        x += SCREEN_AREA_WIDTH / 2 - client.Width() / 2;
        y += SCREEN_AREA_HEIGHT / 2 - client.Height() / 2;
    }
    const CSize size(client.Width(), client.Height());
    const CPoint place = m_IsPopup ? CScreenArea::KeepPopupOnScreen(CPoint(x, y), size)
                                   : CScreenArea::KeepOnScreen(CPoint(x, y), size);
    SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    MoveDropDownPopups();
}

// Where each drop-down box opens its list: under the box, on the desktop.
void frmBase::MoveDropDownPopups()
{
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    for (CDropDownBox& box : m_DropDowns) {
        box.m_ListX = origin.x + box.m_X;
        box.m_ListY = origin.y + box.m_Y + box.m_Height;
    }
}

// A screen the user drags moves the screen area with it, once the screen
// is set up and while the program tracks moves.
void frmBase::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    if (!m_IsPopup && g_TrackScreenMoves && m_TrackMoves) {
        g_WindowOriginX = x;
        g_WindowOriginY = y;
    }
    MoveDropDownPopups();
}

void frmBase::SetFormWidth(int width)
{
    CRect client;
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, width, client.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void frmBase::SetFormHeight(int height)
{
    CRect client;
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, client.Width(), height, SWP_NOMOVE | SWP_NOZORDER);
}

void frmBase::InitFramedPopup(const CString& windowText, int width, int height, const CString& heading,
                              int borderWidth, int rightBand)
{
    SetWindowText(windowText);
    MoveWindow(0, 0, width, height, FALSE);
    m_HasFrame = true;
    m_BorderWidth = borderWidth;
    m_RightBand = rightBand;
    m_Heading = heading;
    frmBase::OnInitDialog();
}

// The top band acts as a title bar everywhere but on an enabled tool button.
LRESULT frmBase::OnNcHitTest(CPoint point)
{
    LRESULT hit = CDialog::OnNcHitTest(point);
    ScreenToClient(&point);
    if (point.y > CAPTION_BAND_BOTTOM)
        return hit;
    for (CToolButton& button : m_ToolButtons) {
        if (button.HitTest(point.x, point.y))
            return hit;
        button.UpdateHover(point.x, point.y);
        if (button.m_RepaintRequest) {
            button.m_RepaintRequest = false;
            Invalidate(FALSE);
        }
    }
    return HTCAPTION;
}

// The "Help" button goes right of the tool buttons added so far, after a
// caption divider.
void frmBase::AddHelpButton(int xOffset, int yOffset)
{
    int right = 0;
    for (CToolButton& button : m_ToolButtons)
        right = std::max(right, button.m_X + button.m_Width);
    if (m_CaptionDividerCount < CAPTION_DIVIDER_CAPACITY)
        m_CaptionDividers[m_CaptionDividerCount++] = right - 36;
    m_ToolButtons.AddButton("Help", 960, 961, 960, right - 42 + xOffset + 12, yOffset + 3, 14, 20, TIP_COLOUR, "Help",
                            this, 0);
}

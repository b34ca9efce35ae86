/*
 * Gives an unfinished screen the shared screen frame. OnInitDialog fills the whole screen area and
 * uses the screen key as the heading. Each content paint centres the window text on one line and a
 * fixed "being built" line under it. A click on the Home tool button is first handled by the base
 * class, and then the screen history is asked to go from this screen to the title screen.
 */
#include "shell/frmStandInScreen.h"

#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"

namespace {

constexpr COLORREF BODY_TEXT = RGB(20, 30, 80);

} // namespace

frmStandInScreen::frmStandInScreen(const CString& screenKey, CWnd* parent, UINT templateId)
    : frmBase(parent, templateId), m_ScreenKey(screenKey)
{
}

BOOL frmStandInScreen::OnInitDialog()
{
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 14;
    m_Heading = m_ScreenKey;
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    return TRUE;
}

void frmStandInScreen::OnPaintContent(CDC* dc)
{
    CFont* oldFont = dc->SelectObject(&g_FontTahoma16Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(BODY_TEXT);
    CRect line(40, 250, SCREEN_AREA_WIDTH - 40, 280);
    dc->DrawText(GetWindowText(), &line, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    dc->SelectObject(&g_FontTahoma16);
    // The second line moves 30 pixels down, from 250 to 280 at the top to 280 to 310.
    line.OffsetRect(0, 30);
    dc->DrawText("This screen is being built.", &line, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    dc->SelectObject(oldFont);
}

void frmStandInScreen::OnElementClick(UINT flags, CPoint point)
{
    // The hover state is read before the base class handles the click, and the request is made
    // after it.
    bool home = m_ToolButtons.IsHovered("Home");
    frmBase::OnElementClick(flags, point);
    if (home)
        CScreenHistory::RequestScreen(m_ScreenKey, "TITLESCREEN");
}

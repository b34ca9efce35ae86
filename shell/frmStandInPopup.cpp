/*
 * Builds a framed popup from text given at construction. The constructor stores the window text,
 * heading, message and size and marks the window a popup. OnInitDialog centres it on the screen
 * area before the base set-up runs, and each content paint draws the message word-wrapped inside
 * the frame, in black on a transparent background.
 */
#include "shell/frmStandInPopup.h"

#include "framework/CScreenArea.h"
#include "framework/CSharedFonts.h"

frmStandInPopup::frmStandInPopup(CWnd* parent, const CString& windowText, const CString& heading, int width,
                                 int height, const CString& message)
    : frmBase(parent), m_WindowText(windowText), m_PopupHeading(heading), m_Message(message), m_Width(width),
      m_Height(height)
{
    m_IsPopup = true;
}

BOOL frmStandInPopup::OnInitDialog()
{
    SetWindowText(m_WindowText);
    // The window is centred on the screen area: a popup 400 wide starts at the area's left edge
    // plus half the area's width, minus 200.
    MoveWindow(g_WindowOriginX + SCREEN_AREA_WIDTH / 2 - m_Width / 2,
               g_WindowOriginY + SCREEN_AREA_HEIGHT / 2 - m_Height / 2, m_Width, m_Height, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 20;
    m_Heading = m_PopupHeading;
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    return TRUE;
}

void frmStandInPopup::OnPaintContent(CDC* dc)
{
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    CRect text(36, 89, m_Width - 32, m_Height - 40);
    dc->DrawText(m_Message, &text, DT_LEFT | DT_WORDBREAK);
    dc->SelectObject(oldFont);
}

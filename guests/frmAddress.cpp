/*
 * A read-only popup: a framed window with a Close button that paints a bold name over a two-tone
 * rule, with the five address lines beneath it.
 */
#include "guests/frmAddress.h"

#include "framework/CSharedFonts.h"

frmAddress::frmAddress(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmAddress::OnInitDialog()
{
    InitFramedPopup("Address", 300, 240, "ADDRESS", 14, 20);
    // The Close button is created only once; a repeat init only restyles the close tip and sets
    // the focus again.
    if (!m_ElementsCreated) {
        AddPushButton("Close", 214, 194, 52, 22);
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = RGB(255, 255, 200);
    SetInitialFocus();
    return TRUE;
}

void frmAddress::OnPaintContent(CDC* dc)
{
    CFont* oldFont = dc->SelectObject(&g_FontTahoma16Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    CRect nameRect(39, 86, 250, 116);
    dc->DrawText(m_Name, &nameRect, DT_LEFT | DT_TOP);
    CPen light(PS_SOLID, 1, RGB(140, 167, 196));
    CPen dark(PS_SOLID, 1, RGB(57, 75, 106));
    CPen* oldPen = dc->SelectObject(&light);
    // A light line over a dark one, one pixel apart, runs under the name.
    dc->MoveTo(35, 103);
    dc->LineTo(244, 103);
    dc->SelectObject(&dark);
    dc->MoveTo(35, 104);
    dc->LineTo(244, 104);
    CString lines;
    // The lines are joined with CRLF so one DrawText call draws all five, and empty lines still
    // take their place.
    for (int i = 0; i < 5; ++i)
        lines += (i ? "\r\n" : "") + m_AddressLines[i];
    CRect addressRect(39, 108, 250, 200);
    dc->DrawText(lines, &addressRect, DT_LEFT | DT_TOP);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}

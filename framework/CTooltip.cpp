/*
 * Paints a hover tip box and drives its delay timer on the owner window. Paint measures the text
 * in g_FontArial9 against the current clip box, and MeasureBox may move m_X so the box stays
 * inside it. Paint then stores the size in m_Width and m_Height, fills the box, frames it, and
 * writes the text. MeasureBox and DrawFrame are static and use no tip's state.
 */
#include "framework/CTooltip.h"

#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"
#include "framework/frmBase.h" // the form's timer ids
#include "platform/gdi/CDC.h"
#include "platform/ui/CWnd.h"

namespace {

// Margins round the measured text: 3 left, 5 right, 2 up, 1 down.
constexpr int MARGIN_LEFT = 3;
constexpr int MARGIN_RIGHT = 5;
constexpr int MARGIN_TOP = 2;
constexpr int MARGIN_BOTTOM = 1;
constexpr int EDGE_GAP = 4; // the box keeps this far from the client's sides

} // namespace

void CTooltip::RestartTimer()
{
    // A tip without an owner has no window to hold the timer, so it is never armed.
    if (!m_Owner)
        return;
    // Killing the timer first makes the 600 ms count start over from this call.
    m_Owner->KillTimer(IDT_ELEMENTTIP);
    m_Owner->SetTimer(IDT_ELEMENTTIP, TIP_DELAY_MS);
}

void CTooltip::StopTimer()
{
    if (m_Owner)
        m_Owner->KillTimer(IDT_ELEMENTTIP);
}

CSize CTooltip::MeasureBox(CDC* dc, const CString& text, UINT format, int areaWidth, int areaHeight, int clipWidth,
                           int& x)
{
    CRect r(0, 0, areaWidth, areaHeight);
    dc->DrawText(text, &r, format | DT_CALCRECT);
    CSize box(r.Width() + MARGIN_LEFT + MARGIN_RIGHT, r.Height() + MARGIN_TOP + MARGIN_BOTTOM);
    // The right edge is clamped first, then the left. For example, with a clip width of 200, a box
    // 60 wide and x at 170, x becomes 136. If the box is wider than the clip, the left clamp wins
    // and x becomes 4.
    if (x + box.cx > clipWidth - EDGE_GAP)
        x = clipWidth - box.cx - EDGE_GAP;
    if (x < EDGE_GAP)
        x = EDGE_GAP;
    return box;
}

void CTooltip::DrawFrame(CDC* dc, int x, int y, int width, int height, COLORREF innerColour)
{
    CPen black(PS_SOLID, 1, 0);
    CPen inner(PS_SOLID, 1, innerColour);
    CPen* old = dc->SelectObject(&black);
    DrawOutline(dc, x, y, x + width, y + height);
    dc->SelectObject(&inner);
    DrawOutline(dc, x + 1, y + 1, x + width - 1, y + height - 1);
    dc->SelectObject(old);
}

void CTooltip::Paint(CDC* dc)
{
    CFont* oldFont = dc->SelectObject(&g_FontArial9);
    // The clip box is read again on every paint, so the clamping follows the area that is being
    // repainted.
    dc->GetClipBox(&m_ClipBox);
    CSize box = MeasureBox(dc, m_Text, 0, m_ClipBox.Width(), m_ClipBox.Height(), m_ClipBox.Width(), m_X);
    m_Width = box.cx;
    m_Height = box.cy;
    dc->FillSolidRect(m_X, m_Y, m_Width, m_Height, m_Colour);
    DrawFrame(dc, m_X, m_Y, m_Width, m_Height, 0);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    // The text starts 4 pixels right of and 2 pixels below the box's corner.
    CRect textRect(m_X + 4, m_Y + 2, m_X + m_Width, m_Y + m_Height);
    dc->DrawText(m_Text, &textRect, 0);
    dc->SelectObject(oldFont);
}

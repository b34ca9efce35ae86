// The formatting bar above a box: where its buttons answer the mouse.

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "textbox/CTextBox.h"

namespace {
// x ranges (inclusive, from the box's left edge) of bold, italic, underline,
// remove centring and centre; all take y from m_Y - 23 to m_Y - 4.
const int g_ButtonRanges[CTextBox::BarButtonCount][2] = {{137, 158}, {161, 181}, {184, 204}, {207, 227}, {230, 250}};
constexpr int MarkerButtonLeft = 258;
constexpr int MarkerButtonRight = 343;
constexpr int BarTop = 23;
constexpr int BarBottom = 4;
constexpr UINT ButtonStripBitmap = 707;
constexpr UINT PressedTilesBitmap = 706;
constexpr UINT HoverTilesBitmap = 705;
constexpr int TileWidth = 21;
constexpr int TileHeight = 17;
// Where each button's tile is drawn, from the box's left edge; the tiles lie
// side by side in the bitmaps from x 0, 23, 46, 69 and 92.
const int g_TileX[CTextBox::BarButtonCount] = {137, 160, 183, 206, 229};
} // namespace

CRect CTextBox::BarButtonRange(int button)
{
    return CRect(g_ButtonRanges[button][0], -BarTop, g_ButtonRanges[button][1], -BarBottom);
}

void CTextBox::OnBarRelease(int x, int y)
{
    if (y < m_Y - BarTop || y > m_Y - BarBottom)
        return;
    if (m_ShowFormattingBar) {
        for (int b = 0; b < BarButtonCount; ++b) {
            if (x >= m_X + g_ButtonRanges[b][0] && x <= m_X + g_ButtonRanges[b][1])
                PressBarButton(b);
        }
    }
    if (m_LineMarkerMode && x >= m_X + MarkerButtonLeft && x <= m_X + MarkerButtonRight)
        ToggleLineMarker();
}

void CTextBox::PressBarButton(int button)
{
    switch (button) {
    case 0:
        ToggleBold();
        break;
    case 1:
        ToggleItalic();
        break;
    case 2:
        ToggleUnderline();
        break;
    default:
        AlignSelection(button == 4 ? 1 : 0);
        break;
    }
}

void CTextBox::PaintFormattingBar()
{
    CDC* dc = m_MemDC;
    const int top = m_Y - BarTop;
    CBrush captionPanel(0xF2DBCA);
    CBrush buttonPanel(0xFFF8EF);
    CRect caption(m_X, top, m_X + 132, m_Y - BarBottom);
    CRect buttons(m_X + 133, top, m_X + 253, m_Y - BarBottom);
    dc->FillRect(&caption, &captionPanel);
    dc->FillRect(&buttons, &buttonPanel);
    CPen pen(PS_SOLID, 1, 0);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(m_X, top);
    dc->LineTo(m_X + 254, top);
    dc->LineTo(m_X + 254, m_Y - 3);
    dc->LineTo(m_X, m_Y - 3);
    dc->LineTo(m_X, top);
    dc->MoveTo(m_X + 133, top);
    dc->LineTo(m_X + 133, m_Y - 3);
    dc->SelectObject(oldPen);
    DrawBitmap(dc, ButtonStripBitmap, m_X + 137, m_Y - 21, 113, 17, 0, 0);

    // The caption takes the DC's current text colour, as the form left it.
    CFont* oldFont = dc->SelectObject(&g_FontTahoma16Bold);
    dc->SetBkMode(TRANSPARENT);
    CRect captionText(m_X + 5, m_Y - 21, m_X + 200, m_Y + 20);
    dc->DrawText("Formatting Options", &captionText, 0);
    dc->SelectObject(oldFont);

    m_BarPressed[0] = m_BoldAtStart;
    m_BarPressed[1] = m_ItalicAtStart;
    m_BarPressed[2] = m_UnderlineAtStart;
    m_BarPressed[3] = 0; // removing the centring is never a state
    m_BarPressed[4] = m_CentredAtStart;
    bool anyPressed = false;
    for (int b = 0; b < BarButtonCount; ++b) {
        if (m_BarPressed[b]) {
            DrawBitmap(dc, PressedTilesBitmap, m_X + g_TileX[b], m_Y - 21, TileWidth, TileHeight, g_TileX[b] - 137, 0);
            anyPressed = true;
        }
    }
    if (anyPressed)
        return;
    for (int b = 0; b < BarButtonCount; ++b) {
        if (m_BarHover[b]) {
            DrawBitmap(dc, HoverTilesBitmap, m_X + g_TileX[b], m_Y - 21, TileWidth, TileHeight, g_TileX[b] - 137, 0);
            return;
        }
    }
}

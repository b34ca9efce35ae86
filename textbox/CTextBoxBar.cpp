// The formatting bar above a box: where its buttons answer the mouse.

#include "textbox/CTextBox.h"

namespace {
// x ranges (inclusive, from the box's left edge) of bold, italic, underline,
// remove centring and centre; all take y from m_Y - 23 to m_Y - 4.
const int g_ButtonRanges[CTextBox::BarButtonCount][2] = {{137, 158}, {161, 181}, {184, 204}, {207, 227}, {230, 250}};
constexpr int MarkerButtonLeft = 258;
constexpr int MarkerButtonRight = 343;
constexpr int BarTop = 23;
constexpr int BarBottom = 4;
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
    // The style toggles (bold, italic, underline, the two alignments) come
    // with the keyboard editing; until then the buttons only show hover.
    (void)button;
}

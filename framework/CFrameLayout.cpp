/*
 * Turns a form's size, border width and optional band sizes into the rectangles of its frame. The
 * top and bottom bands default to the caption bar plus the border and to the border alone. The
 * heading strip and heading origin follow the top band.
 */
#include "framework/CFrameLayout.h"

namespace {

CRect Box(int x, int y, int width, int height)
{
    // Turns a size into a rectangle's right and bottom edges.
    return CRect(x, y, x + width, y + height);
}

} // namespace

CFrameLayout CFrameLayout::Compute(int width, int height, int borderWidth, int rightBand, int bottomBand,
                                   int topBand)
{
    CFrameLayout f;
    f.m_ExplicitBands = rightBand > 0 && bottomBand > 0 && topBand > 0;
    // With a border of 4 and no bands, the top band is 30 high and the bottom and right bands are
    // 4 each.
    int top = f.m_ExplicitBands ? topBand : borderWidth + CAPTION_BAR_HEIGHT;
    int bottom = f.m_ExplicitBands ? bottomBand : borderWidth;
    int right = rightBand > 0 ? rightBand : borderWidth;

    f.m_TopBand = Box(0, 0, width, top);
    f.m_BottomBand = Box(0, height - bottom, width, bottom);
    f.m_LeftBand = Box(0, 0, borderWidth, height);
    f.m_RightBand = Box(width - right, 0, right, height);
    f.m_CaptionBar = Box(0, 0, width, CAPTION_BAR_HEIGHT);
    // Without an explicit top band the strip sits under the caption bar and
    // the border, whatever the right band is.
    f.m_HeadingStrip = Box(borderWidth, top, width - right - borderWidth, HEADING_STRIP_HEIGHT);
    // That gives a heading origin of (15, 38); an explicit top band of 50 gives y = 58.
    f.m_HeadingOrigin = CPoint(borderWidth + 11, f.m_ExplicitBands ? topBand + 8 : borderWidth + 34);
    return f;
}

#pragma once
// Where the frame background of a form puts its bands, caption bar and
// heading, from the form's border and band sizes. Rectangles are
// left, top, right, bottom with the right and bottom edges outside.

#include "platform/types/WinTypes.h"

constexpr int CAPTION_BAR_HEIGHT = 26;
constexpr int HEADING_STRIP_HEIGHT = 30;

struct CFrameLayout {
    // The top and bottom bands take their own sizes only when all three band
    // sizes are above 0; the right band whenever it is above 0.
    bool m_ExplicitBands = false;
    CRect m_TopBand;
    CRect m_BottomBand;
    CRect m_LeftBand;
    CRect m_RightBand;
    CRect m_CaptionBar;
    CRect m_HeadingStrip;
    CPoint m_HeadingOrigin; // where the heading letters start

    static CFrameLayout Compute(int width, int height, int borderWidth, int rightBand, int bottomBand,
                                int topBand);
};

// Tooltips and balloon tips: the measured box, keeping it inside the client
// area, the frame, the balloon's line breaks and its shape search.

#include "framework/CBalloonTip.h"
#include "framework/CSharedFonts.h"
#include "framework/CTooltip.h"
#include "tests/support/CTestCanvas.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF BACK = 0x00FF00;
constexpr COLORREF FILL = 0xFFC8C8;

class TipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Measure.dc.SelectObject(&g_FontArial9);
    }

    // The text's extent in the tips' font.
    CSize Extent(const CString& text, UINT format = 0, int width = 780)
    {
        CRect r(0, 0, width, 560);
        m_Measure.dc.DrawText(text, &r, format | DT_CALCRECT);
        return CSize(r.Width(), r.Height());
    }

    CTestCanvas m_Measure{10, 10, BACK};
};

} // namespace

TEST_F(TipsTest, TooltipBoxFramesItsTextAndStaysInsideTheClientArea)
{
    const CString text = "Add a guest to the selected family";
    const CSize ext = Extent(text);
    struct Case {
        int x;
        int expectedX;
    };
    const Case cases[] = {
        {100, 100},                      // fits where it is
        {2, 4},                          // too far left
        {-50, 4},
        {760, 776 - (ext.cx + 8)},       // would pass the right edge: ends at 776
        {776 - (ext.cx + 8), 776 - (ext.cx + 8)},
    };
    for (const Case& c : cases) {
        CTestCanvas canvas(780, 200, BACK);
        CTooltip tip;
        tip.m_Text = text;
        tip.m_X = c.x;
        tip.m_Y = 150; // never moved, even when the box runs out at the bottom
        tip.m_Colour = FILL;
        tip.Paint(&canvas.dc);
        EXPECT_EQ(tip.m_X, c.expectedX) << c.x;
        EXPECT_EQ(tip.m_Y, 150);
        EXPECT_EQ(tip.m_Width, ext.cx + 8);
        EXPECT_EQ(tip.m_Height, ext.cy + 3);
        EXPECT_EQ(tip.m_ClipBox, CRect(0, 0, 780, 200));
    }

    // The frame: a black outline on the box's edge and one inside it, the
    // fill within; the outline reaches one pixel past the fill.
    CTestCanvas canvas(780, 200, BACK);
    CTooltip tip;
    tip.m_Text = "Back";
    tip.m_X = 100;
    tip.m_Y = 40;
    tip.m_Colour = FILL;
    tip.Paint(&canvas.dc);
    const int r = tip.m_X + tip.m_Width, b = tip.m_Y + tip.m_Height;
    for (CPoint p : {CPoint(100, 40), CPoint(r, 40), CPoint(r, b), CPoint(100, b), CPoint(101, 41),
                     CPoint(r - 1, b - 1), CPoint(101, b - 1)})
        EXPECT_EQ(canvas.Pixel(p.x, p.y), 0u) << p.x << "," << p.y;
    EXPECT_EQ(canvas.Pixel(102, 42), FILL);
    EXPECT_EQ(canvas.Pixel(r + 1, b + 1), BACK);
}

TEST_F(TipsTest, TooltipBreaksLinesAtCrLf)
{
    CTestCanvas canvas(780, 200, BACK);
    CTooltip tip;
    tip.m_Text = "Expand\r\nthe category";
    tip.Paint(&canvas.dc);
    EXPECT_EQ(tip.m_Height, 2 * Extent("Expand").cy + 3);
    EXPECT_EQ(tip.m_Width, Extent("the category").cx + 8);
}

TEST_F(TipsTest, BalloonTurnsLineMarksIntoBreaksAndDrawsTwoLines)
{
    CTestCanvas canvas(780, 300, BACK);
    CBalloonTip balloon;
    balloon.m_Text = "Deposit<r>paid";
    balloon.m_X = 261;
    balloon.m_Y = 100;
    balloon.m_Colour = 0xE6D6C9;
    balloon.Draw(&canvas.dc);
    EXPECT_EQ(balloon.m_Text, "Deposit\r\npaid");
    EXPECT_EQ(balloon.m_Height, 2 * Extent("paid").cy + 3);
    EXPECT_EQ(balloon.m_X, 261);
    // Black edge, the inner edge in its own colour, the fill inside.
    EXPECT_EQ(canvas.Pixel(261, 100), 0u);
    EXPECT_EQ(canvas.Pixel(262, 101), 0xB7ACA1u);
    EXPECT_EQ(canvas.Pixel(263, 102), 0xE6D6C9u);
}

TEST_F(TipsTest, BalloonShapeSearchNarrowsWideTextsOnly)
{
    CBalloonTip balloon;
    // Already higher than half its width: keeps the width it had.
    balloon.m_Text = "Hi";
    balloon.FitText(&m_Measure.dc);
    EXPECT_EQ(balloon.m_Width, Extent("Hi", DT_WORDBREAK, 1000).cx);

    // A one-line note wider than twice its height gets narrowed until the
    // wrapped text is at least half as high as it is wide.
    balloon.m_Text = "Remember to ask the florist about the buttonholes for the ushers and both fathers";
    const CSize oneLine = Extent(balloon.m_Text, DT_WORDBREAK, 1000);
    balloon.FitText(&m_Measure.dc);
    const CSize fitted = Extent(balloon.m_Text, DT_WORDBREAK, balloon.m_Width);
    EXPECT_LT(balloon.m_Width, oneLine.cx * 8 / 10 + 1);
    EXPECT_EQ(fitted.cx, balloon.m_Width);
    EXPECT_GE(fitted.cy, fitted.cx / 2);

    // One long word cannot be narrowed below itself: after the ten passes
    // the balloon is as wide as the word.
    balloon.m_Text = "Supercalifragilisticexpialidocious-Honeymoon-Itinerary";
    balloon.FitText(&m_Measure.dc);
    EXPECT_EQ(balloon.m_Width, Extent(balloon.m_Text).cx);
}

TEST_F(TipsTest, BalloonKeepsInsideTheClientAreaLikeTheTooltip)
{
    CTestCanvas canvas(780, 300, BACK);
    CBalloonTip balloon;
    balloon.m_Text = "A note";
    balloon.m_X = 770;
    balloon.Draw(&canvas.dc);
    EXPECT_EQ(balloon.m_X + balloon.m_Width, 776);
    balloon.m_X = 1;
    balloon.Draw(&canvas.dc);
    EXPECT_EQ(balloon.m_X, 4);
}

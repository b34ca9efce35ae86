// Lines, rectangles and fills follow GDI's pixel rules.

#include "tests/platform_gdi/GdiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A new canvas reads as paper in every picture below.
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

// The canvas as rows of '#' (ink) and '.' (paper) or '?' (anything else).
std::string Picture(const CTestCanvas& canvas, int width, int height)
{
    std::string s;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = canvas.dc.GetPixel(x, y);
            // Any other colour becomes '?', so a stray colour makes the comparison fail.
            s += c == kInk ? '#' : c == kPaper ? '.' : '?';
        }
        s += '\n';
    }
    return s;
}

} // namespace

TEST(CDCShapeTest, LineToLeavesOutTheEndPoint)
{
    struct Case {
        int x0, y0, x1, y1;
        const char* picture;
    };
    // 1,1 to 5,1 inks x 1..4, and the reverse inks x 5..2. A vertical line from y 0 to 4 inks rows
    // 0..3. A zero-length line draws nothing, yet still moves the current position.
    const Case cases[] = {
        {1, 1, 5, 1, "......\n.####.\n......\n......\n......\n"},
        {5, 1, 1, 1, "......\n..####\n......\n......\n......\n"},
        {2, 0, 2, 4, "..#...\n..#...\n..#...\n..#...\n......\n"},
        {0, 0, 4, 4, "#.....\n.#....\n..#...\n...#..\n......\n"},
        {3, 3, 3, 3, "......\n......\n......\n......\n......\n"},
    };
    for (const Case& c : cases) {
        CTestCanvas canvas(6, 5);
        canvas.dc.MoveTo(c.x0, c.y0);
        canvas.dc.LineTo(c.x1, c.y1);
        EXPECT_EQ(Picture(canvas, 6, 5), c.picture) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        EXPECT_EQ(canvas.dc.GetCurrentPosition(), CPoint(c.x1, c.y1));
    }
}

TEST(CDCShapeTest, RectangleLeavesOutTheRightAndBottomEdge)
{
    CTestCanvas canvas(8, 7);
    CBrush grey(RGB(128, 128, 128));
    CBrush* oldBrush = canvas.dc.SelectObject(&grey);
    // The border covers x 1..5 and y 1..4. The grey brush fills the inside, which Picture shows as
    // '?'.
    canvas.dc.Rectangle(1, 1, 6, 5);
    canvas.dc.SelectObject(oldBrush);
    EXPECT_EQ(Picture(canvas, 8, 7), "........\n"
                                     ".#####..\n"
                                     ".#???#..\n"
                                     ".#???#..\n"
                                     ".#####..\n"
                                     "........\n"
                                     "........\n");
    EXPECT_EQ(canvas.dc.GetPixel(2, 2), RGB(128, 128, 128));
}

TEST(CDCShapeTest, PenStylesAndTheNullPenRectangle)
{
    // Dotted: three on, three off. Null pen: nothing, and a rectangle fills
    // one pixel less on the right and bottom.
    CTestCanvas canvas(12, 6);
    // Over 12 pixels the dot pattern gives ###...###... on row 0. The null pen leaves row 1 blank.
    // Rectangle(1, 2, 5, 5) with it fills x 1..3 and y 2..3.
    CPen dotted(PS_DOT, 1, kInk);
    CPen none(PS_NULL, 1, kInk);
    CBrush black(kInk);
    CPen* oldPen = canvas.dc.SelectObject(&dotted);
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(12, 0);
    canvas.dc.SelectObject(&none);
    canvas.dc.MoveTo(0, 1);
    canvas.dc.LineTo(12, 1);
    CBrush* oldBrush = canvas.dc.SelectObject(&black);
    canvas.dc.Rectangle(1, 2, 5, 5);
    canvas.dc.SelectObject(oldBrush);
    canvas.dc.SelectObject(oldPen);
    EXPECT_EQ(Picture(canvas, 12, 6), "###...###...\n"
                                      "............\n"
                                      ".###........\n"
                                      ".###........\n"
                                      "............\n"
                                      "............\n");
}

TEST(CDCShapeTest, TwoPixelPenCoversTheRowAboveAndItsOwn)
{
    // The window border: a 2-pixel line along y = 1 covers rows 0 and 1.
    CTestCanvas canvas(12, 4);
    CPen wide(PS_SOLID, 2, kInk);
    canvas.dc.SelectObject(&wide);
    canvas.dc.MoveTo(3, 1);
    // A 2-pixel line from x 3 to 9 along y 1 inks x 3..8 on rows 0 and 1, and leaves row 2.
    canvas.dc.LineTo(9, 1);
    for (int x = 3; x < 9; ++x) {
        EXPECT_EQ(canvas.dc.GetPixel(x, 0), kInk) << x;
        EXPECT_EQ(canvas.dc.GetPixel(x, 1), kInk) << x;
        EXPECT_EQ(canvas.dc.GetPixel(x, 2), kPaper) << x;
    }
}

TEST(CDCShapeTest, FillsExcludeTheRightAndBottomEdgeAndSetTheBackground)
{
    CTestCanvas canvas(6, 5);
    // The arguments are x, y, width and height: 3 wide and 2 high from (1, 1).
    canvas.dc.FillSolidRect(1, 1, 3, 2, kInk);
    EXPECT_EQ(Picture(canvas, 6, 5), "......\n.###..\n.###..\n......\n......\n");
    // MFC's FillSolidRect leaves the background colour set to the fill.
    EXPECT_EQ(canvas.dc.GetBkColor(), kInk);

    CBrush brush(kInk);
    CTestCanvas other(6, 5);
    const RECT r{4, 3, 6, 5};
    other.dc.FillRect(&r, &brush);
    const RECT inverted{5, 1, 2, 2};
    // A rect whose left is past its right fills nothing, so only the first fill at x 4..5, y 3..4
    // shows.
    other.dc.FillRect(&inverted, &brush);
    EXPECT_EQ(Picture(other, 6, 5), "......\n......\n......\n....##\n....##\n");
}

TEST(CDCShapeTest, SelectedObjectsComeBackAndOutliveTheirDeletion)
{
    CTestCanvas canvas(4, 1);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* old = canvas.dc.SelectObject(&red);
    ASSERT_NE(old, nullptr);
    // A pen deleted while selected keeps drawing, as GDI refuses to delete it.
    red.DeleteObject();
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(2, 0);
    EXPECT_EQ(canvas.dc.GetPixel(1, 0), RGB(255, 0, 0));
    // Selecting the old pen back returns the deleted pen. The old pen then draws ink at x 3.
    EXPECT_EQ(canvas.dc.SelectObject(old), &red);
    canvas.dc.MoveTo(2, 0);
    canvas.dc.LineTo(4, 0);
    EXPECT_EQ(canvas.dc.GetPixel(3, 0), kInk);
}

TEST(CDCShapeTest, MemoryDeviceReportsNinetySixDotsPerInch)
{
    CTestCanvas canvas(1, 1);
    // Both axes report 96 dots per inch.
    EXPECT_EQ(canvas.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(canvas.dc.GetDeviceCaps(LOGPIXELSY), 96);
}

// Block transfers: raster operations bit for bit, source offsets, clipping.

#include "tests/platform_gdi/GdiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A one-pixel source of the given colour.
struct Dot {
    explicit Dot(COLORREF colour) : canvas(1, 1, colour) {}
    CTestCanvas canvas;
};

} // namespace

TEST(CDCBlitTest, RasterOperationsCombineTheBitsExactly)
{
    struct Case {
        COLORREF dest, source;
        DWORD rop;
        COLORREF expected;
    };
    // Each channel combines bitwise. SRCAND gives F0&3C=30, 0F&FF=0F and AA&55=00. SRCINVERT gives
    // 12^FF=ED, 34^00=34 and 56^FF=A9. White leaves AND unchanged and black leaves OR unchanged.
    const Case cases[] = {
        {RGB(0xF0, 0x0F, 0xAA), RGB(0x3C, 0xFF, 0x55), SRCAND, RGB(0x30, 0x0F, 0x00)},
        {RGB(0xF0, 0x0F, 0xAA), RGB(0x3C, 0xFF, 0x55), SRCPAINT, RGB(0xFC, 0xFF, 0xFF)},
        {RGB(0xF0, 0x0F, 0xAA), RGB(0x3C, 0xFF, 0x55), SRCCOPY, RGB(0x3C, 0xFF, 0x55)},
        {RGB(0x12, 0x34, 0x56), RGB(0xFF, 0xFF, 0xFF), SRCAND, RGB(0x12, 0x34, 0x56)},
        {RGB(0x12, 0x34, 0x56), RGB(0, 0, 0), SRCPAINT, RGB(0x12, 0x34, 0x56)},
        {RGB(0x12, 0x34, 0x56), RGB(0xFF, 0x00, 0xFF), SRCINVERT, RGB(0xED, 0x34, 0xA9)},
    };
    for (const Case& c : cases) {
        CTestCanvas dest(1, 1, c.dest);
        Dot source(c.source);
        ASSERT_TRUE(dest.dc.BitBlt(0, 0, 1, 1, &source.canvas.dc, 0, 0, c.rop));
        EXPECT_EQ(dest.dc.GetPixel(0, 0), c.expected) << std::hex << c.dest << " " << c.source << " " << c.rop;
    }
}

TEST(CDCBlitTest, MaskAndImageMakeATransparentSprite)
{
    // A 3 x 1 sprite: transparent, black, orange. The mask is white where the
    // background shows; the image is black there.
    CTestCanvas mask(3, 1, RGB(255, 255, 255));
    mask.dc.SetPixel(1, 0, RGB(0, 0, 0));
    mask.dc.SetPixel(2, 0, RGB(0, 0, 0));
    CTestCanvas image(3, 1, RGB(0, 0, 0));
    image.dc.SetPixel(2, 0, RGB(250, 140, 20));

    const COLORREF background = RGB(93, 171, 212);
    CTestCanvas screen(5, 1, background);
    // At screen x 1 the white mask keeps the background and black image ORs nothing. At x 2 the
    // mask blackens it and the image adds black. At x 3 black ORed with orange gives orange. x 0
    // and x 4 lie outside the block.
    screen.dc.BitBlt(1, 0, 3, 1, &mask.dc, 0, 0, SRCAND);
    screen.dc.BitBlt(1, 0, 3, 1, &image.dc, 0, 0, SRCPAINT);

    EXPECT_EQ(screen.dc.GetPixel(0, 0), background);
    EXPECT_EQ(screen.dc.GetPixel(1, 0), background);
    EXPECT_EQ(screen.dc.GetPixel(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(screen.dc.GetPixel(3, 0), RGB(250, 140, 20));
    EXPECT_EQ(screen.dc.GetPixel(4, 0), background);
}

TEST(CDCBlitTest, CopyTakesTheBlockAtTheSourceOffset)
{
    // Source pixel (x, y) holds RGB(x, y, 7).
    CTestCanvas source(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            source.dc.SetPixel(x, y, RGB(x, y, 7));
    CTestCanvas dest(10, 10, RGB(1, 1, 1));
    // Dest (x, y) inside the block takes source (x - 3, y - 4). For example, dest (7, 6) reads
    // source (4, 2), RGB(4, 2, 7).
    dest.dc.BitBlt(5, 5, 3, 2, &source.dc, 2, 1, SRCCOPY);

    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 5 && x < 8 && y >= 5 && y < 7;
            const COLORREF expected = inside ? RGB(x - 5 + 2, y - 5 + 1, 7) : RGB(1, 1, 1);
            EXPECT_EQ(dest.dc.GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST(CDCBlitTest, PixelsBeyondTheSourceLeaveTheDestination)
{
    CTestCanvas source(2, 2, RGB(200, 0, 0));
    CTestCanvas dest(6, 6, RGB(0, 0, 200));
    // An 11 x 12 block taken from a 2 x 2 bitmap: only 2 x 2 arrive.
    dest.dc.BitBlt(1, 1, 11, 12, &source.dc, 0, 0, SRCCOPY);
    // The four red pixels sit at (1..2, 1..2), so (3, 3) keeps its blue.
    EXPECT_EQ(dest.CountOf(RGB(200, 0, 0)), 4);
    EXPECT_EQ(dest.dc.GetPixel(2, 2), RGB(200, 0, 0));
    EXPECT_EQ(dest.dc.GetPixel(3, 3), RGB(0, 0, 200));
}

TEST(CDCBlitTest, CopyWithinOneBitmapReadsTheOldPixels)
{
    CTestCanvas canvas(4, 1);
    for (int x = 0; x < 4; ++x)
        canvas.dc.SetPixel(x, 0, RGB(x * 10, 0, 0));
    // A copy right by one that reread pixels already written would spread 0 along the row. Getting
    // 0, 10, 20 shows the old pixels were read.
    canvas.dc.BitBlt(1, 0, 3, 1, &canvas.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.dc.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(2, 0), RGB(10, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(3, 0), RGB(20, 0, 0));
}

TEST(CDCBlitTest, ClipRegionLimitsDrawingUntilRemoved)
{
    CTestCanvas canvas(10, 10);
    CRgn region;
    region.CreateRectRgn(2, 2, 5, 5);
    // The clip takes x and y from 2 to 4; the right and bottom values 5 lie outside it.
    canvas.dc.SelectClipRgn(&region);
    RECT box;
    canvas.dc.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(2, 2, 5, 5));
    CTestCanvas red(10, 10, RGB(255, 0, 0));
    canvas.dc.BitBlt(0, 0, 10, 10, &red.dc, 0, 0, SRCCOPY);
    // GetPixel answers only inside the clip, as in GDI.
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), CLR_INVALID);
    canvas.dc.SelectClipRgn(nullptr);
    // The red copy landed only within the clip rect, the 3 x 3 block at (2, 2).
    EXPECT_EQ(CRect(canvas.InkBox()), CRect(2, 2, 5, 5));

    // Intersecting narrows the region.
    canvas.dc.SelectClipRgn(&region);
    // Intersecting with x from 3 leaves x 3..4 by y 2..4, which is 2 x 3 = 6 pixels.
    canvas.dc.IntersectClipRect(3, 0, 10, 10);
    canvas.dc.FillSolidRect(0, 0, 10, 10, RGB(0, 255, 0));
    canvas.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(canvas.CountOf(RGB(0, 255, 0)), 2 * 3);
    // With no clip selected, the clip box is the whole bitmap, and a fill reaches all 100 pixels.
    canvas.dc.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(0, 0, 10, 10));
    canvas.dc.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 255));
    EXPECT_EQ(canvas.CountOf(RGB(0, 0, 255)), 100);
}

TEST(CDCBlitTest, StretchDoublesPixelsWithoutBlending)
{
    CTestCanvas source(2, 1);
    source.dc.SetPixel(0, 0, RGB(0, 0, 0));
    source.dc.SetPixel(1, 0, RGB(255, 255, 255));
    CTestCanvas dest(4, 2, RGB(9, 9, 9));
    dest.dc.StretchBlt(0, 0, 4, 2, &source.dc, 0, 0, 2, 1, SRCCOPY);
    // Each source pixel becomes a 2 x 2 block: black at x 0..1 and white at x 2..3. Four exact
    // pixels of each show no grey was blended in.
    EXPECT_EQ(dest.CountOf(RGB(0, 0, 0)), 4);
    EXPECT_EQ(dest.CountOf(RGB(255, 255, 255)), 4);
    EXPECT_EQ(dest.dc.GetPixel(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(dest.dc.GetPixel(2, 0), RGB(255, 255, 255));
}

// Tool buttons as drawn: the image of each state, opaque and through masks,
// and the narrow disabled image of the seating plan's rename button.

#include "framework/CToolButtonBar.h"
#include "tests/support/CTestCanvas.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF BACK = 0x00FF00;

class ToolButtonDrawTest : public ::testing::Test {
protected:
    void SetUp() override { CWndDriver::EnsureApp(); }

    // Pixels of the block (x, y, width, height) of the canvas that differ
    // from what expected gives for block coordinates.
    static int Mismatches(const CTestCanvas& canvas, int x, int y, int width, int height,
                          const std::function<COLORREF(int, int)>& expected)
    {
        int bad = 0;
        for (int dy = 0; dy < height; ++dy)
            for (int dx = 0; dx < width; ++dx)
                if (canvas.Pixel(x + dx, y + dy) != expected(dx, dy))
                    ++bad;
        return bad;
    }
};

} // namespace

TEST_F(ToolButtonDrawTest, OpaqueButtonShowsTheImageOfItsState)
{
    CToolButtonBar bar;
    bar.AddButton("Back", 378, 380, 979, 6, 4, 18, 19, 0xFFC8C8, "Back", nullptr, 0);
    CToolButton& b = bar[0];
    struct Case {
        bool hover, disabled, visible;
        UINT image; // 0: nothing drawn
    };
    const Case cases[] = {
        {false, false, true, 378},
        {true, false, true, 380},
        {false, true, true, 979},
        {true, true, true, 380}, // hover is tested first
        {true, false, false, 0},
    };
    for (const Case& c : cases) {
        CTestCanvas canvas(40, 40, BACK);
        b.m_Hover = c.hover;
        b.m_Disabled = c.disabled;
        b.m_Visible = c.visible;
        b.Draw(&canvas.dc);
        if (!c.image) {
            EXPECT_EQ(Mismatches(canvas, 0, 0, 40, 40, [](int, int) { return BACK; }), 0);
            continue;
        }
        CBitmapPixels image(c.image);
        ASSERT_TRUE(image.Loaded());
        EXPECT_EQ(Mismatches(canvas, 6, 4, 18, 19, [&](int x, int y) { return image.Pixel(x, y); }), 0) << c.image;
        EXPECT_EQ(canvas.Pixel(24, 10), BACK);
        EXPECT_EQ(canvas.Pixel(10, 23), BACK);
    }
}

TEST_F(ToolButtonDrawTest, MaskedButtonShowsItsImageThroughItsMask)
{
    CToolButtonBar bar;
    bar.AddButton("CloseWindow", 426, 427, 426, 424, 425, 426, 10, 4, 19, 19, 0xFFC8C8, "Close Window", nullptr, 0);
    CToolButton& b = bar[0];
    for (bool hover : {false, true}) {
        CTestCanvas canvas(40, 40, BACK);
        b.m_Hover = hover;
        b.Draw(&canvas.dc);
        CBitmapPixels image(hover ? 427 : 426), mask(hover ? 425 : 424);
        EXPECT_EQ(Mismatches(canvas, 10, 4, 19, 19,
                             [&](int x, int y) { return (BACK & mask.Pixel(x, y)) | image.Pixel(x, y); }),
                  0)
            << hover;
    }
}

TEST_F(ToolButtonDrawTest, NarrowDisabledImageIsCopiedFromItsOwnOrigin)
{
    CToolButtonBar bar;
    // A 27-pixel button at offset 240 of a strip; its disabled image is 24 wide.
    bar.AddButton("Rename", 378, 380, 851, 0, 4, 27, 19, 0xFFC8C8, "Rename", nullptr, 240);
    CToolButton& b = bar[0];
    b.SetDisabled(true);
    CTestCanvas canvas(100, 40, BACK);
    b.Draw(&canvas.dc);
    CBitmapPixels image(851);
    ASSERT_TRUE(image.Loaded());
    EXPECT_EQ(Mismatches(canvas, 42, 4, 24, 19, [&](int x, int y) { return image.Pixel(x, y); }), 0);
    EXPECT_EQ(Mismatches(canvas, 66, 4, 3, 19, [](int, int) { return BACK; }), 0);
    EXPECT_EQ(b.m_Width, 27);
}

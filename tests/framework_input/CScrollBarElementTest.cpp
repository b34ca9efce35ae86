// The drawn scroll bar: range and thumb arithmetic, dragging, the wheel, the
// change test and both looks.

#include "framework/CScrollBarElement.h"
#include "tests/support/CTestCanvas.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CScrollBarElement Bar(int trackLength, int x = 485, int y = 84)
{
    CScrollBarElement bar;
    bar.m_X = x;
    bar.m_Y = y;
    bar.m_Width = 20;
    bar.m_TrackLength = trackLength;
    return bar;
}

} // namespace

TEST(ScrollBarElementTest, SetRangeGivesThumbLengthAndPosition)
{
    struct Case {
        int track, total, visible, offset;
        bool visibleBar;
        double length, pos;
    };
    const Case cases[] = {
        {449, 100, 100, 0, false, 0, 0},                       // content fits: hidden
        {449, 101, 100, 0, true, 449.0 * 100 / 101, 0},        // one pixel more shows it
        {449, 4490, 449, 0, true, 44.9, 0},                     // ten views
        {449, 44900, 449, 0, true, 15.0, 0},                    // the minimum thumb
        {400, 1000, 100, 450, true, 40, 180},                   // offset to position
        {400, 1000, 100, 5000, true, 40, 360},                  // beyond the end: at the bottom
        {400, 1000, 100, -50, true, 40, 0},                     // before the start: at the top
        {15, 100, 10, 50, true, 15, 0},                         // a short track: thumb fills it
        {0, 100, 10, 50, true, 0, 0},                           // no track at all
    };
    for (const Case& c : cases) {
        CScrollBarElement bar = Bar(c.track);
        bar.SetRange(c.total, c.visible, c.offset);
        SCOPED_TRACE(testing::Message() << c.track << " " << c.total << " " << c.visible << " " << c.offset);
        EXPECT_EQ(bar.m_Visible, c.visibleBar);
        if (!c.visibleBar)
            continue;
        EXPECT_NEAR(bar.m_ThumbLength, c.length, 1e-9);
        EXPECT_NEAR(bar.m_ThumbPos, c.pos, 1e-9);
        EXPECT_TRUE(std::isfinite(bar.m_ThumbPos));
    }
}

TEST(ScrollBarElementTest, HidingKeepsTheThumbWhereItWas)
{
    CScrollBarElement bar = Bar(400);
    bar.SetRange(1000, 100, 450);
    bar.SetRange(50, 100, 0);
    EXPECT_FALSE(bar.m_Visible);
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 180);
    EXPECT_DOUBLE_EQ(bar.m_ThumbLength, 40);
}

TEST(ScrollBarElementTest, UpdateRangeTurnsThePositionBackIntoAnOffset)
{
    struct Case {
        int track, total, visible;
        double thumbPos;
        int offset;
    };
    const Case cases[] = {
        {400, 1000, 100, 180, 450},  // the round trip of SetRange(1000, 100, 450)
        {400, 1000, 100, 0, 0},      // top
        {400, 1000, 100, 360, 900},  // bottom: the last page
        {400, 1000, 100, 999, 900},  // past the end: clamped first
        {400, 1000, 100, -30, 0},    // before the start
        {400, 1000, 100, 100, 250},  // 900 * 100/360 = 250
        {400, 1003, 100, 1, 2},      // 903 * 1/360.12 truncates to 2
        {15, 100, 10, 7, 0},         // a short track: offset 0, no division by nothing
        {10, 100, 10, 7, 0},
    };
    for (const Case& c : cases) {
        CScrollBarElement bar = Bar(c.track);
        bar.SetRange(c.total, c.visible, 0);
        bar.m_ThumbPos = c.thumbPos;
        int offset = -1;
        bar.UpdateRange(c.total, c.visible, offset);
        EXPECT_EQ(offset, c.offset) << c.track << " " << c.thumbPos;
        EXPECT_GE(bar.m_ThumbPos, 0);
        EXPECT_LE(bar.m_ThumbPos + bar.m_ThumbLength, c.track);
    }
}

TEST(ScrollBarElementTest, UpdateRangeLeavesTheOffsetAloneWhenTheContentFits)
{
    CScrollBarElement bar = Bar(400);
    bar.SetRange(1000, 100, 900);
    int offset = 77;
    bar.UpdateRange(90, 100, offset);
    EXPECT_EQ(offset, 77);
    EXPECT_FALSE(bar.m_Visible);
}

TEST(ScrollBarElementTest, DragMovesTheThumbWithinTheTrack)
{
    CScrollBarElement bar = Bar(400, 100, 50); // thumb 40 long at 180: y 230..270
    bar.SetRange(1000, 100, 450);

    EXPECT_FALSE(bar.DragTo(300)); // no drag begun: nothing moves
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 180);

    // Edges of the thumb and of the bar do not start a drag.
    for (CPoint p : {CPoint(100, 250), CPoint(120, 250), CPoint(110, 230), CPoint(110, 270), CPoint(110, 200)}) {
        bar.BeginDrag(p.x, p.y);
        EXPECT_FALSE(bar.m_Dragging) << p.x << "," << p.y;
    }
    bar.BeginDrag(101, 231);
    ASSERT_TRUE(bar.m_Dragging);
    EXPECT_EQ(bar.m_DragStartY, 231);
    EXPECT_EQ(bar.m_DragStartPos, 180);

    struct Step {
        int y;
        double pos;
    };
    const Step steps[] = {{251, 200}, {131, 80}, {0, 0}, {1000, 360}, {231, 180}};
    for (const Step& s : steps) {
        EXPECT_TRUE(bar.DragTo(s.y));
        EXPECT_DOUBLE_EQ(bar.m_ThumbPos, s.pos) << s.y;
    }

    bar.BeginDrag(101, 300); // ignored while dragging
    EXPECT_EQ(bar.m_DragStartY, 231);
    bar.EndDrag();
    EXPECT_FALSE(bar.DragTo(260));
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 180);
}

TEST(ScrollBarElementTest, DraggingToTheBottomShowsTheLastPage)
{
    CScrollBarElement bar = Bar(449);
    bar.SetRange(4490, 449, 0);
    bar.BeginDrag(bar.m_X + 10, bar.m_Y + 10);
    bar.DragTo(bar.m_Y + 5000);
    int offset = 0;
    bar.UpdateRange(4490, 449, offset);
    EXPECT_EQ(offset, 4490 - 449);
}

TEST(ScrollBarElementTest, WheelStepsTwentyTrackPixelsWhateverTheDelta)
{
    CScrollBarElement bar = Bar(400);
    bar.SetRange(1000, 100, 0);
    int offset = 0;
    bar.Wheel(-120, 1000, 100, offset); // towards the user: down
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 20);
    EXPECT_EQ(offset, 50);
    bar.Wheel(-1, 1000, 100, offset);
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 40);
    bar.Wheel(360, 1000, 100, offset); // away: up, one step only
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 20);
    for (int i = 0; i < 5; ++i)
        bar.Wheel(120, 1000, 100, offset);
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 0);
    EXPECT_EQ(offset, 0);
    for (int i = 0; i < 30; ++i)
        bar.Wheel(-120, 1000, 100, offset);
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 360);
    EXPECT_EQ(offset, 900);
}

TEST(ScrollBarElementTest, SetPositionClampsAndHasChangedReportsEachChangeOnce)
{
    CScrollBarElement bar = Bar(400);
    EXPECT_TRUE(bar.HasChanged()); // the first call after Init
    EXPECT_FALSE(bar.HasChanged());
    bar.SetRange(1000, 100, 0);
    EXPECT_TRUE(bar.HasChanged()); // shown, with a thumb
    EXPECT_FALSE(bar.HasChanged());
    bar.SetPosition(500);
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 360);
    EXPECT_TRUE(bar.HasChanged());
    bar.SetPosition(-4);
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 0);
    EXPECT_TRUE(bar.HasChanged());
    bar.SetPosition(0);
    EXPECT_FALSE(bar.HasChanged());
    bar.Init();
    EXPECT_TRUE(bar.HasChanged());
}

class ScrollBarPaintTest : public ::testing::Test {
protected:
    void SetUp() override { CWndDriver::EnsureApp(); }
    static constexpr COLORREF BACK = 0x00FF00;
};

TEST_F(ScrollBarPaintTest, OnlyTheKnownStylesDraw)
{
    for (int style : {0, 2, 5}) {
        CTestCanvas canvas(60, 200, BACK);
        CScrollBarElement bar = Bar(150, 10, 10);
        bar.m_Style = style;
        bar.SetRange(300, 100, 0);
        bar.Paint(&canvas.dc);
        for (int y = 0; y < 200; y += 7)
            for (int x = 0; x < 60; x += 3)
                ASSERT_EQ(canvas.Pixel(x, y), BACK) << style;
    }
}

TEST_F(ScrollBarPaintTest, PlainLookDrawsTrackThumbAndEdges)
{
    CTestCanvas canvas(60, 200, BACK);
    CScrollBarElement bar = Bar(150, 10, 10); // thumb 50 long at 50
    bar.m_Style = CScrollBarElement::STYLE_PLAIN;
    bar.SetRange(300, 100, 100);
    bar.Paint(&canvas.dc);
    const int top = 10 + 1 + 50, bottom = 10 + 1 + 50 + 50 - 3; // 61, 108
    EXPECT_EQ(canvas.Pixel(10, 10), 0xC08C9Cu);     // track corner
    EXPECT_EQ(canvas.Pixel(30, 159), 0xC08C9Cu);    // track is width + 1 wide
    EXPECT_EQ(canvas.Pixel(31, 100), BACK);
    EXPECT_EQ(canvas.Pixel(10, 160), BACK);
    EXPECT_EQ(canvas.Pixel(15, 80), 0xE2C8D0u);     // thumb body
    EXPECT_EQ(canvas.Pixel(12, 80), 0xFFFFFFu);     // light left edge
    EXPECT_EQ(canvas.Pixel(20, top), 0xFFFFFFu);    // light top edge
    EXPECT_EQ(canvas.Pixel(29, 80), 0x775B64u);     // dark right edge
    EXPECT_EQ(canvas.Pixel(20, bottom), 0x775B64u); // dark bottom edge
    EXPECT_EQ(canvas.Pixel(20, bottom + 1), 0xC08C9Cu);
}

TEST_F(ScrollBarPaintTest, BitmapLookTakesTheTrackColumnAndMasksTheThumb)
{
    CBitmapPixels track(555);
    ASSERT_TRUE(track.Loaded());
    for (bool alt : {false, true}) {
        CTestCanvas canvas(60, 300, BACK);
        CScrollBarElement bar = Bar(250, 10, 20);
        bar.m_Style = alt ? CScrollBarElement::STYLE_BITMAP_ALT : CScrollBarElement::STYLE_BITMAP;
        bar.m_AltTrack = alt;
        bar.SetRange(1000, 200, 0); // thumb 50 long at the top
        bar.Paint(&canvas.dc);
        const int column = alt ? 20 : 0;
        // Below the thumb the track shows as it is in its column.
        for (int y : {80, 150, 249})
            for (int x : {0, 5, 19})
                EXPECT_EQ(canvas.Pixel(10 + x, 20 + y), track.Pixel(column + x, y)) << alt << " " << x << "," << y;
        EXPECT_EQ(canvas.Pixel(30, 100), BACK); // 20 wide
        EXPECT_EQ(canvas.Pixel(15, 20 + 250), BACK);
    }

    // The thumb: mask then image over the track, its end from the last rows.
    CBitmapPixels mask(556), image(557);
    CTestCanvas canvas(60, 300, BACK);
    CScrollBarElement bar = Bar(250, 10, 20);
    bar.m_Style = CScrollBarElement::STYLE_BITMAP;
    bar.SetRange(1000, 200, 0);
    bar.Paint(&canvas.dc);
    auto expected = [&](int x, int y, int sx, int sy) {
        COLORREF under = track.Pixel(x - 10, y - 20);
        return (under & mask.Pixel(sx, sy)) | image.Pixel(sx, sy);
    };
    const int t = 21; // trunc(m_Y + pos + 1)
    for (int sx : {0, 8, 16}) {
        EXPECT_EQ(canvas.Pixel(12 + sx, t + 10), expected(12 + sx, t + 10, sx, 10)) << sx;
        EXPECT_EQ(canvas.Pixel(12 + sx, t + 46), expected(12 + sx, t + 46, sx, 454 + 1)) << sx;
        EXPECT_EQ(canvas.Pixel(12 + sx, t + 49), expected(12 + sx, t + 49, sx, 458)) << sx;
    }
    // Below the five end rows nothing of the thumb is drawn.
    EXPECT_EQ(canvas.Pixel(20, t + 50), track.Pixel(10, t + 50 - 20));
}

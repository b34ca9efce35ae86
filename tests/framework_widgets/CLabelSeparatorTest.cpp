// Labels and separators: where the rule's length goes, what the rules and
// the label text draw.

#include "CCanvas.h"

#include "framework/CLabel.h"
#include "framework/CSeparator.h"

#include <gtest/gtest.h>

namespace {

TEST(Separator, LengthGoesToTheRuleOfItsOrientation)
{
    struct Case {
        const char* orientation;
        int wantHorizontal, wantVertical;
    };
    // The length goes to the side of the given orientation, and the other side is 1.
    const Case cases[] = {
        {"HORIZONTAL", 120, 1},
        {"horizontal", 1, 120}, // anything but the exact word is vertical
        {"VERTICAL", 1, 120},
        {"", 1, 120},
    };
    for (const Case& c : cases) {
        CSeparatorList list;
        list.Add(c.orientation, 3, 4, 120);
        // Add appends exactly one separator.
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list[0].m_HorizontalLength, c.wantHorizontal) << c.orientation;
        EXPECT_EQ(list[0].m_VerticalLength, c.wantVertical) << c.orientation;
        EXPECT_EQ(list[0].m_X, 3);
        EXPECT_EQ(list[0].m_Y, 4);
    }
}

TEST(Separator, RulesCopyTheirBitmapAtTheirLength)
{
    CCanvas canvas(140, 140);
    CSeparatorList list;
    list.Add("HORIZONTAL", 5, 5, 100);
    list.Add("Vertical", 20, 20, 90);
    for (CSeparator& s : list)
        s.Paint(canvas.DC());
    // Each rule is compared with the second row or column of its bitmap, drawn from the start of
    // the rule.
    CBitmapPixels horizontal(838);
    CBitmapPixels vertical(837);
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(canvas.Pixel(5 + x, 6), horizontal.Pixel(x, 1)) << x;
    for (int y = 0; y < 90; ++y)
        ASSERT_EQ(canvas.Pixel(21, 20 + y), vertical.Pixel(1, y)) << y;
    // Each rule is two pixels thick and exactly its length long: 2 * 100 + 2 * 90 pixels change.
    EXPECT_EQ(canvas.Painted(CRect(0, 0, 140, 140)), 100 * 2 + 2 * 90);
}

TEST(Label, DrawsBlackTextWithoutBackgroundAndClipsAt700Pixels)
{
    CCanvas canvas(800, 60);
    CLabel label;
    label.m_X = 10;
    label.m_Y = 10;
    label.m_Format = DT_SINGLELINE;
    label.m_Text = CString('W', 200);
    label.Paint(canvas.DC());
    int black = 0;
    for (int x = 10; x < 710; ++x)
        for (int y = 10; y < 30; ++y)
            black += canvas.Pixel(x, y) == 0;
    EXPECT_GT(black, 0);
    // Text reaches into the 10 pixels before x = 710 but not past it, so drawing stops 700 pixels
    // right of the label's x.
    EXPECT_GT(canvas.Painted(CRect(700, 10, 710, 30)), 0);
    EXPECT_EQ(canvas.Painted(CRect(710, 0, 800, 60)), 0);
    // The label paints no background, so fewer pixels change than the strip holds.
    EXPECT_LT(canvas.Painted(CRect(10, 10, 710, 30)), 700 * 20); // the canvas shows between letters
}

TEST(Label, WhiteTextLeavesTheDCAsItWas)
{
    CCanvas canvas(200, 40);
    CDC* dc = canvas.DC();
    // A text colour set before painting must still be set after white text has been drawn.
    dc->SetTextColor(0x0000FF);
    CLabel label;
    label.m_WhiteText = true;
    label.m_Text = "Reminders";
    label.Paint(dc);
    int white = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 20; ++y)
            white += canvas.Pixel(x, y) == 0xFFFFFF;
    EXPECT_GT(white, 0);
    EXPECT_EQ(dc->GetTextColor(), 0x0000FFu);
}

} // namespace

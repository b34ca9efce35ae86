// Check boxes: clicks, keys, lookup by key and the drawn box.

#include "CCanvas.h"

#include "framework/CCheckBox.h"
#include "platform/ui/WinUser.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckBox, ClickTogglesFocusesAndReportsOnlyATick)
{
    // Each case gives the tick and the tick report before a click, and what both should be after
    // it.
    struct Case {
        bool checked, justChecked;
        bool wantChecked, wantJustChecked;
    };
    const Case cases[] = {
        {false, false, true, true}, // ticking reports it
        {true, false, false, false}, // unticking leaves the report as it was
        {true, true, false, true},
    };
    // A fresh box per case, so no state carries over from an earlier case.
    for (const Case& c : cases) {
        CCheckBox box;
        box.m_Checked = c.checked;
        box.m_JustChecked = c.justChecked;
        box.OnClick();
        EXPECT_EQ(box.m_Checked, c.wantChecked);
        EXPECT_EQ(box.m_JustChecked, c.wantJustChecked);
        // A click always takes the focus, whatever the tick was.
        EXPECT_TRUE(box.m_Focused);
    }
}

TEST(CheckBox, KeysTickUntickOrToggle)
{
    struct Case {
        UINT key;
        bool fromUnticked, fromTicked;
    };
    // C, X and Y tick the box, N, Delete and Backspace untick it, space flips it, and period, A
    // and Enter change nothing, so each key is tried from both starting states.
    const Case cases[] = {
        {VK_SPACE, true, false}, {'C', true, true},        {'X', true, true},
        {'Y', true, true},       {'N', false, false},      {VK_DELETE, false, false},
        {VK_BACK, false, false}, {VK_OEM_PERIOD, false, true}, {'A', false, true},
        {VK_RETURN, false, true},
    };
    for (const Case& c : cases) {
        for (bool start : {false, true}) {
            CCheckBox box;
            box.m_Checked = start;
            box.OnChar(c.key);
            EXPECT_EQ(box.m_Checked, start ? c.fromTicked : c.fromUnticked) << "key " << c.key << " from " << start;
            // Keys never report a tick or move the focus.
            EXPECT_FALSE(box.m_JustChecked);
            EXPECT_FALSE(box.m_Focused);
        }
    }
}

TEST(CheckBox, FindsTheFirstBoxWithExactlyTheKey)
{
    CCheckBoxList list;
    list.Add().m_Key = "Reminders";
    list.Add().m_Key = "Birthdays";
    list.Add().m_Key = "Birthdays";
    // Lookup is exact and case sensitive, and with two boxes under the same key it returns the
    // first.
    EXPECT_EQ(list.FindCheckBox("Birthdays"), &list[1]);
    EXPECT_EQ(list.FindCheckBox("birthdays"), nullptr);
    EXPECT_EQ(list.FindCheckBox("Birthday"), nullptr);
}

TEST(CheckBox, FocusedTickedBoxDrawsBothFramesAndTheTickInsideItself)
{
    // A 40 by 40 canvas in the canvas colour, so every pixel the box paints can be told apart from
    // it.
    CCanvas canvas(40, 40);
    CCheckBox box;
    box.m_X = 10;
    box.m_Y = 10;
    box.m_Width = 15;
    box.m_Height = 15;
    box.m_Focused = true;
    box.m_Checked = true;
    box.Paint(canvas.DC());

    constexpr COLORREF BORDER = 0xC0A186;
    constexpr COLORREF FILL = 0xFFF8EF;
    EXPECT_EQ(canvas.Pixel(10, 10), BORDER);
    EXPECT_EQ(canvas.Pixel(24, 24), BORDER);
    EXPECT_EQ(canvas.Pixel(11, 11), FILL);
    EXPECT_EQ(canvas.Pixel(12, 12), BORDER); // inner frame from (2, 2) of the box
    EXPECT_EQ(canvas.Pixel(22, 13), BORDER); // ... to (13, 13)
    // Bitmap 494 is compared pixel for pixel with the 10 by 11 area starting at (13, 14), 3 and 4
    // pixels in from the box's corner.
    CBitmapPixels tick(494);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(canvas.Pixel(13 + x, 14 + y), tick.Pixel(x, y)) << x << "," << y;
    // Nothing is painted outside the 15 by 15 box: exactly 225 pixels differ from the canvas.
    EXPECT_EQ(canvas.Painted(CRect(0, 0, 40, 40)), 15 * 15);
}

TEST(CheckBox, UnfocusedUntickedBoxIsAFilledSquare)
{
    CCanvas canvas(30, 30);
    CCheckBox box;
    box.m_X = 5;
    box.m_Y = 5;
    box.m_Width = 15;
    box.m_Height = 15;
    box.Paint(canvas.DC());
    // Without focus or tick only the outer border and the fill show, and the fill covers every
    // pixel from (6, 6) to (18, 18), so no inner frame is drawn.
    EXPECT_EQ(canvas.Pixel(5, 5), 0xC0A186u);
    for (int y = 6; y < 19; ++y)
        for (int x = 6; x < 19; ++x)
            ASSERT_EQ(canvas.Pixel(x, y), 0xFFF8EFu) << x << "," << y;
}

} // namespace

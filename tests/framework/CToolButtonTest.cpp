// Tool buttons: placement on adding, lookup, hit test and the hover rules.

#include "framework/CToolButtonBar.h"

#include <gtest/gtest.h>

namespace {

CToolButton& AddPlain(CToolButtonBar& bar, const char* key, int x, int y = 4)
{
    bar.AddButton(key, 1, 2, 3, x, y, 18, 19, 0xFFC8C8, CString("tip of ") + key, nullptr, 0);
    return bar[bar.m_Count - 1];
}

} // namespace

TEST(ToolButtonBarTest, ToolBarButtonsMoveRightButCaptionButtonsStay)
{
    CToolButtonBar bar;
    CToolButton& tool = AddPlain(bar, "AddGuest", 100, 30);
    EXPECT_EQ(tool.m_X, 142);
    EXPECT_EQ(tool.m_Y, 30);
    EXPECT_EQ(tool.m_Tip.m_X, 122);
    EXPECT_EQ(tool.m_Tip.m_Y, 60);
    EXPECT_TRUE(tool.m_Opaque);
    EXPECT_TRUE(tool.m_Visible);
    for (const char* key : {"CloseWindow", "MinimizeWindow", "Back", "Forward"})
        EXPECT_EQ(AddPlain(bar, key, 755).m_X, 755) << key;
    EXPECT_EQ(AddPlain(bar, "UpTo", 6).m_X, 48);

    bar.AddButton("Masked", 426, 427, 426, 424, 425, 426, 10, 4, 19, 19, 0xFFC8C8, "Close Window", nullptr, 0);
    CToolButton& masked = bar[bar.m_Count - 1];
    EXPECT_FALSE(masked.m_Opaque);
    EXPECT_EQ(masked.m_HoverMask, 425);
    EXPECT_EQ(masked.m_Tip.m_Text, "Close Window");
}

TEST(ToolButtonBarTest, FindButtonMatchesTheWholeKeyWithCase)
{
    CToolButtonBar bar;
    AddPlain(bar, "Back", 6);
    CToolButton& second = AddPlain(bar, "Back", 50);
    EXPECT_EQ(bar.FindButton("Back")->m_X, 6); // the first of equal keys
    EXPECT_NE(bar.FindButton("Back"), &second);
    EXPECT_EQ(bar.FindButton("back"), nullptr);
    EXPECT_EQ(bar.FindButton("Bac"), nullptr);
}

TEST(ToolButtonBarTest, AFullBarTakesNoMoreButtons)
{
    CToolButtonBar bar;
    for (int i = 0; i < TOOL_BUTTON_CAPACITY + 2; ++i)
        bar.AddButton(CString::Formatted("B%d", i), 1, 2, 3, i, 0, 5, 5, 0, "", nullptr, 0);
    EXPECT_EQ(bar.m_Count, TOOL_BUTTON_CAPACITY);
    EXPECT_EQ(bar.FindButton("B30"), nullptr);
}

TEST(ToolButtonTest, HitTestIncludesEdgesAndSkipsDisabledButtons)
{
    CToolButtonBar bar;
    CToolButton& b = AddPlain(bar, "Back", 6); // 6..24 by 4..23
    EXPECT_TRUE(b.HitTest(6, 4));
    EXPECT_TRUE(b.HitTest(24, 23));
    EXPECT_FALSE(b.HitTest(25, 23));
    EXPECT_FALSE(b.HitTest(24, 24));
    b.Hide();
    EXPECT_TRUE(b.HitTest(10, 10)); // visibility is not its concern
    b.SetDisabled(true);
    EXPECT_FALSE(b.HitTest(10, 10));
}

TEST(ToolButtonTest, HoverFollowsThePointerOnEnabledVisibleButtons)
{
    CToolButtonBar bar;
    CToolButton& b = AddPlain(bar, "Back", 6);

    b.UpdateHover(24, 23); // right-bottom corner counts
    EXPECT_TRUE(b.m_Hover);
    EXPECT_TRUE(b.m_Tip.m_Shown);
    EXPECT_TRUE(b.m_RepaintRequest);

    b.m_RepaintRequest = false;
    b.UpdateHover(100, 100);
    EXPECT_FALSE(b.m_Hover);
    EXPECT_FALSE(b.m_Tip.m_Shown);
    EXPECT_TRUE(b.m_RepaintRequest); // asked on every call

    // Disabled under the pointer: the tip shows, the hover image does not.
    b.SetDisabled(true);
    b.UpdateHover(10, 10);
    EXPECT_FALSE(b.m_Hover);
    EXPECT_TRUE(b.m_Tip.m_Shown);
    // Enabled again while the pointer rests: normal until the next move.
    b.SetDisabled(false);
    EXPECT_FALSE(b.m_Hover);
    b.UpdateHover(10, 10);
    EXPECT_TRUE(b.m_Hover);

    // Disabling clears the hover; a hidden button loses hover and tip.
    b.SetDisabled(true);
    EXPECT_FALSE(b.m_Hover);
    b.SetDisabled(false);
    b.UpdateHover(10, 10);
    b.Hide();
    b.UpdateHover(10, 10);
    EXPECT_FALSE(b.m_Hover);
    EXPECT_FALSE(b.m_Tip.m_Shown);
}

// One rule for every form: a button is pressed only while it is shown,
// enabled and under the pointer; greying it out takes its hover away.
TEST(ToolButtonBarTest, PressedMeansShownEnabledAndHovered)
{
    CToolButtonBar bar;
    CToolButton& edit = AddPlain(bar, "Edit", 100);
    edit.UpdateHover(edit.m_X + 2, edit.m_Y + 2);
    struct {
        bool visible, disabled, hover;
        bool enabled, hovered;
    } const cases[] = {
        {true, false, true, true, true},   {true, false, false, true, false}, {true, true, true, false, false},
        {false, false, true, false, false}, {false, true, false, false, false},
    };
    for (const auto& c : cases) {
        edit.m_Visible = c.visible;
        edit.m_Disabled = c.disabled;
        edit.m_Hover = c.hover;
        EXPECT_EQ(bar.IsVisible("Edit"), c.visible);
        EXPECT_EQ(bar.IsEnabled("Edit"), c.enabled) << c.visible << c.disabled << c.hover;
        EXPECT_EQ(bar.IsHovered("Edit"), c.hovered) << c.visible << c.disabled << c.hover;
    }
    for (const char* absent : {"Delete", ""})
        EXPECT_FALSE(bar.IsVisible(absent) || bar.IsEnabled(absent) || bar.IsHovered(absent));

    edit.m_Visible = true;
    edit.m_Disabled = false;
    edit.m_Hover = true;
    bar.SetButtonDisabled("Edit", true);
    EXPECT_TRUE(edit.m_Disabled);
    EXPECT_FALSE(edit.m_Hover);
    AddPlain(bar, "Delete", 140);
    bar.SetButtonsDisabled({"Edit", "Delete", "Missing"}, false);
    EXPECT_TRUE(bar.IsEnabled("Edit") && bar.IsEnabled("Delete"));
}

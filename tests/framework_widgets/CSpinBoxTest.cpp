// Spin boxes: stepping within the bounds by the arrow under the pointer,
// and the field's width following the digits of the maximum.

#include "CCanvas.h"

#include "framework/CSpinBox.h"
#include "textbox/MousePosition.h"

#include <gtest/gtest.h>

namespace {

// Where the pointer is when the click arrives.
enum class EWhere { Up, Down, Elsewhere };

// A painted box (the arrows are placed by the paint) clicked with the
// pointer last seen over one of its parts.
int ClickAt(CSpinBox& box, EWhere where)
{
    CCanvas canvas(200, 60);
    box.Paint(canvas.DC());
    // The arrow rectangles are placed by the paint, which is why the box is painted before the
    // click.
    const CRect& r = where == EWhere::Up ? box.m_UpRect : box.m_DownRect;
    g_MouseX = (r.left + r.right) / 2;
    g_MouseY = (r.top + r.bottom) / 2;
    // Elsewhere uses a point 2 pixels inside the box's corner, away from both arrows.
    if (where == EWhere::Elsewhere) {
        g_MouseX = box.m_X + 2;
        g_MouseY = box.m_Y + 2;
    }
    // OnClick reads the pointer from g_MouseX and g_MouseY rather than from arguments.
    box.OnClick();
    return box.m_Value;
}

TEST(SpinBox, ArrowsStepWithinTheBounds)
{
    struct Case {
        int minimum, maximum, value;
        EWhere where;
        int want;
    };
    // Up at the maximum and Down at the minimum leave the value as it is, a 0..0 box cannot step
    // at all, and a click off the arrows changes nothing.
    const Case cases[] = {
        {1, 20, 20, EWhere::Up, 20},  {1, 20, 20, EWhere::Down, 19},     {1, 20, 1, EWhere::Down, 1},
        {1, 20, 1, EWhere::Up, 2},    {1, 6, 3, EWhere::Elsewhere, 3},   {0, 0, 0, EWhere::Up, 0},
    };
    for (const Case& c : cases) {
        CSpinBox box;
        box.m_X = 10;
        box.m_Y = 10;
        box.m_Width = 40;
        box.m_Height = 23;
        box.m_Minimum = c.minimum;
        box.m_Maximum = c.maximum;
        box.m_Value = c.value;
        EXPECT_EQ(ClickAt(box, c.where), c.want) << c.minimum << ".." << c.maximum << " at " << c.value;
        // Every click focuses the box, whether it stepped or not.
        EXPECT_TRUE(box.m_Focused);
    }
}

TEST(SpinBox, ClickBeforeTheFirstPaintOnlyFocuses)
{
    CSpinBox box;
    box.m_Maximum = 6;
    box.m_Value = 3;
    // Before any paint the arrows have no place, so a click at (0, 0) only focuses the box.
    g_MouseX = 0;
    g_MouseY = 0;
    box.OnClick();
    EXPECT_EQ(box.m_Value, 3);
    EXPECT_TRUE(box.m_Focused);
}

TEST(SpinBox, WidthProbeFollowsTheDigitsOfTheMaximum)
{
    // The probe has one 8 per digit of the maximum for maxima from 1 to 99999. Six or more digits,
    // zero and negative maxima fall back to a single 8.
    const std::pair<int, const char*> cases[] = {
        {5, "8"},     {9, "8"},      {10, "88"},      {99, "88"},   {100, "888"}, {9999, "8888"},
        {10000, "88888"}, {99999, "88888"}, {100000, "8"}, {0, "8"},  {-50, "8"},
    };
    for (const auto& [maximum, probe] : cases)
        EXPECT_EQ(CSpinBox::WidthProbe(maximum), CString(probe)) << maximum;
}

// The field's right edge in pixels from the box's left.
int DrawnWidth(int maximum)
{
    CCanvas canvas(300, 40);
    CSpinBox box;
    box.m_X = 0;
    box.m_Y = 5;
    box.m_Maximum = maximum;
    box.m_Value = 1;
    box.Paint(canvas.DC());
    int right = 0;
    // The right edge is the last changed pixel in row 5, the box's top line.
    for (int x = 0; x < 300; ++x)
        if (canvas.Pixel(x, 5) != CANVAS_COLOUR)
            right = x + 1;
    return right;
}

TEST(SpinBox, FieldIsAsWideAsTheProbePlusTheArrows)
{
    CCanvas canvas(10, 10);
    CDC* dc = canvas.DC();
    dc->SelectObject(&g_FontTahoma85);
    auto probeWidth = [&](const char* probe) {
        CRect r(0, 0, 500, 500);
        dc->DrawText(probe, &r, DT_CALCRECT);
        return r.Width();
    };
    // The field is the probe's width in g_FontTahoma85 plus 8 and 16 more pixels, so a six-digit
    // maximum draws as narrow as a one-digit one.
    EXPECT_EQ(DrawnWidth(5), probeWidth("8") + 8 + 16);
    EXPECT_EQ(DrawnWidth(50), probeWidth("88") + 8 + 16);
    EXPECT_EQ(DrawnWidth(100000), DrawnWidth(5));
    EXPECT_GT(DrawnWidth(50), DrawnWidth(5));
}

TEST(SpinBox, FindSpinBoxTakesTheKeyWholeAndHandsOutALooseBoxForAMissingOne)
{
    CSpinBoxList list;
    list.Add().m_Key = "Width";
    list.Add().m_Key = "Height";
    list[1].m_Value = 4;
    EXPECT_EQ(list.FindSpinBox("Height"), &list[1]);
    // A missing key, whether it differs in case, is a prefix or is empty, gives a new box with
    // value 0 that is not in the list. Writing to that box leaves the list's count and values
    // unchanged.
    for (const char* missing : {"height", "Heigh", ""}) {
        CSpinBox* loose = list.FindSpinBox(missing);
        ASSERT_NE(loose, nullptr) << missing;
        EXPECT_EQ(loose->m_Value, 0) << missing;
        loose->m_Value = 6; // changes nothing on the form
    }
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[1].m_Value, 4);
    EXPECT_EQ(list.FindSpinBox("height")->m_Value, 0) << "each miss gets a fresh box";
}

} // namespace

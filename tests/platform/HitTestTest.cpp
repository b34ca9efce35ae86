// The forms' hit test takes all four edges; a window's area leaves out its
// right and bottom edges.

#include "platform/types/WinTypes.h"

#include <gtest/gtest.h>

TEST(HitTest, FormsTakeEveryEdgeWindowsLeaveOutRightAndBottom)
{
    const CRect r(10, 20, 30, 40);
    struct Case {
        int x, y;
        bool form;   // HitTestRect and PointInRect
        bool window; // CRect::PtInRect
    };
    const Case cases[] = {
        {10, 20, true, true},   // top left corner
        {20, 30, true, true},   // inside
        {30, 40, true, false},  // bottom right corner
        {30, 25, true, false},  // right edge
        {15, 40, true, false},  // bottom edge
        {31, 30, false, false}, // one past the right edge
        {9, 30, false, false},  // one before the left edge
        {20, 19, false, false}, // above
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitTestRect(c.x, c.y, r), c.form) << c.x << "," << c.y;
        EXPECT_EQ(PointInRect(c.x, c.y, r.left, r.top, r.Width(), r.Height()), c.form) << c.x << "," << c.y;
        EXPECT_EQ(r.PtInRect(CPoint(c.x, c.y)), c.window) << c.x << "," << c.y;
    }
}

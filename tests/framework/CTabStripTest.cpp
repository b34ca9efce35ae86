// The section tab strip: a press on a tab asks for the screen its showing
// screen named, never for the screen already showing.

#include "framework/CNavigationState.h"
#include "framework/CTabStrip.h"

#include <gtest/gtest.h>

TEST(TabStripTest, APressAsksForTheScreenOfAnotherTab)
{
    const CTabStripTab tabs[] = {{"First", "FIRSTSCREEN"}, {"Second", "SECONDSCREEN"}};
    struct {
        int current, x, y;
        const char* requested;
    } const cases[] = {
        {0, 200, 85, "SECONDSCREEN"}, {0, 139, 76, "SECONDSCREEN"}, {0, 291, 94, "SECONDSCREEN"},
        {1, 20, 76, "FIRSTSCREEN"},   {1, 138, 94, "FIRSTSCREEN"},
        {0, 60, 85, ""},  // its own tab
        {1, 200, 85, ""},
        {0, 200, 75, ""}, {0, 292, 85, ""}, {1, 60, 95, ""}, // outside the strip
    };
    for (const auto& c : cases) {
        g_RequestedScreen.Empty();
        CTabStrip strip(tabs, c.current);
        EXPECT_EQ(strip.Press(CPoint(c.x, c.y), "SHOWING"), *c.requested != '\0') << c.x << "," << c.y;
        EXPECT_EQ(g_RequestedScreen, CString(c.requested)) << c.x << "," << c.y;
    }
}

// The check list on an installed plan: loading under the filters, the days
// left, the plan length, the paint and its geometry, the drag strip and the
// filter square, and the list state kept across a reload.

#include "CCheckListFixture.h"

#include "framework/CListScroll.h"
#include "platform/gdi/CDC.h"

#include <cstdlib>
#include <ctime>

namespace {

// The fixture adds nothing to CCheckListFixture.
class CheckListTest : public CCheckListFixture {};

// Collects item names in list order, for comparing whole orderings.
std::vector<CString> Names(const frmCheckList& screen)
{
    std::vector<CString> names;
    for (const CCheckListItem& item : screen.m_Items)
        names.push_back(item.m_ItemName);
    return names;
}

} // namespace

TEST_F(CheckListTest, EachFilterListsItsTasksInDueOrderWithTiesById)
{
    FixedClock clock(FixedClock::Utc(1, 3, 2024));
    AddTask("later open", 10, 5, 2024, 0);
    AddTask("first done", 1, 4, 2024, 1);
    AddTask("tie one", 20, 4, 2024, 0);
    AddTask("tie two", 20, 4, 2024, 1);
    AddTask("odd status", 1, 6, 2024, 2);
    frmCheckList& screen = Open();

    using Names_ = std::vector<CString>;
    // "tie one" and "tie two" share a due date of 20 April, and their insertion order (by ID)
    // decides between them.
    EXPECT_EQ(Names(screen), (Names_{"first done", "tie one", "tie two", "later open", "odd status"}));
    EXPECT_TRUE(screen.m_Items[4].m_Completed) << "any status but 0 counts as completed";
    // The statuses 1, 1 and 2 count as complete: 3 of 5 is 60%.
    EXPECT_EQ(screen.CountsText(), "5 items, 3 complete (60%)");

    // A new filter takes effect only on the next LoadItems.
    screen.m_Filter = 1;
    screen.LoadItems();
    // Filter 1 lists status 1 only, so "odd status" stays out although it counts as complete.
    EXPECT_EQ(Names(screen), (Names_{"first done", "tie two"}));
    EXPECT_EQ(screen.CountsText(), "2 items, 2 complete (100%)");
    screen.m_Filter = 2;
    screen.LoadItems();
    // Filter 2 lists only the open tasks, those with status 0.
    EXPECT_EQ(Names(screen), (Names_{"tie one", "later open"}));
}

TEST_F(CheckListTest, DaysLeftCountFromTodaysUtcDate)
{
    // 23:30 UTC on 14 May is already 15 May east of UTC.
    const char* oldZone = std::getenv("TZ");
    // Tokyo's local date is already 15 May at this instant, so the expected counts show that the
    // UTC date is the one used.
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    FixedClock clock(FixedClock::Utc(14, 5, 2007) + 23 * 3600 + 1800);
    AddTask("yesterday", 13, 5, 2007);
    AddTask("today", 14, 5, 2007);
    AddTask("tomorrow", 15, 5, 2007);
    AddTask("31 April next year", 31, 4, 2008);
    frmCheckList& screen = Open();
    // The zone is put back before any assertion, because a failed ASSERT returns early and would
    // otherwise leave Tokyo set for later tests.
    if (oldZone)
        setenv("TZ", oldZone, 1);
    else
        unsetenv("TZ");
    tzset();

    ASSERT_EQ(screen.ItemCount(), 4);
    // A task already overdue gives 0, not a negative count.
    EXPECT_EQ(screen.m_Items[0].m_DaysLeft, 0);
    EXPECT_EQ(screen.m_Items[1].m_DaysLeft, 0);
    EXPECT_EQ(screen.m_Items[2].m_DaysLeft, 1);
    // The tip keeps "days" for a single day.
    EXPECT_EQ(screen.m_Items[2].m_DaysLeftTip.m_Text, "1 days left to complete this task");
    // From 14 May 2007 to 14 May 2008 is 366 days, taking in 29 February 2008; 13 fewer to 1 May
    // gives 353.
    EXPECT_EQ(screen.m_Items[3].m_DaysLeft, 353) << "counted to 1 May 2008";
}

// The 9999 triples mark an unset date. A wedding on or before the start gives 0, never a negative
// count.
TEST_F(CheckListTest, PlanRunsFromItsStartToTheWeddingElseTheProvisionalDate)
{
    FixedClock clock(FixedClock::Utc(10, 3, 2024));
    struct Case {
        int start[3];
        int wedding[3];
        int provisional[3];
        int planDays;
        const char* what;
    } cases[] = {
        {{1, 6, 2024}, {1, 6, 2025}, {9999, 9999, 9999}, 365, "to the wedding"},
        {{1, 6, 2024}, {9999, 9999, 9999}, {1, 7, 2024}, 30, "to the provisional date"},
        {{1, 6, 2024}, {9999, 9999, 9999}, {9999, 9999, 9999}, 0, "neither date"},
        {{1, 6, 2024}, {1, 6, 2024}, {9999, 9999, 9999}, 0, "the wedding on the start"},
        {{1, 6, 2024}, {1, 5, 2024}, {9999, 9999, 9999}, 0, "the wedding before the start"},
        {{1, 4, 2024}, {31, 4, 2024}, {9999, 9999, 9999}, 30, "31 April counts as 1 May"},
        {{9999, 9999, 9999}, {10, 4, 2024}, {9999, 9999, 9999}, 31, "an unset start is today"},
    };
    for (const Case& c : cases) {
        SetDate("WeddingPlanStartDate", c.start[0], c.start[1], c.start[2]);
        SetDate("WeddingDate", c.wedding[0], c.wedding[1], c.wedding[2]);
        SetDate("ProvisionalWeddingDate", c.provisional[0], c.provisional[1], c.provisional[2]);
        frmCheckList& screen = Open();
        EXPECT_EQ(screen.m_PlanDays, c.planDays) << c.what;
        // Closing between cases makes each Open read the three dates again.
        Close();
    }
    // The last case left the start unset, and opening the screen did not write today's date in its
    // place.
    EXPECT_EQ(Setting("WeddingPlanStartDate"), "9999") << "today's start is not stored";
}

TEST_F(CheckListTest, TimelineBarShowsTheTimeLeft)
{
    // The full bar is 293 pixels. 200 of 400 gives 146.5, cut down to 146. Days left at or past
    // the plan length fill the bar, as does any time left when the plan length is 0. One day of
    // 400 gives 3, though 293 / 400 is only 0.73.
    struct Case {
        int daysLeft;
        int planDays;
        int length;
    } cases[] = {
        {200, 400, 146}, {1, 400, 3}, {0, 400, 0}, {400, 400, 293}, {900, 400, 293}, {5, 0, 293}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmCheckList::TimelineLength(c.daysLeft, c.planDays), c.length)
            << c.daysLeft << " of " << c.planDays;
    // The day is unpadded after a leading space. Month 13 has no name, which leaves two spaces.
    EXPECT_EQ(frmCheckList::DueDateText(5, 5, 2008), " 5 May 2008");
    EXPECT_EQ(frmCheckList::DueDateText(5, 13, 2008), " 5  2008");
}

TEST_F(CheckListTest, PaintedRowsTakeTheirHeightFromTheFontAndTheBarFromTheDaysLeft)
{
    FixedClock clock(FixedClock::Utc(1, 1, 2024));
    SetDate("WeddingPlanStartDate", 1, 1, 2024);
    SetDate("WeddingDate", 5, 2, 2025); // 401 days
    // 1 January to 20 July 2024 is 31+29+31+30+31+30+19 = 201 days, and 201 * 293 / 401 = 146.87.
    AddTask("Short", 20, 7, 2024);      // 201 days left: 146 pixels of 293
    AddTask("A name long enough to wrap onto a second line of the name panel of its row, as long names do", 21, 7,
            2024);
    AddTask("Done", 22, 7, 2024, 1);
    frmCheckList& screen = Open();
    CWndImage image = m_Driver.Grab();
    ASSERT_EQ(screen.ItemCount(), 3);
    EXPECT_EQ(screen.CountsText(), "3 items, 1 complete (33%)");

    // One line of the name font, measured at the name panel's width of 437, gives the height N
    // that row spacing is built from.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(&g_FontArial9Bold);
    CRect line(0, 0, 437, 1000);
    dc.DrawText("Short", &line, DT_CALCRECT | DT_WORDBREAK);
    dc.SelectObject(old);
    const CCheckListItem& first = screen.m_Items[0];
    const CCheckListItem& second = screen.m_Items[1];
    EXPECT_EQ(first.m_PositionY, 78);
    EXPECT_EQ(second.m_PositionY - first.m_PositionY, line.Height() + 4 + 44) << "N + 42 and two between rows";
    // The long name wraps to two lines, so the second row's pitch exceeds the first's by exactly
    // N.
    EXPECT_EQ((screen.m_Items[2].m_PositionY - second.m_PositionY) - (second.m_PositionY - first.m_PositionY),
              line.Height())
        << "a second line of name adds one line";

    // The bar of the first row: filled up to x 182 + 146, empty after.
    ASSERT_EQ(first.m_DaysLeft, 201);
    // The row's top is m_PositionY + 1, and 14 below that runs through the middle of the bar.
    int y = first.m_PositionY + 1 + 7 + 7;
    // x 183 and x 327 match as filled pixels. x 328 is the first empty one and matches x 472,
    // further along the empty part.
    EXPECT_EQ(image.Pixel(182 + 145, y), image.Pixel(183, y));
    EXPECT_NE(image.Pixel(182 + 146, y), image.Pixel(182 + 145, y));
    EXPECT_EQ(image.Pixel(182 + 146, y), image.Pixel(182 + 290, y));
    // A completed task has no bar: the row box shows through.
    int doneY = screen.m_Items[2].m_PositionY + 1 + 7 + 7;
    // x 300 would lie in the bar and x 170 lies outside it, so matching pixels show that no bar is
    // drawn.
    EXPECT_EQ(image.Pixel(300, doneY), image.Pixel(170, doneY));
}

TEST_F(CheckListTest, ALongListShowsTheScrollBarAndMovesTheBoxesLeft)
{
    FixedClock clock(FixedClock::Utc(1, 1, 2024));
    // Twelve rows overflow the list, which runs from y 78 to y 536.
    for (int i = 1; i <= 12; ++i)
        AddTask("Task", i, 6, 2024);
    frmCheckList& screen = Open();
    m_Driver.Grab();
    EXPECT_TRUE(screen.m_ScrollBar.m_Visible);
    EXPECT_EQ(screen.ScrollAllowance(), 20);
    // The scroll range is the last row's bottom measured from the list top at 78.
    EXPECT_EQ(screen.m_ScrollTotal, screen.m_Items.back().m_BottomY - 78);

    screen.ScrollIntoView(11);
    // Scrolling row 11 into view brings its bottom exactly to the list bottom at 536.
    EXPECT_EQ(screen.m_ScrollOffset, screen.m_Items[11].m_BottomY - 536)
        << "the last row's bottom comes to the list bottom";
    m_Driver.Grab(); // positions come from the last paint
    screen.ScrollIntoView(0);
    // Row 0 lies at the very top of the content, so bringing it into view scrolls back to 0.
    EXPECT_EQ(screen.m_ScrollOffset, 0);
}

// Only rows that reach into the list are drawn: one cut by the top of the
// list or by its bottom shows its visible part as a whole row does.
TEST_F(CheckListTest, RowsCutByTheListEdgesShowTheirVisiblePart)
{
    FixedClock clock(FixedClock::Utc(1, 1, 2024));
    for (int i = 1; i <= 20; ++i)
        AddTask("Task", i, 6, 2024);
    frmCheckList& screen = Open();
    m_Driver.Grab();
    // All rows share one name, so every row has the same pitch.
    const int pitch = screen.m_Items[1].m_PositionY - screen.m_Items[0].m_PositionY;
    struct {
        size_t row;
        int rowTop;   // where the row's top comes to lie
        int y;        // a point of it inside the list
        size_t whole; // a row wholly in view then
    } cases[] = {{5, 78 - 10, 80, 8}, {10, 536 - 3, 534, 8}};
    for (const auto& c : cases) {
        // An unscrolled paint comes first, so m_PositionY holds content positions before the
        // offset is worked out from them.
        screen.m_ScrollOffset = 0;
        screen.Invalidate(FALSE);
        m_Driver.Grab();
        // The + 1 turns m_PositionY into the row's top edge, and the offset then moves that edge
        // to rowTop.
        screen.m_ScrollOffset = screen.m_Items[c.row].m_PositionY + 1 - c.rowTop;
        screen.Invalidate(FALSE);
        CWndImage image = m_Driver.Grab();
        ASSERT_EQ(screen.m_Items[c.row].m_PositionY + 1, c.rowTop);
        const int wholeTop = screen.m_Items[c.whole].m_PositionY + 1;
        // The reference row must lie wholly inside 78..536, so its pixels show a whole row's look.
        ASSERT_GE(wholeTop, 78);
        ASSERT_LE(wholeTop + pitch, 536);
        for (int x : {40, 60, 300})
            EXPECT_EQ(image.Pixel(x, c.y), image.Pixel(x, wholeTop + (c.y - c.rowTop))) << c.rowTop << " x " << x;
    }
}

TEST_F(CheckListTest, TheTopStripDragsTheWindowButNotFromTheFilterSquare)
{
    frmCheckList& screen = Open();
    // OnNcHitTest takes screen coordinates, so each client point is converted first.
    auto hit = [&](int x, int y) {
        CPoint p(x, y);
        screen.ClientToScreen(&p);
        return screen.OnNcHitTest(p);
    };
    // The drag strip ends at y 28.
    EXPECT_EQ(hit(450, 28), HTCAPTION);
    EXPECT_NE(hit(450, 29), HTCAPTION);
    // Both corners of the filter square, (315, 5) and (332, 22), are inside it. A hit there is not
    // a caption hit, and it sets the hover flags as a side effect.
    for (CPoint corner : {CPoint(315, 5), CPoint(332, 22)}) {
        EXPECT_NE(hit(corner.x, corner.y), HTCAPTION);
        EXPECT_TRUE(screen.m_FilterHover);
        EXPECT_TRUE(screen.m_FilterHoverShown);
    }
    // One pixel to the right of the square the strip drags again, and the hover flags are cleared.
    EXPECT_EQ(hit(333, 22), HTCAPTION);
    EXPECT_FALSE(screen.m_FilterHover);
    EXPECT_FALSE(screen.m_FilterHoverShown);
}

TEST_F(CheckListTest, RefreshKeepsExpandedRowsAndTheSelectionWithTheirTasks)
{
    FixedClock clock(FixedClock::Utc(1, 1, 2024));
    AddTask("b", 2, 6, 2024);
    AddTask("c", 3, 6, 2024);
    frmCheckList& screen = Open();
    // Expansion and selection are set by task ID, not by row number.
    screen.m_Rows.SetExpanded(screen.m_Items[0].m_ID, true);
    screen.m_Rows.SetSelected(screen.m_Items[1].m_ID, true);
    // After the reload "b" and "c" stand one place lower. The flags that followed their IDs make
    // row 1 expanded and row 2 selected.
    AddTask("a", 1, 6, 2024); // sorts first: the others move down a place
    screen.Refresh();
    ASSERT_EQ(Names(screen), (std::vector<CString>{"a", "b", "c"}));
    struct {
        int row;
        bool expanded, selected;
    } const rows[] = {{0, false, false}, {1, true, false}, {2, false, true}};
    for (const auto& r : rows) {
        const int id = screen.m_Items[static_cast<size_t>(r.row)].m_ID;
        EXPECT_EQ(screen.m_Rows.IsExpanded(id), r.expanded) << r.row;
        EXPECT_EQ(screen.m_Rows.IsSelected(id), r.selected) << r.row;
    }
    EXPECT_EQ(screen.SelectedIndex(), 2);
    EXPECT_TRUE(screen.m_PostLoadPending);
}

TEST(ListScroll, KeepsTheLastPageFullAndBringsRowsIntoView)
{
    int offset = 300;
    // The offset is capped at content height minus view height, 500 - 457 = 43, so the last page
    // stays full. Content shorter than the view clamps to 0.
    CListScroll::ClampOffset(500, 457, offset);
    EXPECT_EQ(offset, 43);
    offset = 300;
    CListScroll::ClampOffset(100, 457, offset);
    EXPECT_EQ(offset, 0);
    offset = 50;
    // The row positions are screen positions at the current offset. A top at 60 is 18 above the
    // list top at 78, so the offset drops by 18, from 50 to 32.
    EXPECT_TRUE(CListScroll::BringIntoView(60, 120, 78, 536, offset));
    EXPECT_EQ(offset, 32);
    offset = 10;
    // 40 is 38 above 78, and 10 - 38 would go below zero, so the offset stops at 0.
    EXPECT_TRUE(CListScroll::BringIntoView(40, 100, 78, 536, offset));
    EXPECT_EQ(offset, 0);
    offset = 0;
    // A bottom at 600 is 64 below 536, so the offset grows by 64.
    EXPECT_TRUE(CListScroll::BringIntoView(500, 600, 78, 536, offset));
    EXPECT_EQ(offset, 64);
    // A row already inside 78..536 leaves the offset alone, and the call returns false.
    EXPECT_FALSE(CListScroll::BringIntoView(100, 200, 78, 536, offset));
}

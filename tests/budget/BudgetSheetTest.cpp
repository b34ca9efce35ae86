// The sheet on screen: the summary line, the figures, what the paint shows,
// the hit test over the stored rows and scrolling rows into view.

#include "CBudgetFixture.h"

namespace {

using SheetTest = CBudgetFixture;

TEST(BudgetSummary, ShortAndLongForms)
{
    struct Case {
        std::int64_t overall, spent, budgeted;
        const char* text;
    } cases[] = {
        {500, 0, 0, "Budget: 500 / Left to spend: 500"},
        {500, 150, 100, "Budget: 500 / Left to spend: 350 / Over spending by 50%"},
        {500, 100, 100, "Budget: 500 / Left to spend: 400 / Spending on budget"},
        {2000, 1001, 1000, "Budget: 2000 / Left to spend: 999 / Over spending by 1%"},
        {2000, 999, 1000, "Budget: 2000 / Left to spend: 1001 / Under spending by 1%"},
        {100, 50, 100, "Budget: 100 / Left to spend: 50 / Under spending by 50%"},
        {100, 300, 100, "Budget: 100 / Left to spend: -200 / Over spending by 200%"},
        {100, 50, -10, "Budget: 100 / Left to spend: 50"},
        // T x 100 beyond 32 bits.
        {3000000000LL, 2147483647LL, 1073741824LL,
         "Budget: 3000000000 / Left to spend: 852516353 / Over spending by 99%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmBudget::SummaryText(c.overall, c.spent, c.budgeted), CString(c.text)) << c.text;
}

TEST(BudgetFigures, TruncatedWithASignedDifference)
{
    CCostRow cost;
    cost.SetFields(1, "Cake", "0", "100", "120.9", "99.99", 0, CString(), CString());
    EXPECT_EQ(frmBudget::CostValue(cost, "BUDGET"), CString("100"));
    EXPECT_EQ(frmBudget::CostValue(cost, "COSTS"), CString("120"));
    EXPECT_EQ(frmBudget::CostValue(cost, "PAID"), CString("99"));
    EXPECT_EQ(frmBudget::CostValue(cost, "DIFFERENCE"), CString("+20"));
    cost.SetFields(1, "Cake", "0", "100", "80", "0", 0, CString(), CString());
    EXPECT_EQ(frmBudget::CostValue(cost, "DIFFERENCE"), CString("-20"));
    cost.SetFields(1, "Cake", "0", "100", "100", "0", 0, CString(), CString());
    EXPECT_EQ(frmBudget::CostValue(cost, "DIFFERENCE"), CString("0"));
}

TEST_F(SheetTest, SpendingCountsOnlyCostedItemsAgainstTheirBudget)
{
    AddCategory("Cake", 0);
    AddCategory("Cars", 1);
    AddCost("Cake", "Sponge", "500", "0");
    AddCost("Cars", "Limousine", "300", "250.7");
    AddCost("Cars", "Carriage", "100", "120");
    OpenBudget();
    m_Budget.m_Categories[1].m_Expanded = false; // collapsed ones count too
    std::int64_t spent = 0;
    std::int64_t budgeted = 0;
    m_Budget.SpendingTotals(spent, budgeted);
    EXPECT_EQ(spent, 370);
    EXPECT_EQ(budgeted, 400);
}

// Pixels of the colour in a rectangle of the screen's image.
int Pixels(CFormDriver& driver, const CRect& r, COLORREF colour)
{
    return driver.Grab().CountColour(r, colour);
}

TEST_F(SheetTest, CollapsedCategoriesShowTheirTotalsAndEmptyOnesAnEmptyStrip)
{
    Execute("UPDATE Settings SET Value1='1' WHERE Type='COSTS' AND Name='ViewMode'");
    AddCategory("Full", 0);
    AddCategory("Empty", 1);
    AddCost("Full", "One", "1234", "1234");
    OpenBudget();
    m_Budget.m_Categories[0].m_Expanded = false;
    m_Budget.LayoutRows();
    const int fullTop = 84;
    const int emptyTop = fullTop + 27;
    const COLORREF white = RGB(255, 255, 255);
    // White figures on the collapsed header's strip; none on the empty one.
    EXPECT_GT(Pixels(m_Driver, CRect(256, fullTop + 5, 474, fullTop + 20), white), 10);
    EXPECT_EQ(Pixels(m_Driver, CRect(256, emptyTop + 5, 474, emptyTop + 20), white), 0);
    EXPECT_EQ(m_Budget.m_Categories[1].m_PositionY, emptyTop);
}

TEST_F(SheetTest, SelectionFramesOfTheFirstAndLastCategories)
{
    AddCategory("First", 0);
    AddCategory("Last", 1);
    OpenBudget();
    const COLORREF black = RGB(0, 0, 0);
    m_Budget.SelectCategory(0);
    // The first category's frame starts one pixel lower.
    EXPECT_EQ(Pixels(m_Driver, CRect(200, 83, 300, 84), black), 0);
    EXPECT_GT(Pixels(m_Driver, CRect(200, 85, 300, 86), black), 90);
    m_Budget.SelectCategory(1);
    const int bottom = m_Budget.m_Categories[1].m_PositionY + 24;
    // The last one's ends one pixel higher: its bottom line lies above.
    EXPECT_GT(Pixels(m_Driver, CRect(200, bottom - 2, 300, bottom), black), 90);
    EXPECT_EQ(Pixels(m_Driver, CRect(200, bottom, 300, bottom + 1), black), 0);
}

TEST_F(SheetTest, PayerTagsShowOnlyWhileAskedFor)
{
    AddCategory("Cars", 0);
    AddCost("Cars", "Limousine", "300", "0", "0", 9999, "Uncle Bob");
    AddCost("Cars", "Zebra cart", "10", "0", "0", 0);
    OpenBudget();
    const COLORREF tag = RGB(159, 183, 211);
    const CRect rows(60, 112, 478, 146);
    EXPECT_EQ(Pixels(m_Driver, rows, tag), 0);
    m_Budget.m_ShowPayers = true;
    m_Budget.Invalidate(FALSE);
    const int shown = Pixels(m_Driver, rows, tag);
    EXPECT_GT(shown, 50);
    // Only the typed payer carries a tag: the main payer's row has none.
    EXPECT_EQ(Pixels(m_Driver, CRect(60, 129, 478, 146), tag), 0);
}

// A category scrolled wholly above the list is left out of the paint; one
// that still reaches into it is drawn as before. Scrolled on by a few
// pixels, the list shows the same picture moved up.
TEST_F(SheetTest, AScrolledListShowsTheSamePictureMovedUp)
{
    Execute("UPDATE Settings SET Value1='1' WHERE Type='COSTS' AND Name='ViewMode'");
    for (int i = 0; i < 6; ++i) {
        AddCategory(CString::Formatted("C%i", i), i);
        AddCost(CString::Formatted("C%i", i), "x", "10", "12");
        AddCost(CString::Formatted("C%i", i), "y", "20", "18");
    }
    OpenBudget();
    auto listAt = [this](int offset) {
        m_Budget.m_ScrollOffset = offset;
        m_Budget.LayoutRows();
        m_Budget.Invalidate(FALSE);
        return m_Driver.Grab();
    };
    constexpr int STEP = 10;
    // At 80 the first category reaches 3 pixels into the list; at 90 it lies
    // wholly above and the second one reaches in.
    const CWndImage before = listAt(80);
    ASSERT_GE(m_Budget.m_Categories[0].m_BottomY, m_Budget.m_ListRect.top);
    const CWndImage after = listAt(80 + STEP);
    ASSERT_LT(m_Budget.m_Categories[0].m_BottomY, m_Budget.m_ListRect.top);
    EXPECT_EQ(m_Budget.m_Categories[0].m_PositionY, 84 - 90) << "rows above keep their place";
    // The gaps between categories show the still backdrop: only the bands
    // themselves move with the list.
    auto inBand = [this](int y) {
        for (const CCostCategoryRow& category : m_Budget.m_Categories)
            if (y >= category.m_PositionY && y <= category.m_BottomY)
                return true;
        return false;
    };
    const CRect list = m_Budget.m_ListRect;
    int differing = 0;
    int compared = 0;
    for (int y = list.top; y < list.bottom - STEP; ++y)
        if (inBand(y))
            for (int x = 41; x < 41 + 442; ++x, ++compared)
                differing += after.Pixel(x, y) != before.Pixel(x, y + STEP);
    EXPECT_GT(compared, 0);
    EXPECT_EQ(differing, 0);
}

class HitTest : public CBudgetFixture {
protected:
    void SetUp() override
    {
        CBudgetFixture::SetUp();
        Execute("UPDATE Settings SET Value1='1' WHERE Type='COSTS' AND Name='ViewMode'");
        AddCategory("Flowers", 0);
        m_First = AddCost("Flowers", "Bouquet", "100", "0");
        AddCost("Flowers", "Corsage", "10", "0");
        Execute("UPDATE Costs SET MyNotes='Ask about roses' WHERE Name='Bouquet'");
        OpenBudget();
        CWndDriver::ProcessEvents();
    }
    int Kind(int x, int y)
    {
        m_Budget.HitTestRows(CPoint(x, y));
        return m_Budget.m_HitKind;
    }
    int m_First = 0;
};

TEST_F(HitTest, CellBoundariesNoteSpotAndBlock)
{
    const int y = m_Budget.m_Categories[0].m_Costs[0].m_PositionY + 8;
    struct Case {
        int x, kind;
    } cases[] = {{254, 9}, {255, 17}, {309, 17}, {310, 16}, {364, 16}, {365, 9}, {400, 9},
                 {423, 9}, {424, 15}, {477, 15}, {100, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(Kind(c.x, y), c.kind) << c.x;
    EXPECT_EQ(m_Budget.m_HitCostID, m_First);
    EXPECT_EQ(m_Budget.m_HitCost, 0);
    EXPECT_EQ(m_Budget.m_HitCategoryName, CString("Flowers"));
    // The note spot covers the note mark and arms the balloon.
    EXPECT_EQ(Kind(240, y - 4), 9);
    EXPECT_EQ(m_Budget.m_BalloonTip.m_Text, CString("Ask about roses"));
    EXPECT_EQ(m_Budget.m_BalloonTip.m_Tag, CString("COST"));
    // Left of the cost rows, inside the block: the category.
    EXPECT_EQ(Kind(50, y), 8);
    // The expand box, with its tip.
    EXPECT_EQ(Kind(30, 90), 4);
    EXPECT_EQ(m_Budget.m_ElementTip.m_Text, CString("Collapse"));
    // The totals panel hits nothing.
    EXPECT_EQ(Kind(300, 520), 0);
}

TEST_F(HitTest, TheScrollBarHitsNothingAndKeepsTheIndices)
{
    Kind(100, m_Budget.m_Categories[0].m_Costs[1].m_PositionY + 5);
    ASSERT_EQ(m_Budget.m_HitCost, 1);
    m_Budget.m_ScrollBar.m_Visible = true;
    EXPECT_EQ(Kind(490, 150), 0);
    EXPECT_EQ(m_Budget.m_HitCost, 1);
    EXPECT_EQ(m_Budget.m_HitCategory, 0);
}

TEST_F(SheetTest, AfterAWheelTurnNoHiddenCostIsHit)
{
    for (int c = 0; c < 12; ++c) {
        const CString name = CString::Formatted("Category %02i", c);
        AddCategory(name, c);
        for (int i = 0; i < 6; ++i)
            AddCost(name, CString::Formatted("Cost %i", i), "1");
    }
    OpenBudget();
    m_Driver.Wheel(CPoint(200, 200), -120);
    m_Driver.Wheel(CPoint(200, 200), -120);
    CWndDriver::ProcessEvents();
    ASSERT_GT(m_Budget.m_ScrollOffset, 0);
    // Every point of the list hits a row that is drawn there.
    for (int y = 84; y < 477; y += 3) {
        m_Budget.HitTestRows(CPoint(150, y));
        if (m_Budget.m_HitKind != BUDGET_HIT_COST)
            continue;
        const CCostRow& cost = m_Budget.m_Categories[static_cast<size_t>(m_Budget.m_HitCategory)]
                                   .m_Costs[static_cast<size_t>(m_Budget.m_HitCost)];
        EXPECT_LE(cost.m_PositionY, y);
        EXPECT_GE(cost.m_BottomY, y);
    }
    // Nothing outside the list area hits a row scrolled out of it.
    EXPECT_EQ((m_Budget.HitTestRows(CPoint(150, 70)), m_Budget.m_HitKind), 0);
    EXPECT_EQ((m_Budget.HitTestRows(CPoint(150, 490)), m_Budget.m_HitKind), 0);
}

TEST_F(SheetTest, ScrollingIntoViewKeepsTheMargins)
{
    AddCategory("A", 0);
    AddCost("A", "x", "1");
    OpenBudget();
    CCostCategoryRow& a = m_Budget.m_Categories[0];
    struct Case {
        int top, bottom, offset, expected;
    } cases[] = {{70, 90, 30, 11}, {80, 100, 2, 0}, {100, 500, 0, 27}, {100, 200, 40, 40}};
    for (const Case& c : cases) {
        a.m_PositionY = c.top;
        a.m_BottomY = c.bottom;
        m_Budget.m_ScrollOffset = c.offset;
        m_Budget.ScrollCategoryIntoView(0);
        EXPECT_EQ(m_Budget.m_ScrollOffset, c.expected) << c.top << " " << c.bottom;
    }
    a.m_Costs[0].m_PositionY = 483;
    a.m_Costs[0].m_BottomY = 500;
    m_Budget.m_ScrollOffset = 0;
    m_Budget.ScrollCostIntoView(0, 0);
    EXPECT_EQ(m_Budget.m_ScrollOffset, 29);

    // A cost of a collapsed category: the category opens first.
    a.m_Expanded = false;
    m_Budget.m_ScrollOffset = 0;
    m_Budget.ScrollCostIntoView(0, 0);
    EXPECT_TRUE(a.m_Expanded);
    EXPECT_EQ(a.m_Costs[0].m_PositionY, 84 + 28);
}

} // namespace

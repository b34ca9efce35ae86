// The screen's set-up: the view mode, the first button states, the row
// layout and the scroll offset that follows the content.

#include "CBudgetFixture.h"

namespace {

using LayoutTest = CBudgetFixture;

// One expanded category with two costs: the category row starts at 84, its first cost 28 lower at
// 112 and the second 17 further at 129, and each cost ends 14 below its start.
TEST_F(LayoutTest, OneExpandedCategoryWithTwoCosts)
{
    AddCategory("Rings", 0);
    AddCost("Rings", "Hers", "400");
    AddCost("Rings", "His", "400");
    OpenBudget();
    m_Budget.LayoutRows(); // the paint stores positions of its own
    const CCostCategoryRow& rings = Category(0);
    EXPECT_EQ(rings.m_PositionY, 84);
    EXPECT_EQ(rings.m_Costs[0].m_PositionY, 112);
    EXPECT_EQ(rings.m_Costs[1].m_PositionY, 129);
    EXPECT_EQ(rings.m_Costs[0].m_BottomY, 126);
    EXPECT_EQ(rings.m_Costs[1].m_BottomY, 143);
    EXPECT_EQ(rings.m_BottomY, 165);
    // ScrollTotal is the sum of the row heights less 2: this one row of 87 gives 85, and the tests
    // below check the same rule with rows of 27 and 87.
    EXPECT_EQ(m_Budget.m_ScrollTotal, 85);
    EXPECT_EQ(m_Budget.m_ListRect, CRect(19, 84, 503, 477));
    // ScrollVisible equals the list rectangle's height, 477 - 84 = 393.
    EXPECT_EQ(m_Budget.m_ScrollVisible, 393);
}

TEST_F(LayoutTest, CollapsedAndEmptyCategoriesTakeTwentySevenPixels)
{
    for (int i = 0; i < 10; ++i) {
        AddCategory(CString::Formatted("C%i", i), i);
        AddCost(CString::Formatted("C%i", i), "x", "1");
    }
    OpenBudget();
    // Rows are folded after loading, so the layout reads m_Expanded as it stands in memory, not as
    // it was stored.
    for (CCostCategoryRow& category : m_Budget.m_Categories)
        category.m_Expanded = false;
    m_Budget.LayoutRows();
    // Ten folded rows of 27 make 270, less 2 is 268; row 9 starts nine heights below the top at
    // 84.
    EXPECT_EQ(m_Budget.m_ScrollTotal, 268);
    EXPECT_EQ(Category(9).m_PositionY, 84 + 9 * 27);
}

TEST_F(LayoutTest, TheScrollOffsetPullsBackWhenTheContentShrinks)
{
    for (int i = 0; i < 20; ++i) {
        AddCategory(CString::Formatted("C%02i", i), i);
        AddCost(CString::Formatted("C%02i", i), "x", "1");
        AddCost(CString::Formatted("C%02i", i), "y", "1");
    }
    OpenBudget();
    // Twenty rows with two costs each, at 87 apiece, make 1738.
    ASSERT_EQ(m_Budget.m_ScrollTotal, 20 * 87 - 2);
    m_Budget.m_ScrollOffset = 1000;
    m_Budget.LayoutRows();
    // 1000 is under the largest offset, 1738 - 393 = 1345, so it is kept and every row moves up by
    // it.
    EXPECT_EQ(m_Budget.m_ScrollOffset, 1000);
    EXPECT_EQ(Category(0).m_PositionY, 84 - 1000);

    // Shrinks but stays taller than the view: the last row sits at the bottom.
    for (int i = 0; i < 10; ++i)
        m_Budget.m_Categories[static_cast<size_t>(i)].m_Expanded = false;
    m_Budget.LayoutRows();
    const int total = 10 * 27 + 10 * 87 - 2;
    EXPECT_EQ(m_Budget.m_ScrollTotal, total);
    // 10*27 + 10*87 - 2 = 1138, so the largest offset is now 1138 - 393 = 745 and the 1000 is
    // pulled back to it.
    EXPECT_EQ(m_Budget.m_ScrollOffset, total - 393);

    // Fits the view: back to the top.
    for (CCostCategoryRow& category : m_Budget.m_Categories)
        category.m_Expanded = false;
    // Twenty folded rows would still be 20*27 - 2 = 538 high, more than the 393 visible; only
    // laying out the first five, 5*27 - 2 = 133, makes the content fit, so the offset goes back to
    // 0.
    m_Budget.m_CategoryCount = 5;
    m_Budget.LayoutRows();
    EXPECT_EQ(m_Budget.m_ScrollOffset, 0);
}

class ViewModeTest : public CBudgetFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ViewModeTest, OnlyModeOneShowsFourColumns)
{
    // "(no row)" stands for a Settings table with no ViewMode row at all; every other value is
    // written into Value1 exactly as given.
    const CString mode = GetParam();
    if (mode == "(no row)")
        Execute("DELETE FROM Settings WHERE Type='COSTS' AND Name='ViewMode'");
    else
        Execute("UPDATE Settings SET Value1='" + mode + "' WHERE Type='COSTS' AND Name='ViewMode'");
    OpenBudget();
    if (mode == "1") {
        EXPECT_EQ(m_Budget.m_ViewMode, BUDGET_VIEW_ALL);
        // As the sheet paints them.
        const char* keys[] = {"BUDGET", "COSTS", "DIFFERENCE", "PAID"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m_Budget.m_ColumnKeys[i], CString(keys[i]));
    } else {
        // Any stored value but "1", including an empty one or a missing row, gives the costs-only
        // view, where only the third column key is set.
        EXPECT_EQ(m_Budget.m_ViewMode, BUDGET_VIEW_COSTS);
        EXPECT_TRUE(m_Budget.m_ColumnKeys[0].IsEmpty());
        EXPECT_TRUE(m_Budget.m_ColumnKeys[1].IsEmpty());
        EXPECT_EQ(m_Budget.m_ColumnKeys[2], CString("COSTS"));
    }
}

// Five stored states: '1', '2', an out-of-range number, an empty text and no row.
INSTANTIATE_TEST_SUITE_P(Modes, ViewModeTest, ::testing::Values("1", "2", "9999", "", "(no row)"));

TEST_F(LayoutTest, SetUpGivesTheToolBarItsFirstStatesAndReadsTheSettings)
{
    Execute("UPDATE Settings SET Value1='4321' WHERE Name='OverallBudget'");
    OpenBudget();
    EXPECT_EQ(m_Budget.m_OverallBudget, 4321);
    EXPECT_EQ(m_Budget.m_BudgetScreenEntered, 1);
    EXPECT_EQ(m_Budget.m_Heading, CString("BUDGET"));
    // Expected state of each button on opening: AddCost, Edit, Delete, the two move buttons and
    // the three note buttons start disabled, and PayersOff starts hidden while PayersOn shows.
    struct Case {
        const char* key;
        bool visible, disabled;
        const char* tip;
    } cases[] = {
        {"ResetBudget", true, false, "Clear/re-initialize budget"},
        {"AddCategory", true, false, "Add category"},
        {"AddCost", true, true, "Add budget item"},
        {"Edit", true, true, "Edit selected item"},
        {"Delete", true, true, "Delete selected item"},
        {"ExpandAll", true, false, "Expand All"},
        {"CollapseAll", true, false, "Collapse All"},
        {"MoveUp", true, true, "Move Category Up"},
        {"MoveDown", true, true, "Move Category Down"},
        {"PayersOn", true, false, "Show Payers"},
        {"PayersOff", false, false, "Hide Payers"},
        {"AddNote", true, true, "Add Note"},
        {"EditNote", true, true, "Edit Note"},
        {"DeleteNote", true, true, "Delete Note"},
        {"Print", true, false, "Print Budget"},
        {"PrintToFile", true, false, "Print Budget To Text File"},
        {"Help", true, false, "Help"},
    };
    for (const Case& c : cases) {
        CToolButton* button = m_Budget.m_ToolButtons.FindButton(c.key);
        // ASSERT ends the test at a missing key, because the lines after it dereference the
        // button.
        ASSERT_NE(button, nullptr) << c.key;
        EXPECT_EQ(button->m_Visible, c.visible) << c.key;
        EXPECT_EQ(button->m_Disabled, c.disabled) << c.key;
        EXPECT_EQ(button->m_Tip.m_Text, CString(c.tip)) << c.key;
    }
    EXPECT_EQ(m_Budget.m_ToolButtons.FindButton("ResetBudget")->m_X, 61 + 42);
}

TEST_F(LayoutTest, MissingSettingRowsGiveNoBudgetAndAnIntroductionToCome)
{
    // Without an OverallBudget row the budget reads as 0, and with BudgetScreenEntered at 1 no
    // introduction is shown.
    Execute("DELETE FROM Settings WHERE Name='OverallBudget'");
    Execute("UPDATE Settings SET Value1='1' WHERE Name='BudgetScreenEntered'");
    OpenBudget();
    EXPECT_EQ(m_Budget.m_OverallBudget, 0);
    EXPECT_EQ(m_Budget.m_BudgetScreenEntered, 1);
    Execute("DELETE FROM Settings WHERE Name='BudgetScreenEntered'");
    // A second form, opened by its own driver after the BudgetScreenEntered row is gone, so the
    // introduction popup is expected this time.
    frmBudget again;
    CFormDriver driver;
    bool introduced = false;
    // The watch is set before Open because the introduction is modal and appears while Open runs;
    // the callback ends it so Open can return.
    CWndDriver::WhenModalShown(
        [&introduced](CDialog& intro) {
            introduced = true;
            intro.EndDialog(0);
        },
        5000);
    driver.Open(again);
    // Waited for, so the watch never outlives this test and takes a later one's popup.
    EXPECT_TRUE(CWndDriver::RunUntil([&introduced] { return introduced; }));
    // With the row gone, the form keeps BUDGET_NOT_ENTERED even after the introduction has been
    // shown.
    EXPECT_EQ(again.m_BudgetScreenEntered, BUDGET_NOT_ENTERED);
    // The first store that finds no row makes one.
    AddCategory("A", 0);
    AddCost("A", "x", "12");
    again.ReloadBudget();
    ASSERT_TRUE(again.RecalculateOverallBudget());
    EXPECT_EQ(Setting("OverallBudget"), CString("12"));
    // This form is not the fixture's own, so the test destroys it here.
    again.DestroyWindow();
}

} // namespace

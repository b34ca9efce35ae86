// Keys, pointer and the first visit: moving the selection, type-ahead,
// hover marks, the introduction's answers and the one help notice.

#include "CBudgetFixture.h"

#include "budget/frmBudgetIntro.h"
#include "framework/CTypeAhead.h"
#include "textbox/CNumberEntry.h"
#include "tests/support/CNumericLocale.h"

namespace {

// Fixture that builds three categories and reads or sets the selection by short row names.
class InputTest : public CBudgetFixture {
protected:
    // "A" with two costs, "B" collapsed with one, "C" without costs.
    void OpenThree()
    {
        AddCategory("A", 0);
        AddCategory("B", 1);
        AddCategory("C", 2);
        AddCost("A", "a0", "1");
        AddCost("A", "a1", "1");
        AddCost("B", "b0", "1");
        OpenBudget();
        // B is collapsed after opening, and LayoutRows places the rows again so they match.
        m_Budget.m_Categories[1].m_Expanded = false;
        m_Budget.LayoutRows();
    }
    // The selected row as "A" or "A1" (category and cost), "" for none.
    CString Selected() const
    {
        // Marks are concatenated, so two selected rows would read as, e.g., "AA0" rather than pass
        // as one.
        CString found;
        for (const CCostCategoryRow& category : m_Budget.m_Categories) {
            if (category.m_Selected)
                found += category.m_Name;
            for (int i = 0; i < category.m_CostCount; ++i)
                if (category.m_Costs[static_cast<size_t>(i)].m_Selected)
                    found += category.m_Name + CString::Formatted("%i", i);
        }
        return found;
    }
    void Select(const CString& row)
    {
        // The first letter gives the category index and a second character the cost index, so only
        // one-letter categories and costs 0 to 9 can be named.
        const int c = row[0] - 'A';
        if (row.GetLength() == 1)
            m_Budget.SelectCategory(c);
        else
            m_Budget.SelectCost(c, row[1] - '0');
    }
};

TEST_F(InputTest, DownAndUpMoveThroughTheRows)
{
    OpenThree();
    struct Case {
        const char* from;
        bool down;
        const char* to;
    } cases[] = {
        {"A", true, "A0"},  {"A0", true, "A1"}, {"A1", true, "B"}, {"B", true, "C"},  {"C", true, "C"},
        {"C", false, "B"},  {"B", false, "A1"}, {"A1", false, "A0"}, {"A0", false, "A"}, {"A", false, "A"},
    };
    for (const Case& c : cases) {
        Select(c.from);
        m_Driver.PressKey(c.down ? VK_DOWN : VK_UP);
        EXPECT_EQ(Selected(), CString(c.to)) << c.from << (c.down ? " down" : " up");
    }
    m_Budget.ClearSelection();
    // With nothing selected, a next followed by a previous still leaves nothing selected.
    m_Budget.SelectNext();
    m_Budget.SelectPrevious();
    EXPECT_EQ(Selected(), CString());
    // A cost selected: AddCost is disabled, Edit and Delete enabled.
    Select("A1");
    EXPECT_TRUE(m_Budget.m_ToolButtons.FindButton("AddCost")->m_Disabled);
    EXPECT_FALSE(m_Budget.m_ToolButtons.FindButton("Edit")->m_Disabled);
    // Enter on a collapsed category opens it.
    Select("B");
    // Return on the collapsed B expands it and keeps B selected.
    m_Driver.PressKey(VK_RETURN);
    EXPECT_TRUE(m_Budget.m_Categories[1].m_Expanded);
    EXPECT_EQ(Selected(), CString("B"));
}

TEST_F(InputTest, TypeAheadFindsByWhatWasTypedWithoutWrapping)
{
    AddCategory("Stationery", 0);
    AddCategory("Rings", 1);
    AddCategory("Bride's Attire / Appearance", 2);
    AddCategory("Bridesmaids", 3);
    OpenBudget();
    m_Budget.SelectCategory(1);
    // From Rings at index 1, "s" matches only Stationery, which is above it; with no wrap Rings
    // stays selected while the typed "s" is kept.
    m_Driver.PressKey('S', "s");
    EXPECT_EQ(Selected(), CString("Rings")) << "the search does not wrap";
    EXPECT_EQ(m_Budget.m_TypeAhead.Text(), CString("s"));
    // The type-ahead timer empties the typed text.
    m_Driver.FireTimer(TYPEAHEAD_TIMER);
    EXPECT_TRUE(m_Budget.m_TypeAhead.IsEmpty());

    m_Budget.ClearSelection();
    for (const char* typed : {"b", "r", "i", "d", "e", "s"})
        m_Driver.PressKey(static_cast<UINT>(std::toupper(typed[0])), typed);
    EXPECT_EQ(Selected(), CString("Bridesmaids"));
    // The apostrophe is typed as the layout types it.
    m_Budget.ClearSelection();
    m_Driver.FireTimer(TYPEAHEAD_TIMER);
    for (const char* typed : {"b", "r", "i", "d", "e"})
        m_Budget.m_TypeAhead.Add(typed, false);
    // VK_OEM_7 typing "'" makes "bride'", which matches only "Bride's Attire / Appearance".
    m_Driver.PressKey(VK_OEM_7, "'");
    EXPECT_EQ(Selected(), CString("Bride's Attire / Appearance"));
    // Keys that type nothing add nothing.
    m_Driver.PressKey(VK_LEFT);
    EXPECT_EQ(m_Budget.m_TypeAhead.Text(), CString("bride'"));
}

TEST_F(InputTest, HoverMarksOutliveThePointerAsTheSheetKeepsThem)
{
    Execute("UPDATE Settings SET Value1='1' WHERE Type='COSTS' AND Name='ViewMode'");
    OpenThree();
    CWndDriver::ProcessEvents();
    const CCostRow& a0 = m_Budget.m_Categories[0].m_Costs[0];
    const int y = a0.m_PositionY + 8;
    // x 280 is the value cell of a0; the budget mark set there stays when the pointer moves to
    // empty space.
    m_Driver.MouseMove(CPoint(280, y));
    EXPECT_TRUE(a0.m_HoverBudget);
    m_Driver.MouseMove(CPoint(600, 300));
    EXPECT_TRUE(a0.m_HoverBudget) << "a value cell stays marked";

    // Over the row itself a0 gets the row mark and loses the value-cell mark.
    m_Driver.MouseMove(CPoint(100, y));
    EXPECT_TRUE(a0.m_Hover);
    EXPECT_FALSE(a0.m_HoverBudget);
    m_Driver.MouseMove(CPoint(600, 300));
    EXPECT_FALSE(a0.m_Hover);
    EXPECT_TRUE(m_Budget.m_Categories[0].m_Hover) << "leaving a cost marks its category";
    // The next move into empty space clears the category's mark.
    m_Driver.MouseMove(CPoint(610, 300));
    EXPECT_FALSE(m_Budget.m_Categories[0].m_Hover);
}

TEST_F(InputTest, TheIntroductionAcceptsWhatItShould)
{
    const CString grouping = "Please type the number with its digits grouped in threes";
    struct Case {
        const char* text;
        bool create, estimate;
        int result;
        int total;
        CString notice;
        // Cases run under the "C" locale unless they name one; a result of -2 means the dialog
        // refused the value and stayed open.
        const char* language = "C";
    } cases[] = {
        {"20000", true, true, IDOK, 20000, {}},
        // Digits grouped as the desktop groups them are kept; a decimal
        // separator is refused, never dropped: 12,50 is not 1250.
        {"20,000", true, true, IDOK, 20000, {}, CNumericLocale::kPoint},
        {"20.000", true, true, IDOK, 20000, {}, CNumericLocale::kComma},
        {"1,234,567", true, true, IDOK, 1234567, {}},
        {"12,50", true, true, -2, 0, CNumberEntry::WHOLE_ONLY, CNumericLocale::kComma},
        {"12.50", true, true, -2, 0, CNumberEntry::WHOLE_ONLY, CNumericLocale::kPoint},
        {"12,50", true, true, -2, 0, grouping, CNumericLocale::kPoint},
        {"2,00,0", true, true, -2, 0, grouping},
        {"20,000", true, true, -2, 0, CNumberEntry::WHOLE_ONLY, CNumericLocale::kComma},
        {"20\u202F000", true, true, IDOK, 20000, {}, CNumericLocale::kSpace},
        {"1.500", true, true, -2, 0, CNumberEntry::WHOLE_ONLY, CNumericLocale::kSpace},
        {"00", true, true, IDOK, 0, {}},
        {"", true, true, -2, 0, "Please enter a value for your budget."},
        {"0", true, true, -2, 0, "Please enter a value for your budget."},
        {"", false, true, -2, 0, "Please enter a value for your budget."},
        {"", true, false, IDOK, 0, {}},
        {"2147483647", true, true, IDOK, 2147483647, {}},
        {"2,147,483,648", true, true, -2, 0, "Please enter a budget no larger than 2147483647."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + c.language);
        CNumericLocale language(c.language);
        m_Notices.clear();
        frmBudgetIntro intro(nullptr);
        // Runs while the dialog is shown; when OnAccept raised a notice, the dialog is still open,
        // so it is closed with -2 to tell it apart from IDOK.
        const int result = CWndDriver::RunModal(intro, [&c, &intro, this](CDialog&) {
            intro.BudgetBox()->m_Text = c.text;
            intro.m_CreateItems = c.create;
            intro.m_EstimateValues = c.estimate;
            intro.OnAccept();
            if (!m_Notices.empty())
                intro.EndDialog(-2); // refused: still open
        });
        EXPECT_EQ(result, c.result) << c.text;
        if (c.result == IDOK) {
            EXPECT_EQ(intro.m_TotalBudget, c.total) << c.text;
        }
        if (!c.notice.IsEmpty()) {
            ASSERT_EQ(m_Notices.size(), 1u) << c.text;
            // A notice is matched by its start only, so any text after the expected part is
            // allowed.
            EXPECT_EQ(m_Notices[0].Left(c.notice.GetLength()), c.notice);
        } else {
            EXPECT_TRUE(m_Notices.empty()) << c.text;
        }
    }
}

TEST_F(InputTest, TheIntroductionsMarkersAnswerItsQuestions)
{
    frmBudgetIntro intro(nullptr);
    CFormDriver driver;
    driver.Open(intro);
    // The markers are hit by window coordinates; each click answers one of the two questions.
    intro.OnElementClick(0, CPoint(216, 156)); // "No" to creating items
    EXPECT_FALSE(intro.m_CreateItems);
    intro.OnElementClick(0, CPoint(38, 168));  // "Yes", bottom right corner
    EXPECT_TRUE(intro.m_CreateItems);
    // One pixel below the "No" square misses it, so m_EstimateValues stays true; one pixel higher,
    // it is hit.
    intro.OnElementClick(0, CPoint(228, 255)); // below the "No" square
    EXPECT_TRUE(intro.m_EstimateValues);
    intro.OnElementClick(0, CPoint(228, 254));
    EXPECT_FALSE(intro.m_EstimateValues);
    intro.DestroyWindow();
}

TEST_F(InputTest, EveryAnswerIsStoredAndOnlyYesYesBuildsAnEstimate)
{
    AddCategory("Mine", 0);
    OpenBudget();
    struct Case {
        int result;
        bool create, estimate;
        int categories;
        const char* overall;
    } cases[] = {
        {0, true, true, 1, "0"},             // closed
        {IDOK, false, true, 1, "0"},         // "No, I will start from scratch"
        {IDOK, true, false, 15, "0"},        // the empty budget
        {IDOK, true, true, 15, "20003"},     // the preset budget
    };
    for (const Case& c : cases) {
        // BudgetScreenEntered is set to 9999 before each case, so the 1 checked afterwards comes
        // from ApplyIntroduction.
        Execute("UPDATE Settings SET Value1='9999' WHERE Name='BudgetScreenEntered'");
        m_Budget.ApplyIntroduction(c.result, c.create, c.estimate, 20000);
        EXPECT_EQ(Count("CostCategories"), c.categories);
        EXPECT_EQ(Setting("OverallBudget"), CString(c.overall));
        EXPECT_EQ(Setting("BudgetScreenEntered"), CString("1"));
    }
}

TEST_F(InputTest, TheFirstVisitRunsTheIntroductionOnceAfterThePaint)
{
    Execute("UPDATE Settings SET Value1='9999' WHERE Name='BudgetScreenEntered'");
    // ShowHelp '1' lets the first visit raise its one help notice.
    Execute("UPDATE Help SET ShowHelp='1' WHERE FormName='Budget'");
    std::vector<CNoticeRequest> help;
    // Records every notice request and answers 0, so the help notice does not wait for a user.
    SetNoticeHook([&help](const CNoticeRequest& request) {
        help.push_back(request);
        return 0;
    });
    // Typed as people write it, on an English desktop: "20,000" is 20000.
    CNumericLocale english(CNumericLocale::kPoint);
    int intros = 0;
    CString typed;
    CWndDriver::WhenModalShown([&intros, &typed](CDialog& dialog) {
        ++intros;
        auto& intro = static_cast<frmBudgetIntro&>(dialog);
        CFormDriver driver(&intro);
        // The 5000 wait lets the dialog appear first, since a press made before it is shown is
        // lost.
        driver.WaitUntilShown(5000); // a press before then is lost
        driver.TypeInto("Budget", "20,000");
        typed = intro.BudgetBox()->m_Text;
        driver.ClickElement("Accept");
    });
    OpenBudget();
    // Waits for the help notice, which comes after the introduction has been answered.
    CWndDriver::RunUntil([&help] { return !help.empty(); });
    // Three more repaints show that the introduction does not run again once the screen has been
    // entered.
    for (int i = 0; i < 3; ++i) {
        m_Budget.Invalidate(FALSE);
        CWndDriver::ProcessEvents();
    }
    EXPECT_EQ(intros, 1);
    EXPECT_EQ(typed, CString("20,000"));
    EXPECT_EQ(m_Budget.m_CategoryCount, 15);
    EXPECT_EQ(m_Budget.m_OverallBudget, 20003); // the preset budget of 20000, its items summed
    EXPECT_EQ(Setting("OverallBudget"), CString("20003"));
    EXPECT_EQ(Setting("BudgetScreenEntered"), CString("1"));
    ASSERT_EQ(help.size(), 1u);
    EXPECT_TRUE(help[0].m_IsHelp);
    EXPECT_EQ(help[0].m_Message, CString("Welcome to your budget sheet. To get started, click the yellow 'help' icon "
                                         "at the top of the screen"));
    EXPECT_EQ(help[0].m_BoxWidth, 360);
    EXPECT_EQ(help[0].m_BoxHeight, 240);
    EXPECT_EQ(help[0].m_OffsetX, 175);
    EXPECT_EQ(help[0].m_OffsetY, 0);
    CDbRecordsetPtr stage;
    OpenRecordset(stage, "SELECT * FROM Help WHERE FormName='Budget'");
    SetCurrentRecordset(stage);
    // After the help notice is shown, the Budget row's ShowHelp moves from '1' to '2'.
    EXPECT_EQ(ReadFieldString("ShowHelp"), CString("2"));
}

} // namespace

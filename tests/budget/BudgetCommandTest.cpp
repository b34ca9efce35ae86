// The screen's commands: what a click selects and which tool buttons it
// leaves on, the row changes with their order numbers, notes, the reset,
// and writes that fail.

#include "CBudgetFixture.h"

#include "framework/frmConfirm.h"
#include "framework/CNavigationState.h"
#include "framework/frmAddNote.h"

#include "shell/frmHyperHelp.h"

namespace {

// Fixture whose helpers build a small sample budget and read selection, tool-button and order
// state back from the sheet m_Budget and from the database.
class CommandTest : public CBudgetFixture {
protected:
    // Stores ViewMode '1' before the sheet opens, then adds three categories with OrderOf 0, 1 and
    // 2 and three costs; only Dress gets a note, and its id is kept in m_Cost. ProcessEvents runs
    // pending window work so row positions are set before any click.
    void OpenSample()
    {
        Execute("UPDATE Settings SET Value1='1' WHERE Type='COSTS' AND Name='ViewMode'");
        AddCategory("Bride's Attire", 0);
        AddCategory("Cars", 1);
        AddCategory("Flowers", 2);
        m_Cost = AddCost("Bride's Attire", "Dress", "100", "0");
        AddCost("Bride's Attire", "Veil", "20", "0");
        // The note is written straight to the database by id, so the sheet sees it only because
        // OpenBudget runs afterwards.
        Execute(CString::Formatted("UPDATE Costs SET MyNotes='x' WHERE ID=%i", m_Cost));
        AddCost("Cars", "Limousine", "300", "0");
        OpenBudget();
        CWndDriver::ProcessEvents();
    }
    // Every click goes to element 0 at the given point, the way the window would deliver it.
    void Click(CPoint point) { m_Budget.OnElementClick(0, point); }
    // FindButton's result is dereferenced directly, so key must name an existing button.
    bool Off(const char* key) { return m_Budget.m_ToolButtons.FindButton(key)->m_Disabled; }
    // Which of the row buttons are on, as a string of their initials.
    CString OnButtons()
    {
        // keys and marks are parallel arrays, and the bound 8 must match both. For example, a
        // middle category with row actions but no note actions gives "CEDUW".
        CString on;
        const char* keys[] = {"AddCost", "Edit", "Delete", "MoveUp", "MoveDown", "AddNote", "EditNote", "DeleteNote"};
        const char* marks[] = {"C", "E", "D", "U", "W", "A", "N", "X"};
        for (int i = 0; i < 8; ++i)
            if (!Off(keys[i]))
                on += marks[i];
        return on;
    }
    std::vector<CString> StoredOrder()
    {
        std::vector<CString> names;
        CDbRecordsetPtr recordset;
        // Sorted by OrderOf and formatted "Name:OrderOf", the same shape as SheetOrder, so the two
        // vectors compare directly.
        OpenRecordset(recordset, "SELECT * FROM CostCategories ORDER BY OrderOf");
        for (; !recordset->IsEOF(); recordset->MoveNext()) {
            SetCurrentRecordset(recordset);
            names.push_back(ReadFieldString("Name") + CString::Formatted(":%i", ReadFieldInt("OrderOf")));
        }
        return names;
    }
    std::vector<CString> SheetOrder()
    {
        std::vector<CString> names;
        // Reads only the first m_CategoryCount entries of m_Categories, which is the part the
        // sheet shows.
        for (int c = 0; c < m_Budget.m_CategoryCount; ++c)
            names.push_back(m_Budget.m_Categories[static_cast<size_t>(c)].m_Name +
                            CString::Formatted(":%i", m_Budget.m_Categories[static_cast<size_t>(c)].m_OrderOf));
        return names;
    }
    // Row tops let a test aim inside a row; the tests add 10 for a category and 8 for a cost.
    int CategoryTop(int c) const { return m_Budget.m_Categories[static_cast<size_t>(c)].m_PositionY; }
    int CostTop(int c, int i) const
    {
        return m_Budget.m_Categories[static_cast<size_t>(c)].m_Costs[static_cast<size_t>(i)].m_PositionY;
    }
    int m_Cost = 0;
};

TEST_F(CommandTest, ClicksSelectRowsAndSetTheButtons)
{
    OpenSample();
    Click(CPoint(50, CategoryTop(0) + 10));
    EXPECT_TRUE(m_Budget.m_Categories[0].m_Selected);
    // A category never has the note buttons, and for the first one MoveUp is off.
    EXPECT_EQ(OnButtons(), CString("CEDW")) << "the first category cannot move up";
    Click(CPoint(50, CategoryTop(2) + 10));
    EXPECT_EQ(OnButtons(), CString("CEDU")) << "the last cannot move down";
    Click(CPoint(100, CostTop(0, 0) + 8));
    EXPECT_TRUE(m_Budget.m_Categories[0].m_Costs[0].m_Selected);
    // Dress holds the note 'x', so EditNote and DeleteNote are on and AddNote is off; AddCost and
    // the move buttons are off for any cost.
    EXPECT_EQ(OnButtons(), CString("EDNX")) << "a cost with a note";
    Click(CPoint(100, CostTop(0, 1) + 8));
    EXPECT_EQ(OnButtons(), CString("EDA")) << "a cost without one";
    // The scroll bar's place keeps the selection, even with the bar hidden.
    ASSERT_FALSE(m_Budget.m_ScrollBar.m_Visible);
    // x 490 is where the scroll bar sits; the click there must not be taken as a click on empty
    // space.
    Click(CPoint(490, 300));
    EXPECT_TRUE(m_Budget.m_Categories[0].m_Costs[1].m_Selected);
    EXPECT_EQ(OnButtons(), CString("EDA"));
    // A disabled button is a click on nothing: the selection goes.
    m_Budget.m_ToolButtons.FindButton("MoveUp")->m_Hover = true;
    Click(CPoint(600, 300));
    EXPECT_FALSE(m_Budget.m_Categories[0].m_Costs[1].m_Selected);
    EXPECT_EQ(OnButtons(), CString());
}

TEST_F(CommandTest, AValueCellClearsTheSelectionBeforeItsPopup)
{
    OpenSample();
    Click(CPoint(50, CategoryTop(0) + 10));
    // Starts true, so the check also fails if the popup never appears.
    bool selectedWhenShown = true;
    CWndDriver::WhenModalShown([&](CDialog& popup) {
        selectedWhenShown = m_Budget.m_Categories[0].m_Selected;
        popup.EndDialog(0);
    });
    // x 280 is a value cell of the Dress row; clicking it opens the value popup.
    Click(CPoint(280, CostTop(0, 0) + 8));
    EXPECT_FALSE(selectedWhenShown);
    EXPECT_EQ(OnButtons(), CString());
}

TEST_F(CommandTest, ABudgetCellEditStoresTheOverallBudget)
{
    OpenSample();
    CWndDriver::WhenModalShown([](CDialog& popup) {
        auto& value = static_cast<frmBase&>(popup);
        value.m_TextBoxes[0].m_Text = "150";
        value.OnAccept();
    });
    Click(CPoint(280, CostTop(0, 0) + 8));
    EXPECT_EQ(m_Budget.m_Categories[0].m_Costs[0].m_Budget, 150);
    // 470 is the new Dress budget of 150 plus Veil's 20 and the Limousine's 300.
    EXPECT_EQ(Setting("OverallBudget"), CString("470"));
}

TEST_F(CommandTest, NavigationPayersAndHelp)
{
    OpenSample();
    for (const char* key : {"UpTo", "Home"}) {
        // Emptied on each pass so a screen requested by the previous button cannot satisfy this
        // one.
        g_RequestedScreen.Empty();
        m_Budget.m_ToolButtons.FindButton(key)->m_Hover = true;
        Click(CPoint(600, 20));
        // Hover is cleared so only one button is marked when the next key is tried.
        m_Budget.m_ToolButtons.FindButton(key)->m_Hover = false;
        EXPECT_EQ(g_RequestedScreen, CString("TITLESCREEN")) << key;
    }
    m_Budget.m_ToolButtons.FindButton("PayersOn")->m_Hover = true;
    Click(CPoint(600, 20));
    EXPECT_TRUE(m_Budget.m_ShowPayers);
    // Showing payers swaps which of the two payer buttons is visible.
    EXPECT_FALSE(m_Budget.m_ToolButtons.FindButton("PayersOn")->m_Visible);
    EXPECT_TRUE(m_Budget.m_ToolButtons.FindButton("PayersOff")->m_Visible);
    // The second click at the same point switches payers off again and brings PayersOn back.
    Click(CPoint(600, 20)); // the pointer now rests on "PayersOff"
    EXPECT_FALSE(m_Budget.m_ShowPayers);
    EXPECT_TRUE(m_Budget.m_ToolButtons.FindButton("PayersOn")->m_Visible);

    m_Budget.m_ToolButtons.FindButton("PayersOn")->m_Hover = false;
    m_Budget.m_ToolButtons.FindButton("Help")->m_Hover = true;
    Click(CPoint(600, 20));
    // Each Help press opens its own frmHyperHelp; the test destroys both so no window outlives it.
    frmHyperHelp* first = m_Budget.m_HelpWindow;
    Click(CPoint(600, 20));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(m_Budget.m_HelpWindow, first) << "two presses, two windows";
    first->DestroyWindow();
    m_Budget.m_HelpWindow->DestroyWindow();
}

TEST_F(CommandTest, CategoriesKeepTheirPlaceAsTheirOrder)
{
    OpenBudget();
    // Inserted with OrderOf 1, but OnCategoryAdded renumbers from zero, so it is stored as 0.
    Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES ('First', 1)");
    m_Budget.OnCategoryAdded("First");
    EXPECT_EQ(StoredOrder(), (std::vector<CString>{"First:0"}));
    EXPECT_FALSE(Off("MoveUp"));
    EXPECT_TRUE(Off("MoveDown"));

    // The preset replaces "First" with 15 categories numbered 0 to 14; "Extras" then lands at 15,
    // the sixteenth place.
    m_Budget.GeneratePresetBudget(20000);
    Execute("INSERT INTO CostCategories (Name, OrderOf) VALUES ('Extras', 15)");
    m_Budget.OnCategoryAdded("Extras");
    std::vector<CString> stored = StoredOrder();
    ASSERT_EQ(stored.size(), 16u);
    EXPECT_EQ(stored[15], CString("Extras:15"));
    EXPECT_EQ(stored, SheetOrder());

    // Moves at the ends change nothing; a collapsed category comes back open.
    m_Budget.MoveCategoryUp(0);
    // Index 0 cannot move up and the last index cannot move down, so the stored order stays the
    // same.
    m_Budget.MoveCategoryDown(15);
    EXPECT_EQ(StoredOrder(), stored);
    m_Budget.m_Categories[2].m_Expanded = false;
    // The category at index 2 is collapsed first, so the checks below show that a move brings it
    // back expanded with its 8 costs listed.
    m_Budget.MoveCategoryUp(2); // "Bride's Attire / Appearance"
    EXPECT_EQ(m_Budget.m_Categories[1].m_Name, CString("Bride's Attire / Appearance"));
    EXPECT_TRUE(m_Budget.m_Categories[1].m_Expanded);
    EXPECT_EQ(m_Budget.m_Categories[1].m_CostCount, 8);
    EXPECT_EQ(StoredOrder(), SheetOrder());
    m_Budget.MoveCategoryDown(1);
    // Moving it back down restores the order captured before the moves.
    EXPECT_EQ(StoredOrder(), stored);
}

TEST_F(CommandTest, DeletingACategoryTakesItsCostsByIdThenTheCategory)
{
    OpenSample();
    // Roses is stored but not on the sheet, so the delete, which goes by the sheet's cost ids,
    // leaves it: the 2 remaining costs are the Limousine and Roses.
    const int other = AddCost("Flowers", "Roses", "5"); // not on the sheet until a reload
    m_Budget.SelectCategory(0);
    std::vector<CString> questions;
    // Records each confirmation message and answers IDOK, so the delete goes ahead.
    CWndDriver::WhenModalShown([&questions](CDialog& question) {
        questions.push_back(static_cast<frmConfirm&>(question).m_Message);
        question.EndDialog(IDOK);
    });
    m_Budget.DeleteSelected();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], CString("Do you wish to remove the category 'Bride's Attire' from your budget?\r\n\r\n"
                                    "WARNING: All costs within this category will also be removed."));
    EXPECT_EQ(Count("Costs"), 2);
    // The remaining categories are renumbered from 0 once the first one is gone.
    EXPECT_EQ(StoredOrder(), (std::vector<CString>{"Cars:0", "Flowers:1"}));
    EXPECT_EQ(StoredOrder(), SheetOrder());
    EXPECT_EQ(OnButtons(), CString());
    // 300 is the Limousine alone; the stored Roses with 5 is not counted, because it is not on the
    // sheet.
    EXPECT_EQ(Setting("OverallBudget"), CString("300"));
    (void)other;
}

TEST_F(CommandTest, AFailingDeleteKeepsTheRowWithOneNotice)
{
    OpenSample();
    // The trigger aborts every delete on Costs, so the write fails after the user confirms.
    Execute("CREATE TRIGGER KeepCosts BEFORE DELETE ON Costs BEGIN SELECT RAISE(ABORT, 'no'); END");
    m_Budget.SelectCost(1, 0);
    CWndDriver::WhenModalShown([](CDialog& question) { question.EndDialog(IDOK); });
    m_Budget.DeleteSelected();
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], CString("Your change to the budget could not be saved."));
    EXPECT_EQ(Count("Costs"), 3);
    // SelectCost(1, 0) is the Limousine; the Cars category still lists it after the failure.
    EXPECT_EQ(m_Budget.m_Categories[1].m_CostCount, 1);
}

TEST_F(CommandTest, AFailingRenumberShowsTheStoredOrder)
{
    OpenSample();
    // The trigger aborts every update on CostCategories, so the renumbering of a move cannot be
    // stored.
    Execute("CREATE TRIGGER KeepOrder BEFORE UPDATE ON CostCategories BEGIN SELECT RAISE(ABORT, 'no'); END");
    m_Budget.MoveCategoryDown(0);
    EXPECT_EQ(m_Notices.size(), 1u);
    // The sheet falls back to the stored order, which is unchanged.
    EXPECT_EQ(SheetOrder(), (std::vector<CString>{"Bride's Attire:0", "Cars:1", "Flowers:2"}));
}

// A move the plan refuses because the sheet was stale (the category went
// behind its back) shows what is stored, with nothing selected and the row
// buttons greyed, and says so.
TEST_F(CommandTest, AStaleMoveShowsTheStoredOrderAndSaysSo)
{
    OpenSample();
    Click(CPoint(50, CategoryTop(0) + 10));
    // The category is removed behind the sheet's back while the sheet still shows it selected.
    Execute("DELETE FROM CostCategories WHERE Name='Bride''s Attire'");
    m_Budget.MoveCategoryDown(0);
    EXPECT_EQ(m_Notices, std::vector<CString>{"Your change to the budget could not be saved."});
    // The reload shows the stored numbers 1 and 2 as they are; the gap left at 0 is not
    // renumbered.
    EXPECT_EQ(SheetOrder(), (std::vector<CString>{"Cars:1", "Flowers:2"}));
    EXPECT_EQ(StoredOrder(), SheetOrder());
    EXPECT_EQ(OnButtons(), CString());
}

TEST_F(CommandTest, NotesAreStoredForCostsOnly)
{
    OpenSample();
    CWndDriver::WhenModalShown([](CDialog& popup) {
        auto& note = static_cast<frmAddNote&>(popup);
        // The text contains apostrophes, so storing it also exercises the quoting of the SQL text.
        note.m_TextBoxes[0].m_Text = "O'Brien's deposit";
        note.OnAccept();
    });
    m_Budget.SelectCost(0, 1);
    m_Budget.AddNote();
    const CString veil = CString::Formatted("SELECT * FROM Costs WHERE Name='Veil'");
    CDbRecordsetPtr recordset;
    OpenRecordset(recordset, veil);
    SetCurrentRecordset(recordset);
    EXPECT_EQ(ReadFieldString("MyNotes"), CString("O'Brien's deposit"));
    EXPECT_EQ(m_Budget.m_Categories[0].m_Costs[1].m_MyNotes, CString("O'Brien's deposit"));
    // EditNote and DeleteNote are the last two of the eight initials, so "NX" means both are on
    // once a note exists.
    EXPECT_EQ(OnButtons().Right(2), CString("NX"));

    // DeleteNote asks first; IDOK answers yes, and the stored note becomes empty.
    CWndDriver::WhenModalShown([](CDialog& question) { question.EndDialog(IDOK); });
    m_Budget.DeleteNote();
    OpenRecordset(recordset, veil);
    SetCurrentRecordset(recordset);
    EXPECT_EQ(ReadFieldString("MyNotes"), CString(""));

    // A category selected: the popup runs and nothing is stored.
    m_Budget.SelectCategory(1);
    CWndDriver::WhenModalShown([](CDialog& popup) {
        auto& note = static_cast<frmAddNote&>(popup);
        note.m_TextBoxes[0].m_Text = "nowhere";
        note.OnAccept();
    });
    m_Budget.AddNote();
    CDbRecordsetPtr nowhere;
    // Counts any cost carrying the note text; 0 shows that the accepted popup stored nothing while
    // a category was selected.
    OpenRecordset(nowhere, "SELECT COUNT(*) AS N FROM Costs WHERE MyNotes='nowhere'");
    SetCurrentRecordset(nowhere);
    EXPECT_EQ(ReadFieldInt("N"), 0);
}

TEST_F(CommandTest, TheResetClearsEverythingOnlyWhenConfirmed)
{
    Execute("UPDATE Settings SET Value1='420' WHERE Name='OverallBudget'");
    OpenSample();
    // Ending the confirmation with 0 refuses the reset, so ResetBudget returns false and all 3
    // costs stay.
    CWndDriver::WhenModalShown([](CDialog& confirm) { confirm.EndDialog(0); });
    EXPECT_FALSE(m_Budget.ResetBudget());
    EXPECT_EQ(Count("Costs"), 3);
    CWndDriver::WhenModalShown([](CDialog& confirm) { confirm.EndDialog(IDOK); });
    // Set false first, so the check after the reset shows that the reset itself sets it.
    m_Budget.m_IntroPending = false;
    EXPECT_TRUE(m_Budget.ResetBudget());
    EXPECT_EQ(Count("Costs"), 0);
    EXPECT_EQ(Count("CostCategories"), 0);
    EXPECT_EQ(Setting("OverallBudget"), CString("0"));
    EXPECT_EQ(m_Budget.m_CategoryCount, 0);
    EXPECT_TRUE(m_Budget.m_IntroPending);
    // After a reset the screen counts as not yet entered, so the introduction can run again.
    EXPECT_EQ(m_Budget.m_BudgetScreenEntered, BUDGET_NOT_ENTERED);
    // Cleared so the pending introduction does not run after this test ends.
    m_Budget.m_IntroPending = false; // no introduction in this test
}

} // namespace

namespace {

TEST_F(CommandTest, ADoubleClickEditsAndACancelledEditStillStoresTheTotal)
{
    OpenSample();
    // 5 is stored first so the check below shows that the total is written again even though the
    // edit was cancelled.
    Execute("UPDATE Settings SET Value1='5' WHERE Name='OverallBudget'");
    CString opened;
    CWndDriver::WhenModalShown([&opened](CDialog& popup) {
        opened = static_cast<frmBase&>(popup).m_TextBoxes[0].m_Text;
        popup.EndDialog(0);
    });
    const CPoint row(100, CostTop(0, 0) + 8);
    // A click comes first, as it does before a real double click.
    Click(row);
    m_Budget.OnElementDoubleClick(0, row);
    EXPECT_EQ(opened, CString("Dress"));
    // 420 is 100 + 20 + 300, the three sample costs summed.
    EXPECT_EQ(Setting("OverallBudget"), CString("420"));
}

} // namespace

// The check list's commands on a painted list: the hit test and the press,
// keys, type-ahead, the filter, ticking off and deleting on a plan that
// refuses the change, adding and editing through the popups, printing and
// the text file.

#include "CCheckListFixture.h"

#include "framework/ElementLookup.h"
#include "framework/frmConfirm.h"
#include "platform/dialogs/CFileDialog.h"
#include "summary/frmAddCheckListItem.h"
#include "summary/frmEditCheckListItem.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <fstream>
#include <sstream>

namespace {

class CheckListCommandsTest : public CCheckListFixture {
protected:
    void SetUp() override
    {
        CCheckListFixture::SetUp();
        // Today is fixed at 1 March 2024, so a task due 5 March reports 4 days left.
        m_Clock = std::make_unique<FixedClock>(FixedClock::Utc(1, 3, 2024));
    }
    void TearDown() override
    {
        // Drops any queued file-dialog answers, so an answer one test left unused cannot answer a
        // later test's dialog.
        CFileDialog::ClearTestAnswers();
        CCheckListFixture::TearDown();
    }
    // Three tasks, or enough to show the scroll bar, painted.
    frmCheckList& OpenList(bool long_ = false)
    {
        // apple, banana and berry fall due on 1 to 3 June. The long list adds ten cherries due 4
        // to 13 June, making thirteen tasks, enough to show the scroll bar.
        AddTask("apple", 1, 6, 2024);
        AddTask("banana", 2, 6, 2024);
        AddTask("berry", 3, 6, 2024);
        for (int i = 0; long_ && i < 10; ++i)
            AddTask("cherry", 4 + i, 6, 2024);
        frmCheckList& screen = Open();
        // The grab forces a paint before any row point is computed.
        m_Driver.Grab();
        return screen;
    }
    frmCheckList& Screen() { return *m_Screen; }
    // x is taken as given, and y is measured from the row's top.
    CPoint RowPoint(int index, int dx, int dy) { return CPoint(dx, Screen().m_Items[index].m_PositionY + dy); }
    int Selected() { return Screen().SelectedIndex(); }
    // Reads the stored tick for one task, or -1 when no row with that ID is found.
    static int Status(std::int64_t id)
    {
        CDbRecordsetPtr rows = CreateRecordset();
        OpenRecordset(rows, CString::Formatted("SELECT * FROM CheckListItems WHERE ID=%i", static_cast<int>(id)));
        if (!rows->IsOpen() || rows->IsEOF())
            return -1;
        SetCurrentRecordset(rows);
        return ReadFieldInt("CompletedStatus");
    }

    std::unique_ptr<FixedClock> m_Clock;
};

} // namespace

TEST_F(CheckListCommandsTest, HitTestFindsRowsBoxesAndMarkersWithAndWithoutTheScrollBar)
{
    for (bool scrollBar : {false, true}) {
        frmCheckList& screen = OpenList(scrollBar);
        ASSERT_EQ(screen.m_ScrollBar.m_Visible, scrollBar);
        // With the bar shown, the completion box moves 20 pixels left. It spans x 479 to 496
        // without the bar and 459 to 476 with it, 5 to 22 pixels into the row, while the expand
        // box stays at x 19 to 33, y 7 to 21.
        const int w = scrollBar ? 20 : 0;
        const int id = screen.m_Items[1].m_ID;
        struct Case {
            CPoint point;
            int code;
        } cases[] = {
            {RowPoint(1, 100, 30), HIT_ROW},
            {RowPoint(1, 479 - w, 5), HIT_COMPLETION_BOX},
            {RowPoint(1, 496 - w, 22), HIT_COMPLETION_BOX},
            {RowPoint(1, 19, 7), HIT_EXPAND_BOX},
            {RowPoint(1, 33, 21), HIT_EXPAND_BOX},
            {RowPoint(1, 10, 30), HIT_NOTHING},
        };
        for (const Case& c : cases) {
            screen.HitTest(c.point);
            EXPECT_EQ(screen.m_HitInfo.m_HitCode, c.code) << c.point.x << "," << c.point.y << " bar " << scrollBar;
            if (c.code != HIT_NOTHING) {
                EXPECT_EQ(screen.m_HitInfo.m_HitRowID, id);
            }
        }
        if (scrollBar) {
            // (490,200) lies on the scroll bar, which the hit test does not treat as a row.
            screen.HitTest(CPoint(490, 200));
            EXPECT_EQ(screen.m_HitInfo.m_HitCode, HIT_NOTHING) << "the scroll bar";
        }
        Close();
        // The table is emptied so the second pass starts from its own thirteen tasks rather than
        // adding them to the first three.
        Execute("DELETE FROM CheckListItems");
    }
}

TEST_F(CheckListCommandsTest, APressSelectsARowAndOnlyTheSideColumnsKeepTheSelection)
{
    frmCheckList& screen = OpenList();
    m_Driver.Click(RowPoint(0, 100, 30));
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(screen.m_ToolButtons.FindButton("Edit")->m_Disabled);

    m_Driver.Click(RowPoint(1, 490, 10)); // the completion box inside the right column: ticks, keeps the selection
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(screen.m_Items[1].m_Completed);
    m_Driver.Click(RowPoint(1, 480, 10)); // its three leftmost columns lie outside it: deselect
    EXPECT_EQ(Selected(), -1);
    // The click at x 480 still hits the completion box, so it unticks task 1 as it deselects.
    EXPECT_FALSE(screen.m_Items[1].m_Completed);
    EXPECT_TRUE(screen.m_ToolButtons.FindButton("Edit")->m_Disabled);

    m_Driver.Click(RowPoint(2, 26, 14)); // the expand marker expands and selects
    EXPECT_TRUE(screen.m_Rows.IsExpanded(screen.m_Items[2].m_ID));
    EXPECT_EQ(Selected(), 2);
    // Grabbing repaints the expanded row before the second click.
    m_Driver.Grab();
    m_Driver.Click(RowPoint(2, 26, 14)); // and collapses, the selection kept
    EXPECT_FALSE(screen.m_Rows.IsExpanded(screen.m_Items[2].m_ID));
    EXPECT_EQ(Selected(), 2);
}

TEST_F(CheckListCommandsTest, KeysMoveTheSelectionExpandAndDelete)
{
    frmCheckList& screen = OpenList();
    m_Driver.PressKey(VK_DOWN);
    EXPECT_EQ(Selected(), -1) << "nothing selected, nothing moves";
    screen.SelectItem(2);
    // Down on the last row, index 2, stays put; three Ups from 2 stop at 0, the top.
    m_Driver.PressKey(VK_DOWN);
    EXPECT_EQ(Selected(), 2);
    m_Driver.PressKey(VK_UP);
    m_Driver.PressKey(VK_UP);
    m_Driver.PressKey(VK_UP);
    EXPECT_EQ(Selected(), 0);
    m_Driver.PressKey(VK_RETURN);
    EXPECT_TRUE(screen.m_Rows.IsExpanded(screen.m_Items[0].m_ID));
    m_Driver.PressKey(VK_RETURN);
    EXPECT_TRUE(screen.m_Rows.IsExpanded(screen.m_Items[0].m_ID)) << "Enter never collapses";

    // The buttons disabled: Ctrl+X does nothing, Delete still deletes.
    screen.m_ToolButtons.FindButton("Delete")->SetDisabled(true);
    int asked = 0;
    CWndDriver::WhenModalShown([&](CDialog& confirm) {
        ++asked;
        CWndDriver(&confirm).PressKey('Y', "y");
    });
    // With Delete greyed, Ctrl+X asks nothing, while the Delete key still shows the confirm.
    // Answering y removes task 0 from both the list and the table and clears the selection.
    m_Driver.PressKey('X', CString(), MK_CONTROL);
    EXPECT_EQ(asked, 0);
    m_Driver.PressKey(VK_DELETE);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(screen.ItemCount(), 2);
    EXPECT_EQ(TaskCount(), 2);
    EXPECT_EQ(Selected(), -1);
    EXPECT_TRUE(screen.m_ToolButtons.FindButton("Edit")->m_Disabled);

    screen.SelectItem(0);
    bool edited = false;
    CWndDriver::WhenModalShown([&](CDialog& popup) {
        edited = dynamic_cast<frmEditCheckListItem*>(&popup) != nullptr;
        popup.EndDialog(0);
    });
    // Ctrl+E with task 0 selected opens the edit popup, which the hook closes at once with 0.
    m_Driver.PressKey('E', CString(), MK_CONTROL);
    EXPECT_TRUE(edited);
}

TEST_F(CheckListCommandsTest, TypeAheadFindsTheFirstNameAtOrAfterTheTypedText)
{
    frmCheckList& screen = OpenList();
    // cherry is added after opening, so LoadItems reloads the list as apple, banana, berry,
    // cherry.
    AddTask("cherry", 9, 6, 2024);
    screen.LoadItems();
    // Each search takes the first name not before the typed text. b finds banana and be finds
    // berry. z comes after cherry and finds nothing. bz sorts after berry but before cherry, so it
    // selects index 3.
    m_Driver.PressKey('B', "b");
    EXPECT_EQ(Selected(), 1);
    m_Driver.PressKey('E', "e");
    EXPECT_EQ(screen.m_TypeAhead.Text(), "be");
    EXPECT_EQ(Selected(), 2);
    m_Driver.PressKey(VK_SHIFT);
    EXPECT_EQ(screen.m_TypeAhead.Text(), "be") << "a key that types nothing leaves the search";
    // Firing the type-ahead timer empties the typed text, so the next key starts a new search.
    m_Driver.FireTimer(TYPEAHEAD_TIMER);
    EXPECT_EQ(screen.m_TypeAhead.Text(), "");
    m_Driver.PressKey('Z', "z");
    EXPECT_EQ(Selected(), 2) << "past every name: nothing found";
    m_Driver.FireTimer(TYPEAHEAD_TIMER);
    m_Driver.PressKey('B', "B", MK_SHIFT);
    EXPECT_EQ(Selected(), 1) << "a capital finds from b on";
    m_Driver.FireTimer(TYPEAHEAD_TIMER);
    m_Driver.PressKey('B', "b");
    m_Driver.PressKey('Z', "z");
    EXPECT_EQ(Selected(), 3) << "bz: the first name at or after it";
}

// Each filter reloads the list with nothing selected, so the buttons that
// act on the selected task are greyed: the task chosen before may be hidden.
TEST_F(CheckListCommandsTest, TheFilterCyclesAndReloads)
{
    frmCheckList& screen = OpenList();
    // Task 1 is ticked in the table, so filter 1 shows that one task, filter 2 the two open ones
    // and filter 0 all three.
    Execute(CString::Formatted("UPDATE CheckListItems SET CompletedStatus=1 WHERE ID=%i", screen.m_Items[1].m_ID));
    m_Driver.Click(RowPoint(0, 100, 30));
    ASSERT_EQ(Selected(), 0);
    ASSERT_TRUE(screen.m_ToolButtons.IsEnabled("Edit"));
    const int counts[] = {1, 2, 3};
    const int filters[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        // (320,10) is the filter button; each click moves the filter from 0 to 1 to 2 and back to
        // 0.
        m_Driver.Click(CPoint(320, 10));
        EXPECT_EQ(screen.m_Filter, filters[i]);
        EXPECT_EQ(screen.ItemCount(), counts[i]);
        EXPECT_FALSE(screen.m_FilterPressed);
        EXPECT_EQ(Selected(), -1);
        EXPECT_FALSE(screen.m_ToolButtons.IsEnabled("Edit")) << filters[i];
        EXPECT_FALSE(screen.m_ToolButtons.IsEnabled("Delete")) << filters[i];
        EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{}) << filters[i];
    }
    // A task ticked off under the open filter stays until the next load.
    m_Driver.Click(CPoint(320, 10));
    m_Driver.Click(CPoint(320, 10));
    ASSERT_EQ(screen.m_Filter, 2);
    m_Driver.Grab();
    m_Driver.Click(RowPoint(0, 485, 10));
    EXPECT_TRUE(screen.m_Items[0].m_Completed);
    // A tick does not reload the list, so the ticked task still counts among the two.
    EXPECT_EQ(screen.ItemCount(), 2);
}

TEST_F(CheckListCommandsTest, ARefusedTickOrDeleteChangesNothingAndSaysSo)
{
    frmCheckList& screen = OpenList();
    const int id = screen.m_Items[0].m_ID;
    // The triggers abort every update and delete on CheckListItems, so both the tick and the
    // delete fail in the database.
    Execute("CREATE TRIGGER RefuseTick BEFORE UPDATE ON CheckListItems BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Execute("CREATE TRIGGER RefuseDelete BEFORE DELETE ON CheckListItems BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The refused tick leaves the row and its stored status at 0 and raises one notice; the
    // refused delete keeps all three tasks and raises a second notice.
    m_Driver.Click(RowPoint(0, 485, 10));
    EXPECT_FALSE(screen.m_Items[0].m_Completed);
    EXPECT_EQ(Status(id), 0);
    EXPECT_EQ(m_Notices.size(), 1u);

    screen.SelectItem(0);
    CWndDriver::WhenModalShown([](CDialog& confirm) { CWndDriver(&confirm).PressKey('Y', "y"); });
    m_Driver.PressKey(VK_DELETE);
    EXPECT_EQ(screen.ItemCount(), 3);
    EXPECT_EQ(TaskCount(), 3);
    EXPECT_EQ(m_Notices.size(), 2u);
}

TEST_F(CheckListCommandsTest, AnAddedTaskIsSelectedAndScrolledIntoView)
{
    OpenList(true);
    // Help stage 2 is set so that the add's step to stage 3 can be seen.
    Screen().m_HelpStage = 2;
    // The hook fills the popup's name and due-date fields and accepts, as a user would.
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        auto& popup = static_cast<frmAddCheckListItem&>(dialog);
        FindElementByKey(popup.m_TextBoxes, "CheckListItemName")->m_Text = "Mum's dress fitting";
        popup.m_DropDowns.FindDropDown("DayDue")->m_Text = "30";
        popup.m_DropDowns.FindDropDown("MonthDue")->m_Text = "December";
        popup.m_DropDowns.FindDropDown("YearDue")->m_Text = "2024";
        popup.OnAccept();
    });
    m_Driver.Click(CPoint(102 + 15, 13)); // the add button
    frmCheckList& screen = Screen();
    // The new task lands at index 13, the last of fourteen.
    ASSERT_EQ(screen.ItemCount(), 14);
    EXPECT_EQ(Selected(), 13);
    EXPECT_EQ(screen.m_Items[13].m_ItemName, "Mum's dress fitting");
    EXPECT_EQ(screen.m_HelpStage, 3);
    m_Driver.Grab();
    m_Driver.Grab();
    // The new task's bottom, less the scroll offset, must be no lower than 536, and an offset
    // above 0 shows the list has scrolled.
    EXPECT_LE(screen.m_Items[13].m_BottomY - screen.m_ScrollOffset, 536) << "scrolled into view";
    EXPECT_GT(screen.m_ScrollOffset, 0);
}

TEST_F(CheckListCommandsTest, APrintoutCarriesTheTitleTheTasksAndAtMostAHundredLinesOfDescription)
{
    // 300 lines, each long enough to fill its own row, take the description past the hundred-line
    // limit, so Line299 is cut.
    CString longText;
    for (int i = 0; i < 300; ++i)
        longText += CString::Formatted("Line%03i is one of a long description, long enough to fill its own row. ", i);
    AddTask("Book the band", 5, 3, 2024, 0, longText.ToUtf8().c_str());
    AddTask("Done already", 1, 2, 2024, 1);
    frmCheckList& screen = Open();
    // The recording printer is made before PrintList so that it captures the job PrintList sends.
    CRecordingPrinter printer;
    screen.PrintList();
    ASSERT_EQ(printer.JobCount(), 1);
    const CPrintRecord& job = printer.LastJob();
    CString all;
    for (const CPrintedPage& page : job.pages)
        all += page.Text() + "\n";
    const CPrintedText* title = job.pages.at(0).FindText("Check List");
    ASSERT_NE(title, nullptr);
    // A title x past a third of 4800 shows the title is centred rather than set at the left.
    EXPECT_GT(title->x, 4800 / 3) << "centred";
    EXPECT_GE(all.Find("Done already (0 days left to complete this task)"), 0);
    // Book the band is due 5 March, four days after the fixed 1 March.
    EXPECT_GE(all.Find("Book the band (4 days left to complete this task)"), 0);
    EXPECT_GE(all.Find("Line000"), 0);
    EXPECT_LT(all.Find("Line299"), 0) << "cut after the hundredth line";
}

TEST_F(CheckListCommandsTest, TheTextFileHoldsEachTaskInItsBlock)
{
    CTempFolder folder;
    std::string path = folder.File("list.txt");
    auto read = [&] {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    frmCheckList& empty = Open();
    CFileDialog::QueueTestAnswer(IDOK, path.c_str());
    // With no tasks, the file holds only the title line.
    empty.PrintListToFile();
    EXPECT_EQ(read(), "Check List\r\n");
    Close();

    AddTask("Cake", 2, 3, 2024, 0, "Two tiers\r\nlemon");
    AddTask("Rings", 3, 3, 2024);
    frmCheckList& screen = Open();
    CFileDialog::QueueTestAnswer(IDOK, path.c_str());
    screen.PrintListToFile();
    std::string rule(80, '_');
    // After the title and a line holding one space, each task writes an 80-underscore rule, its
    // name with the days left (Cake due 2 March gives 1 day, Rings due 3 March gives 2), and a
    // space line. A description adds its own lines and another space line.
    EXPECT_EQ(read(), "Check List\r\n \r\n" + rule + "\r\nCake (1 days left to complete this task)\r\n \r\nTwo tiers\r\n"
                      "lemon\r\n \r\n" + rule + "\r\nRings (2 days left to complete this task)\r\n \r\n");
    // The file is removed first, so its absence after the cancelled dialog shows that nothing was
    // written.
    std::remove(path.c_str());
    CFileDialog::QueueTestAnswer(IDCANCEL);
    screen.PrintListToFile();
    EXPECT_FALSE(std::ifstream(path).good()) << "a cancelled dialog writes nothing";
}

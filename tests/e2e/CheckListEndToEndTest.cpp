// The check list as a user meets it, in the real planner from the title
// screen: the first visit with the wedding date left blank, which fills the
// default tasks; and, once set up, a task added (its name typed, its date
// chosen by keys) and ticked off by its cross. Each keeps its picture and
// checks what the plan holds afterwards.

#include "tests/support/CDesktop.h"

#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "framework/frmBase.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace {

class CheckListEndToEnd : public ::testing::Test {
protected:
    // The plan as these statements leave it (start-up asks nothing), the
    // planner started, and its check list opened from the title screen.
    void OpenCheckList(std::initializer_list<const char*> statements)
    {
        for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                                "UPDATE Settings SET Value1='Canada' WHERE Name='Country'"})
            ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql;
        for (const char* sql : statements)
            ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql;
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
        std::string missing = m_Session.Start();
        ASSERT_TRUE(missing.empty()) << missing;
        ASSERT_TRUE(m_Session.StartPlanner(m_Planner));
        std::string title = Desktop().WaitForWindow("Orvanta: Welcome");
        ASSERT_FALSE(title.empty()) << "the title screen did not show";
        Desktop().ClosePopupsOver(title);
        Desktop().Click(title, 285, 394); // the check-list tile
        m_CheckList = Desktop().WaitForWindow("Orvanta: Check List");
        ASSERT_FALSE(m_CheckList.empty()) << "the check list did not show";
    }
    // Keeps the picture, closes the planner and opens its plan again.
    void KeepPictureAndClose(const char* name)
    {
        std::filesystem::create_directories(ORVANTA_ARTIFACTS);
        std::string picture = std::string(ORVANTA_ARTIFACTS) + "/" + name;
        EXPECT_TRUE(Desktop().SaveScreen(picture)) << picture;
        Desktop().Click(m_CheckList, 780 - 16, 13);
        EXPECT_EQ(m_Planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
        g_MainConnection.Open(m_Install.DatabaseFile("Corvelle.mdb"));
    }
    const CDesktop& Desktop() const { return m_Session.Desktop(); }

    CTestInstall m_Install;
    CDesktopSession m_Session;
    CChildProcess m_Planner;
    std::string m_CheckList;
};

} // namespace

TEST_F(CheckListEndToEnd, FirstVisitWithABlankDateFillsTheDefaultTasks)
{
    OpenCheckList({});
    std::string intro = Desktop().WaitForWindow("Set Wedding Date");
    ASSERT_FALSE(intro.empty()) << "the first visit did not ask for the wedding date";
    Desktop().Click(intro, 397, 274); // Accept, the date left blank
    std::string confirm = Desktop().WaitForWindow("Confirm");
    ASSERT_FALSE(confirm.empty()) << "the blank date was not questioned";
    Desktop().Click(confirm, 279, 264); // Yes
    std::string offer = Desktop().WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    Desktop().Click(offer, 104, 139); // Later
    ASSERT_TRUE(Desktop().WaitForWindowGone(offer)) << "the tutorial offer stayed";
    KeepPictureAndClose("e2e-check-list.png");

    EXPECT_EQ(CountRows("CheckListItems"), 61);
    EXPECT_EQ(SettingValue("CheckListEntered"), "1");
    CDate today = CDateUtil::TodayUtc();
    EXPECT_EQ(SettingValue("ProvisionalWeddingDate", "Value3").ToInt(), today.year + 1);
    EXPECT_EQ(SettingValue("WeddingDate"), "9999");
}

TEST_F(CheckListEndToEnd, AddATaskAndTickItOff)
{
    OpenCheckList({"UPDATE Settings SET Value1='1' WHERE Name='CheckListEntered'",
                   "UPDATE Help SET ShowHelp='999' WHERE FormName='CheckList'"});
    Desktop().Click(m_CheckList, 117, 13); // Add a Check List Item
    std::string add = Desktop().WaitForWindow("Add Check List Item");
    ASSERT_FALSE(add.empty()) << "the add popup did not show";
    Desktop().Click(add, 200, 115);
    Desktop().Focus(add); // the click leaves the keyboard with the screen behind
    Desktop().Type("Order the flowers");
    Desktop().Key("Tab");  // the description
    Desktop().Key("Tab");  // the day
    Desktop().Key("Down"); // its list opens
    for (int i = 0; i < 12; ++i)
        Desktop().Key("Down");
    Desktop().Key("Tab"); // chosen; on to the month
    Desktop().Key("Down");
    Desktop().Key("j"); // a month of J
    Desktop().Key("Tab");
    Desktop().Key("Down");
    for (int i = 0; i < 40; ++i)
        Desktop().Key("Down");
    Desktop().Key("Return");
    Desktop().Key("Return"); // Enter outside the text boxes accepts

    ASSERT_TRUE(Desktop().WaitForWindowGone(add)) << "the add popup stayed";

    // The only task, selected, in the first row: its cross.
    const std::string plan = m_Install.DatabaseFile("Corvelle.mdb");
    Desktop().Click(m_CheckList, 487, 94);
    EXPECT_TRUE(WaitUntil([&plan] {
        return PlanRows(plan, "SELECT CompletedStatus FROM CheckListItems", "CompletedStatus") ==
               std::vector<std::string>{"1"};
    })) << "the cross did not tick the task off";
    KeepPictureAndClose("e2e-check-list-task-done.png");

    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT * FROM CheckListItems");
    ASSERT_TRUE(rows->IsOpen() && !rows->IsEOF()) << "no task was added";
    SetCurrentRecordset(rows);
    EXPECT_EQ(ReadFieldString("ItemName"), "Order the flowers");
    EXPECT_EQ(ReadFieldInt("DateDueDay"), 13);
    EXPECT_NE(frmBase::MonthName(ReadFieldInt("DateDueMonth")).Find("J"), -1);
    EXPECT_EQ(ReadFieldInt("CompletedStatus"), 1);
    EXPECT_EQ(CountRows("CheckListItems"), 1);
}

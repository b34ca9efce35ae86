// The check list's saves: a task added, edited, ticked, removed, a reminder
// marked shown, the default tasks filled in; and a write the plan refuses,
// after which nothing of that change is stored.

#include "plan/checklist/CCheckListDefaultFill.h"
#include "plan/checklist/CCheckListReminders.h"
#include "plan/checklist/CCheckListRows.h"
#include "plan/checklist/CCheckListTasks.h"
#include "plan/checklist/CheckListDefaults.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test starts from an empty CheckListItems table and a CheckListEntered mark of 0, so counts
// such as DEFAULT_TASK_COUNT and the expected "0" or "1" marks hold whatever an earlier test
// stored.
class CheckListRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureExecute(g_MainConnection, "DELETE FROM CheckListItems");
        FixtureExecute(g_MainConnection, "UPDATE Settings SET Value1=0 WHERE Name='CheckListEntered'");
    }

    // One column of the task's row, as text; "(none)" without the row.
    static std::string Column(int id, const char* column)
    {
        // The column name is spliced into the SQL and the id is bound. Aliasing it as v lets one
        // GetField call read any column.
        CDbRecordset row;
        row.Open(g_MainConnection, std::string("SELECT ") + column + " AS v FROM CheckListItems WHERE ID=?", {id});
        // EOF means no row has that ID, as after Remove, so "(none)" tells a missing task from an
        // empty value.
        return row.IsEOF() ? "(none)" : row.GetField("v").AsText();
    }

    // As a fixture member it is built before SetUp runs and lasts until the test ends.
    CTestInstall m_Install;
};

TEST_F(CheckListRoutinesTest, ATaskIsAddedEditedTickedAndRemoved)
{
    // The two reminder numbers given land in Reminder2 and Reminder3, and Reminder1 is stored as
    // 0. That is why the check below reads "0 7 9999". The quotes in the name and description
    // check that text is stored as given.
    const int id = CCheckListTasks::Add("Bride's shoes", "Buy \"them\"", CDate{9, 10, 2030}, 7, 9999);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Column(id, "ItemName"), "Bride's shoes");
    EXPECT_EQ(Column(id, "Description"), "Buy \"them\"");
    // CDate{9, 10, 2030} is read back as day 9, month 10, year 2030.
    EXPECT_EQ(Column(id, "DateDueDay") + "/" + Column(id, "DateDueMonth") + "/" + Column(id, "DateDueYear"),
              "9/10/2030");
    EXPECT_EQ(Column(id, "Reminder1") + " " + Column(id, "Reminder2") + " " + Column(id, "Reminder3"), "0 7 9999");

    // All three reminders are marked shown first, so the flags given to Edit show which ones it
    // resets.
    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET Reminder1Reminded='Yes', Reminder2Reminded='Yes', "
                             "Reminder3Reminded='Yes' WHERE ID=?",
                             {id});
    // The flags {true, false, true} come back as "NoYesNo". A true flag sets that reminder back to
    // 'No', and a false one leaves the stored 'Yes'. Here too, 3 and 4 go to Reminder2 and
    // Reminder3.
    ASSERT_TRUE(CCheckListTasks::Edit(id, "Groom's shoes", "Black", CDate{1, 2, 2031}, 3, 4, {true, false, true}));
    EXPECT_EQ(Column(id, "ItemName"), "Groom's shoes");
    EXPECT_EQ(Column(id, "DateDueYear"), "2031");
    EXPECT_EQ(Column(id, "Reminder2") + " " + Column(id, "Reminder3"), "3 4");
    // Only the reminders asked for are shown again.
    EXPECT_EQ(Column(id, "Reminder1Reminded") + Column(id, "Reminder2Reminded") + Column(id, "Reminder3Reminded"),
              "NoYesNo");

    ASSERT_TRUE(CCheckListTasks::SetCompleted(id, true));
    EXPECT_EQ(Column(id, "CompletedStatus"), "1");
    // Clearing the tick is checked as well, so the column must follow each call rather than only
    // ever being set.
    ASSERT_TRUE(CCheckListTasks::SetCompleted(id, false));
    EXPECT_EQ(Column(id, "CompletedStatus"), "0");

    // MarkShown takes the reminder's column name, and the check shows it writes 'Yes' to that
    // column.
    ASSERT_TRUE(CCheckListReminders::MarkShown(g_MainConnection, "Reminder1Reminded", id));
    EXPECT_EQ(Column(id, "Reminder1Reminded"), "Yes");

    ASSERT_TRUE(CCheckListTasks::Remove(id));
    EXPECT_EQ(Column(id, "ItemName"), "(none)");
}

TEST_F(CheckListRoutinesTest, TheDefaultFillPlacesEveryTaskOverThePlanAndMarksTheVisit)
{
    const CDate start{15, 3, 2030};
    // The same start date and 400 are passed to DueDateForOffset below, so the test's due dates
    // match the fill's own.
    ASSERT_TRUE(CCheckListDefaultFill::Fill(start, 400));
    EXPECT_EQ(CountRows("CheckListItems"), DEFAULT_TASK_COUNT);
    EXPECT_EQ(SettingValue("CheckListEntered"), "1");
    // Only the first and last default tasks are checked, each against its computed due date with
    // CompletedStatus 0.
    for (const CDefaultTask& task : {DEFAULT_TASKS[0], DEFAULT_TASKS[DEFAULT_TASK_COUNT - 1]}) {
        const CDate due = CDateUtil::DueDateForOffset(start, 400, task.m_Offset);
        CDbRecordset row;
        row.Open(g_MainConnection,
                 "SELECT count(*) AS n FROM CheckListItems WHERE ItemName=? AND Description=? AND DateDueDay=? AND "
                 "DateDueMonth=? AND DateDueYear=? AND CompletedStatus=0",
                 {task.m_ItemName, task.m_Description, due.day, due.month, due.year});
        // A count of exactly 1 fails on a missing task and on a duplicated one. The message names
        // the task.
        EXPECT_EQ(row.GetField("n").AsInteger(), 1) << task.m_ItemName;
    }

    FixtureExecute(g_MainConnection, "UPDATE Settings SET Value1=0 WHERE Name='CheckListEntered'");
    // With the mark cleared by hand, MarkEntered sets it again without adding any task.
    ASSERT_TRUE(CCheckListDefaultFill::MarkEntered());
    EXPECT_EQ(SettingValue("CheckListEntered"), "1");
    EXPECT_EQ(CountRows("CheckListItems"), DEFAULT_TASK_COUNT);
}

TEST_F(CheckListRoutinesTest, ARefusedWriteStoresNothingOfTheChange)
{
    // The kept task is the baseline that every refused change below must leave alone.
    const int kept = CCheckListTasks::Add("Kept", "", CDate{1, 1, 2030}, 9999, 9999);
    ASSERT_GT(kept, 0);
    {
        // The refusal lasts only for this block. A refused insert makes Add return -1.
        CRefusedWrite refused(g_MainConnection, "INSERT", "CheckListItems");
        EXPECT_EQ(CCheckListTasks::Add("New", "", CDate{1, 1, 2030}, 9999, 9999), -1);
    }
    {
        CRefusedWrite refused(g_MainConnection, "UPDATE", "CheckListItems");
        EXPECT_FALSE(CCheckListTasks::Edit(kept, "Changed", "", CDate{2, 2, 2031}, 1, 2, {true, true, true}));
        EXPECT_FALSE(CCheckListTasks::SetCompleted(kept, true));
        EXPECT_FALSE(CCheckListReminders::MarkShown(g_MainConnection, "Reminder1Reminded", kept));
    }
    {
        CRefusedWrite refused(g_MainConnection, "DELETE", "CheckListItems");
        EXPECT_FALSE(CCheckListTasks::Remove(kept));
    }
    // "Kept02030" is name Kept, CompletedStatus 0 and year 2030. Neither Edit's "Changed"/2031 nor
    // the tick stuck.
    EXPECT_EQ(CountRows("CheckListItems"), 1);
    EXPECT_EQ(Column(kept, "ItemName") + Column(kept, "CompletedStatus") + Column(kept, "DateDueYear"), "Kept02030");

    // The fill refused at a task in its middle, or at the mark after the
    // last task: no task of it stays and the visit is not marked.
    struct {
        const char* what;
        const char* table;
        // This is a condition on the NEW row, so only the matching write is refused.
        std::string when;
    } refusals[] = {
        {"INSERT", "CheckListItems", std::string("NEW.ItemName = '") + EscapeQuotes(DEFAULT_TASKS[30].m_ItemName).ToUtf8() + "'"},
        {"UPDATE", "Settings", "NEW.Name = 'CheckListEntered'"},
    };
    // One refusal hits the insert of DEFAULT_TASKS[30], after thirty tasks were written. The other
    // hits the CheckListEntered update. Either way, only the kept task remains and the mark stays
    // 0.
    for (const auto& r : refusals) {
        CRefusedWrite refused(g_MainConnection, r.what, r.table, r.when);
        EXPECT_FALSE(CCheckListDefaultFill::Fill(CDate{1, 1, 2030}, 365)) << r.table;
        EXPECT_EQ(CountRows("CheckListItems"), 1) << r.table;
        EXPECT_EQ(SettingValue("CheckListEntered"), "0") << r.table;
    }
}

} // namespace

namespace {

// "name" of each task the view gives, in its order, as "a,b,".
std::string Names(CCheckListRows::Filter filter)
{
    // Each name is followed by a comma, so an empty view gives "" and the order of ForEach's calls
    // is kept.
    std::string names;
    CCheckListRows::ForEach(g_MainConnection, filter,
                            [&](CCheckListRow& row) { names += row.m_ItemName.ToUtf8() + ","; });
    return names;
}

} // namespace

// The screen's views and the companion's list are one read: due order, a
// day's tasks in the order added.
TEST_F(CheckListRoutinesTest, EachViewReadsItsTasksInDueOrder)
{
    // The tasks are added out of due order. The two on 9/9/2031 are added A first, so A before B
    // shows that a day's tasks keep their order of adding.
    const struct {
        const char* name;
        CDate due;
        bool done;
    } tasks[] = {{"late", {1, 1, 2032}, false}, {"first", {5, 6, 2030}, true},
                 {"same day A", {9, 9, 2031}, false}, {"same day B", {9, 9, 2031}, true}};
    for (const auto& task : tasks) {
        const int id = CCheckListTasks::Add(task.name, "", task.due, 9999, 9999);
        if (task.done) {
            ASSERT_TRUE(CCheckListTasks::SetCompleted(id, true));
        }
    }
    EXPECT_EQ(Names(CCheckListRows::Filter::All), "first,same day A,same day B,late,");
    EXPECT_EQ(Names(CCheckListRows::Filter::Completed), "first,same day B,");
    EXPECT_EQ(Names(CCheckListRows::Filter::NotCompleted), "same day A,late,");
}

TEST_F(CheckListRoutinesTest, OneTaskIsReadAsStoredNow)
{
    const int id = CCheckListTasks::Add("Cake", "Three tiers", CDate{2, 3, 2031}, 7, 9999);
    // Reminder1 and Reminder2Reminded are changed in the table after Add, so ReadOne must read the
    // row as it stands and not the values Add was given.
    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET Reminder1=14, Reminder2Reminded='Yes' WHERE ID=?", {id});
    CCheckListRow row;
    ASSERT_TRUE(CCheckListRows::ReadOne(g_MainConnection, id, row));
    EXPECT_EQ(row.m_ItemName + "|" + row.m_Description, CString("Cake|Three tiers"));
    // Reminder[0] is the 14 written directly, and [1] and [2] are the 7 and 9999 given to Add.
    EXPECT_EQ(CString::Formatted("%i/%i/%i %i %i %i", row.m_DateDueDay, row.m_DateDueMonth, row.m_DateDueYear,
                                 row.m_Reminder[0], row.m_Reminder[1], row.m_Reminder[2]),
              CString("2/3/2031 14 7 9999"));
    // Only Reminder2Reminded holds 'Yes', and it reads as 1, giving "010".
    EXPECT_EQ(CString::Formatted("%i%i%i", row.m_ReminderShown[0], row.m_ReminderShown[1], row.m_ReminderShown[2]),
              CString("010"));
    ASSERT_TRUE(CCheckListTasks::Remove(id));
    // Once the row is removed, ReadOne reports false.
    EXPECT_FALSE(CCheckListRows::ReadOne(g_MainConnection, id, row));
}

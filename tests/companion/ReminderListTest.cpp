// Which reminders are due, and which flags a shown message sets.

#include "CReminderFixture.h"
#include "tests/support/FixtureWrites.h"

#include <vector>

namespace {

// One row of the DaysUntilDue table: a label, the clock's day, the reminder offset, the due date
// and the expected result, where 9999 means outside the window.
struct DaysCase {
    const char* what;
    CDate today;
    int offset;
    CDate due;
    int expected;
};

} // namespace

class ReminderListTest : public CReminderFixture {
protected:
    // Item names of the window's messages in list order, as UTF-8 so they compare with std::string
    // vectors.
    std::vector<std::string> Names(const frmReminder& window)
    {
        std::vector<std::string> names;
        for (const auto& message : window.Messages())
            names.push_back(message.m_ItemName.ToUtf8());
        return names;
    }
};

TEST_F(ReminderListTest, DaysUntilDueCountsCalendarDaysWithinTheOffset)
{
    // DaysUntilDue gives the calendar days from today to the due date when that count is within
    // the offset, and 9999 otherwise. For example, 30 December 2024 to 2 January 2025 is 3 days,
    // so offset 3 gives 3 and offset 2 gives 9999. Due today gives 0 even with a negative offset.
    // Dates that do not exist and fields set to 9999 give 9999, and the largest int offset gives
    // 365 for a date a year on.
    const DaysCase cases[] = {
        {"across the year end, within", {30, 12, 2024}, 3, {2, 1, 2025}, 3},
        {"across the year end, beyond", {30, 12, 2024}, 2, {2, 1, 2025}, 9999},
        {"into March of a leap year", {27, 2, 2024}, 3, {1, 3, 2024}, 3},
        {"into March of a common year", {27, 2, 2025}, 3, {1, 3, 2025}, 2},
        {"29 February is a day like any other", {27, 2, 2024}, 2, {29, 2, 2024}, 2},
        {"2100 has no 29 February", {28, 2, 2100}, 1, {1, 3, 2100}, 1},
        {"29 February 2100 does not exist", {28, 2, 2100}, 5, {29, 2, 2100}, 9999},
        {"due today, offset 0", {14, 3, 2025}, 0, {14, 3, 2025}, 0},
        {"due today, negative offset", {14, 3, 2025}, -5, {14, 3, 2025}, 0},
        {"tomorrow with offset 0", {14, 3, 2025}, 0, {15, 3, 2025}, 9999},
        {"tomorrow with a negative offset", {14, 3, 2025}, -1, {15, 3, 2025}, 9999},
        {"yesterday", {14, 3, 2025}, 30, {13, 3, 2025}, 9999},
        {"31 April", {25, 4, 2025}, 30, {31, 4, 2025}, 9999},
        {"unset day", {14, 3, 2025}, 30, {9999, 3, 2025}, 9999},
        {"unset month", {14, 3, 2025}, 30, {15, 9999, 2025}, 9999},
        {"unset year", {14, 3, 2025}, 32767, {15, 3, 9999}, 9999},
        {"a huge offset ends at once", {14, 3, 2025}, 2147483647, {14, 3, 2026}, 365},
    };
    for (const auto& c : cases) {
        SetToday(c.today);
        EXPECT_EQ(frmReminder::DaysUntilDue(c.offset, c.due.day, c.due.month, c.due.year), c.expected) << c.what;
    }
}

TEST_F(ReminderListTest, AnItemGivesOneMessageFromItsLowestEligibleReminder)
{
    // Due in 5 days with offsets 0, 7 and 14: reminder 1's window is not open yet, reminders 2 and
    // 3 are, and together they make one message, not two.
    CItemSpec item{"Order the cake", InDays(5), {0, 7, 14}};
    int id = AddItem(item);
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 1);
    const CReminderMessage& message = window.Messages()[0];
    EXPECT_EQ(message.m_DaysLeft, 5);
    EXPECT_EQ(message.m_ItemName, CString("Order the cake"));
    EXPECT_EQ(message.m_Description, CString("About Order the cake"));
    EXPECT_EQ(message.m_ItemID, id);
    EXPECT_FALSE(message.m_Shown);

    // Reminder 2 shown: reminder 3 gives the same message.
    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET Reminder2Reminded='Yes'");
    // Rebuilds the list on the same window from the table's current flags, without reopening it.
    window.BuildReminderList();
    ASSERT_EQ(window.MessageCount(), 1);
    EXPECT_EQ(window.Messages()[0].m_DaysLeft, 5);

    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET Reminder3Reminded='Yes'");
    window.BuildReminderList();
    EXPECT_EQ(window.MessageCount(), 0);
}

TEST_F(ReminderListTest, OnlyExactlyYesInTheSettingListsAnything)
{
    AddItem({"Due today", InDays(0)});
    // The match is case-sensitive: 'yes' and 'YES' list nothing, like 'No'.
    for (const char* value : {"No", "yes", "YES"}) {
        SetReminders(value);
        EXPECT_EQ(OpenWindow().MessageCount(), 0) << value;
    }
    // Without any Reminders row the window makes the two rows, 'Yes'.
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Name='Reminders'");
    frmReminder& window = OpenWindow();
    EXPECT_EQ(window.MessageCount(), 1);
    EXPECT_EQ(SettingValues("Reminders"), std::vector<std::string>{"Yes"});
    EXPECT_EQ(SettingValues("Birthdays"), std::vector<std::string>{"Yes"}) << "the Birthdays row is not made twice";

    // Only opening the window makes the missing row; a rebuild alone does not, and lists nothing.
    FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Name='Reminders'");
    window.BuildReminderList();
    EXPECT_EQ(window.MessageCount(), 0) << "a missing row lists nothing";
}

TEST_F(ReminderListTest, ShownFlagsCompletedPastAndUnsetItemsGiveNothing)
{
    // A flag that is empty or 'no' is not exactly 'No', and such an item gives no message, like
    // each item after it; 'Not yet', due in 4 days with offset 3, is one day outside its window.
    AddItem({"Empty flag", InDays(0), {0, 9999, 9999}, {"", "No", "No"}});
    AddItem({"Lower-case flag", InDays(0), {0, 9999, 9999}, {"no", "No", "No"}});
    AddItem({"Completed", InDays(0), {0, 9999, 9999}, {"No", "No", "No"}, 1});
    AddItem({"Past", InDays(-1), {0, 3, 9999}});
    AddItem({"Unset date", CDate{9999, 9999, 9999}, {0, 3, 9999}});
    AddItem({"No reminder at all", InDays(0), {9999, 9999, 9999}});
    AddItem({"Not yet", InDays(4), {3, 9999, 9999}});
    EXPECT_EQ(Names(OpenWindow()), std::vector<std::string>{});
}

TEST_F(ReminderListTest, MessagesComeInDueDateOrder)
{
    // The clock is still at kToday, so this equals InDays(300); offset 400 puts the item inside
    // its window.
    AddItem({"Next year", CDateUtil::AddDays(kToday, 300), {400, 9999, 9999}});
    AddItem({"Today", InDays(0)});
    AddItem({"In ten days A", InDays(10), {14, 9999, 9999}});
    AddItem({"In two days", InDays(2), {7, 9999, 9999}});
    AddItem({"In ten days B", InDays(10), {14, 9999, 9999}});
    // Ordered by due date; the two items due in ten days stay in their insertion order.
    EXPECT_EQ(Names(OpenWindow()),
              (std::vector<std::string>{"Today", "In two days", "In ten days A", "In ten days B", "Next year"}));
}

TEST_F(ReminderListTest, ABirthdayMarksEveryReminderWhoseWindowIsOpen)
{
    // Birthday items carry reminders 7, 2 and 0.
    CDate due = CDateUtil::AddDays(kToday, 5);
    int id = AddItem({"Anna's birthday", due, {7, 2, 0}});
    // One day of the countdown: days before the birthday, the expected days left or -1, and the
    // three flags after that day.
    struct Step {
        int daysBefore;
        int daysLeft; // -1: no message
        Flags after;
    } steps[] = {
        {5, 5, {"Yes", "No", "No"}},
        {4, -1, {"Yes", "No", "No"}},
        {2, 2, {"Yes", "Yes", "No"}},
        {1, -1, {"Yes", "Yes", "No"}},
        {0, 0, {"Yes", "Yes", "Yes"}},
    };
    for (const auto& step : steps) {
        // A new window for each day builds its list on the moved clock.
        SetToday(CDateUtil::AddDays(due, -step.daysBefore));
        frmReminder& window = OpenWindow();
        if (step.daysLeft < 0) {
            EXPECT_EQ(window.MessageCount(), 0) << step.daysBefore;
        } else {
            ASSERT_EQ(window.MessageCount(), 1) << step.daysBefore;
            EXPECT_EQ(window.Messages()[0].m_DaysLeft, step.daysLeft);
            // The paint marks the flags: at 5 days only reminder 1's 7-day window is open, at 2
            // days reminder 2's opens too, and at 0 all three are, so each painted day adds one
            // Yes.
            Paint(window);
            EXPECT_TRUE(window.Messages()[0].m_Shown);
        }
        EXPECT_EQ(FlagsOf(id), step.after) << step.daysBefore << " days before";
    }
}

TEST_F(ReminderListTest, MarkingLeavesClosedWindowsAndUnsetRemindersAlone)
{
    // Due in 4 days: offset 0 is not open, so reminder 1 stays No; offset 7 is open and becomes
    // Yes; offset 9999 is unset and its 'Maybe' is kept.
    int id = AddItem({"Send invitations", InDays(4), {0, 7, 9999}, {"No", "No", "Maybe"}});
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 1);
    Paint(window);
    EXPECT_EQ(FlagsOf(id), (Flags{"No", "Yes", "Maybe"}));
}

TEST_F(ReminderListTest, AListClosedOnItsFirstMessageMarksOnlyThatItem)
{
    int first = AddItem({"First", InDays(0)});
    int second = AddItem({"Second", InDays(1), {3, 9999, 9999}});
    int third = AddItem({"Third", InDays(2), {3, 9999, 9999}});
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 3);
    // Only the message on screen, the first, is marked; destroying the window does not mark the
    // two that were never shown.
    Paint(window);
    Paint(window); // painting again marks nothing more
    window.DestroyWindow();
    EXPECT_EQ(FlagsOf(first)[0], "Yes");
    EXPECT_EQ(FlagsOf(second)[0], "No");
    EXPECT_EQ(FlagsOf(third)[0], "No");
}

TEST_F(ReminderListTest, AnItemDeletedOrCompletedBeforeItsPaint)
{
    int deleted = AddItem({"Deleted", InDays(0)});
    int completed = AddItem({"Completed later", InDays(1), {3, 9999, 9999}});
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 2);
    FixtureExecute(g_MainConnection, "DELETE FROM CheckListItems WHERE ID=" + std::to_string(deleted));
    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET CompletedStatus=1 WHERE ID=" + std::to_string(completed));
    Paint(window);
    EXPECT_TRUE(window.Messages()[0].m_Shown);
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT * FROM CheckListItems WHERE ID=" + std::to_string(deleted));
    EXPECT_TRUE(rs.IsEOF()) << "nothing is written for a deleted item";

    // Its open window is marked all the same.
    CWndDriver driver(&window);
    // Point (NextArrowX() + 8, 114) is a pixel of the next arrow; the mouse moves there before it
    // clicks.
    driver.MouseMove(CPoint(window.NextArrowX() + 8, 114));
    driver.Click(CPoint(window.NextArrowX() + 8, 114));
    Paint(window);
    EXPECT_EQ(window.CurrentMessage(), 1);
    // The second item is marked even though it was completed after the list was built.
    EXPECT_EQ(FlagsOf(completed)[0], "Yes");
}

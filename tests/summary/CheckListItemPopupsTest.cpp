// The add and edit popups of a check-list task: their checks in order, what
// they store, Enter, and a refused write that keeps the popup open.

#include "CCheckListFixture.h"

#include "framework/ElementLookup.h"
#include "summary/frmAddCheckListItem.h"
#include "summary/frmEditCheckListItem.h"

namespace {

// One CheckListItems row as read back, with the three reminder-shown flags in m_Reminded.
struct CRow {
    CString m_Name, m_Description;
    int m_Day = 0, m_Month = 0, m_Year = 0, m_Reminder1 = 0, m_Reminder2 = 0, m_Reminder3 = 0;
    CString m_Reminded[3];
};

// Returns a default row, with empty strings and zero numbers, when no task has that ID.
CRow Row(int id)
{
    CRow row;
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, CString::Formatted("SELECT * FROM CheckListItems WHERE ID=%i", id));
    if (!rows->IsOpen() || rows->IsEOF())
        return row;
    SetCurrentRecordset(rows);
    row = CRow{ReadFieldString("ItemName"), ReadFieldString("Description"), ReadFieldInt("DateDueDay"),
               ReadFieldInt("DateDueMonth"), ReadFieldInt("DateDueYear"), ReadFieldInt("Reminder1"),
               ReadFieldInt("Reminder2"), ReadFieldInt("Reminder3"),
               {ReadFieldString("Reminder1Reminded"), ReadFieldString("Reminder2Reminded"),
                ReadFieldString("Reminder3Reminded")}};
    return row;
}

class CheckListItemPopupsTest : public CCheckListFixture {
protected:
    // Text and Box return references to the element's text, so assigning to them fills the field
    // as if typed.
    static CString& Text(frmBase& popup, const char* key) { return FindElementByKey(popup.m_TextBoxes, key)->m_Text; }
    static CString& Box(frmBase& popup, const char* key) { return popup.m_DropDowns.FindDropDown(key)->m_Text; }
    static void Fill(frmBase& popup, const char* name, const char* day, const char* month, const char* year)
    {
        Text(popup, "CheckListItemName") = name;
        Box(popup, "DayDue") = day;
        Box(popup, "MonthDue") = month;
        Box(popup, "YearDue") = year;
    }
    // Runs the popup; act works inside it, which is then closed if open.
    static int Run(frmBase& popup, const std::function<void(frmBase&)>& act)
    {
        // Anything still open after act is ended with -2, which marks a popup that refused to
        // close.
        return CWndDriver::RunModal(popup, [&](CDialog&) {
            act(popup);
            if (popup.GetSafeHwnd() && popup.IsWindowVisible())
                popup.EndDialog(-2);
        });
    }
    // Today is 1 March 2024 for every test here.
    FixedClock m_Clock{FixedClock::Utc(1, 3, 2024)};
};

} // namespace

TEST_F(CheckListItemPopupsTest, AddChecksItsInputInOrder)
{
    // The cases follow the popup's check order: name first, then a chosen month, then whether the
    // date exists on the calendar, where 2005 has no 29 February and 2004 has one. Unlike the
    // wedding date, a past date is accepted.
    struct Case {
        const char* name;
        const char* day;
        const char* month;
        const char* year;
        const char* notice; // null: accepted
    } cases[] = {
        {"", "1", "May", "2024", "Please enter a name for this check list item."},
        {"Cake", "1", "", "2024", "Please specify the date by which this task must be completed"},
        {"Cake", "29", "February", "2005", "The chosen date does not exists."},
        {"Cake", "31", "April", "2024", "The chosen date does not exists."},
        {"Cake", "30", "February", "2004", "The chosen date does not exists."},
        {"Cake", "29", "February", "2004", nullptr},
        {"Cake", "1", "January", "2003", nullptr}, // the past is accepted
    };
    for (const Case& c : cases) {
        // Each case gets a fresh popup and an empty notice list; a refused case ends with -2 from
        // Run and exactly one notice.
        m_Notices.clear();
        frmAddCheckListItem popup;
        int result = Run(popup, [&](frmBase& p) {
            Fill(p, c.name, c.day, c.month, c.year);
            p.OnAccept();
        });
        if (c.notice) {
            EXPECT_EQ(result, -2) << c.notice;
            ASSERT_EQ(m_Notices.size(), 1u) << c.day << " " << c.month << " " << c.year;
            EXPECT_EQ(m_Notices[0], c.notice);
        } else {
            EXPECT_EQ(result, IDOK) << c.day << " " << c.month << " " << c.year;
            EXPECT_TRUE(m_Notices.empty());
            EXPECT_GT(popup.m_NewItemID, 0);
        }
    }
    // Only the two accepted cases added tasks.
    EXPECT_EQ(TaskCount(), 2);
}

TEST_F(CheckListItemPopupsTest, AddStoresTheTaskWithItsRemindersAndLines)
{
    frmAddCheckListItem popup;
    ASSERT_EQ(Run(popup,
                  [](frmBase& p) {
                      Fill(p, "Mum's dress fitting", "5", "May", "2024");
                      // "<r>" in the description box stands for a line break and is stored as
                      // CRLF.
                      Text(p, "TaskDescription") = "First line<r>second line";
                      // The row below fixes how the reminder boxes land in their columns: this 0
                      // comes back as 9999 in Reminder2, the boxes left alone as 0.
                      Text(p, "SecondReminder") = "0";
                      p.OnAccept();
                  }),
              IDOK);
    CRow row = Row(popup.m_NewItemID);
    EXPECT_EQ(row.m_Name, "Mum's dress fitting");
    EXPECT_EQ(row.m_Description, "First line\r\nsecond line");
    EXPECT_EQ(row.m_Day, 5);
    EXPECT_EQ(row.m_Month, 5);
    EXPECT_EQ(row.m_Year, 2024);
    EXPECT_EQ(row.m_Reminder1, 0);
    EXPECT_EQ(row.m_Reminder2, 9999);
    EXPECT_EQ(row.m_Reminder3, 0);
}

TEST_F(CheckListItemPopupsTest, EnterAcceptsOnlyOutsideTheTextBoxesAndTheAddPopupReopensEmpty)
{
    frmAddCheckListItem popup;
    Run(popup, [&](frmBase& p) {
        CFormDriver driver(&popup);
        driver.TypeInto("CheckListItemName", "Cake");
        driver.PressKey(VK_RETURN);
        EXPECT_TRUE(m_Notices.empty()) << "Enter in the name box belongs to the box";
        EXPECT_TRUE(p.IsWindowVisible());
        // Two tabs reach the day box, where Enter does accept; the month is still blank, so the
        // date notice appears.
        driver.PressKey(VK_TAB); // on to the description
        driver.PressKey(VK_TAB); // on to the day box
        driver.PressKey(VK_RETURN);
        ASSERT_EQ(m_Notices.size(), 1u);
        EXPECT_EQ(m_Notices[0], "Please specify the date by which this task must be completed");

        // Hiding and showing the add popup again clears its fields for the next task.
        p.ShowWindow(SW_HIDE);
        p.ShowWindow(SW_SHOW);
        EXPECT_EQ(Text(p, "CheckListItemName"), "");
        EXPECT_EQ(Box(p, "MonthDue"), "");
    });
}

TEST_F(CheckListItemPopupsTest, ARefusedInsertOrUpdateKeepsThePopupOpen)
{
    // The task is added before the triggers exist, so only the popups' own writes are refused.
    std::int64_t id = AddTask("Cake", 5, 5, 2008);
    Execute("CREATE TRIGGER RefuseInsert BEFORE INSERT ON CheckListItems BEGIN SELECT RAISE(ABORT, 'no'); END");
    Execute("CREATE TRIGGER RefuseUpdate BEFORE UPDATE ON CheckListItems BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmAddCheckListItem add;
    EXPECT_EQ(Run(add,
                  [](frmBase& p) {
                      Fill(p, "Rings", "1", "May", "2024");
                      p.OnAccept();
                  }),
              -2);
    // m_NewItemID stays -1 when the insert fails; each refused popup adds one NOT_SAVED notice and
    // the task count stays at the one added first.
    EXPECT_EQ(add.m_NewItemID, -1);
    frmEditCheckListItem edit;
    edit.m_ItemID = static_cast<int>(id);
    edit.m_ItemName = "Cake";
    edit.m_DueDay = 5;
    edit.m_DueMonth = 5;
    edit.m_DueYear = 2008;
    EXPECT_EQ(Run(edit, [](frmBase& p) { p.OnAccept(); }), -2);
    EXPECT_EQ(m_Notices, (std::vector<CString>{frmCheckListItemPopup::NOT_SAVED, frmCheckListItemPopup::NOT_SAVED}));
    EXPECT_EQ(TaskCount(), 1);
}

TEST_F(CheckListItemPopupsTest, EditOpensOnTheTaskAndWritesItBack)
{
    struct Case {
        int day, month, year, reminder2, reminder3;
        const char* dayText;
        const char* yearText;
        const char* first;
    } cases[] = {
        {5, 5, 2008, 9999, 9999, "5", "2008", ""},
        {5, 5, 1999, 3, 9999, "5", "1999", "3"}, // a year outside the list, as it is
    };
    // Each case stores a task, opens the edit popup on it and accepts without changes; the boxes
    // show the stored values and the row must come back the same. A year of 1999 is shown as it
    // stands.
    for (const Case& c : cases) {
        std::int64_t id = AddTask("Cake's tiers", c.day, c.month, c.year, 0, "One\r\nTwo");
        frmEditCheckListItem edit;
        edit.m_ItemID = static_cast<int>(id);
        edit.m_ItemName = "Cake's tiers";
        edit.m_Description = "One\r\nTwo";
        edit.m_DueDay = c.day;
        edit.m_DueMonth = c.month;
        edit.m_DueYear = c.year;
        edit.m_Reminder2 = c.reminder2;
        edit.m_Reminder3 = c.reminder3;
        EXPECT_EQ(Run(edit,
                      [&](frmBase& p) {
                          EXPECT_EQ(Box(p, "DayDue"), c.dayText);
                          EXPECT_EQ(Box(p, "MonthDue"), "May");
                          EXPECT_EQ(Box(p, "YearDue"), c.yearText);
                          EXPECT_EQ(Text(p, "FirstReminder"), c.first);
                          EXPECT_EQ(Text(p, "SecondReminder"), "");
                          // The stored CRLF shows as "<r>" in the description box.
                          EXPECT_EQ(Text(p, "TaskDescription"), "One<r>Two");
                          p.OnAccept();
                      }),
                  IDOK);
        CRow row = Row(static_cast<int>(id));
        EXPECT_EQ(row.m_Name, "Cake's tiers");
        EXPECT_EQ(row.m_Description, "One\r\nTwo");
        EXPECT_EQ(row.m_Day, c.day);
        EXPECT_EQ(row.m_Month, c.month);
        EXPECT_EQ(row.m_Year, c.year);
        EXPECT_EQ(row.m_Reminder2, c.reminder2);
        // Reminder3 is expected as 9999 after the write in both cases.
        EXPECT_EQ(row.m_Reminder3, 9999);
    }
    // A date that does not exist keeps the edit popup open with the date notice.
    frmEditCheckListItem refused;
    refused.m_DueDay = 5;
    refused.m_DueMonth = 5;
    refused.m_DueYear = 2008;
    refused.m_ItemName = "x";
    Run(refused, [&](frmBase& p) {
        Box(p, "DayDue") = "31";
        Box(p, "MonthDue") = "April";
        p.OnAccept();
        EXPECT_TRUE(p.IsWindowVisible());
    });
    EXPECT_EQ(m_Notices, std::vector<CString>{"The chosen date does not exists."});
}

TEST_F(CheckListItemPopupsTest, ARescheduledTaskIsRemindedAgainOnlyForMomentsStillAhead)
{
    // Today is 1 March 2024. Every reminder of the task was shown.
    auto shownTask = [&](int day, int month, int year) {
        // Marks all three reminders, at 0, 10 and 40 days before the due date, as already shown.
        std::int64_t id = AddTask("Venue", day, month, year);
        Execute(CString::Formatted("UPDATE CheckListItems SET Reminder1=0, Reminder2=10, Reminder3=40, "
                                   "Reminder1Reminded='Yes', Reminder2Reminded='Yes', Reminder3Reminded='Yes' "
                                   "WHERE ID=%i",
                                   static_cast<int>(id)));
        return static_cast<int>(id);
    };
    // Opens the edit popup on the task, changes only the due day and returns the row as stored.
    auto edit = [&](int id, int day, int month, int year, const char* newDay) {
        frmEditCheckListItem popup;
        popup.m_ItemID = id;
        popup.m_ItemName = "Venue";
        popup.m_DueDay = day;
        popup.m_DueMonth = month;
        popup.m_DueYear = year;
        popup.m_Reminder2 = 10;
        popup.m_Reminder3 = 40;
        Run(popup, [&](frmBase& p) {
            Box(p, "DayDue") = newDay;
            p.OnAccept();
        });
        return Row(id);
    };
    // Moved from 2 to 20 March: the due day and the 10-day reminder lie
    // ahead again, the 40-day one (9 February) has passed.
    CRow moved = edit(shownTask(2, 3, 2024), 2, 3, 2024, "20");
    EXPECT_EQ(moved.m_Reminded[0], "No");
    EXPECT_EQ(moved.m_Reminded[1], "No");
    EXPECT_EQ(moved.m_Reminded[2], "Yes");
    // Not rescheduled: the flags stay.
    CRow kept = edit(shownTask(2, 3, 2024), 2, 3, 2024, "2");
    EXPECT_EQ(kept.m_Reminded[0], "Yes");
    EXPECT_EQ(kept.m_Reminded[1], "Yes");
}

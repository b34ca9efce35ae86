// The check list's first visit: the wedding-date popup, the default tasks
// stored with the visit's mark, the tutorial offer and the tutorial boxes;
// and the popup's own checks.

#include "CCheckListFixture.h"

#include "framework/CDateLists.h"
#include "framework/frmConfirm.h"
#include "framework/frmTutorialPrompt.h"
#include "plan/checklist/CheckListDefaults.h"
#include "summary/frmCheckListIntro.h"

namespace {

// One stored check-list row as read back: name, description and due day, month and year.
struct CStoredTask {
    CString m_Name;
    CString m_Description;
    int m_Day = 0;
    int m_Month = 0;
    int m_Year = 0;
};

// Reads every CheckListItems row in ID order, so the test can match index i against
// DEFAULT_TASKS[i].
std::vector<CStoredTask> StoredTasks()
{
    std::vector<CStoredTask> tasks;
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT * FROM CheckListItems ORDER BY ID");
    // A recordset that failed to open yields an empty list rather than a field read.
    for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
        // The field readers work on the current recordset, so it is set again for each row.
        SetCurrentRecordset(rows);
        tasks.push_back({ReadFieldString("ItemName"), ReadFieldString("Description"), ReadFieldInt("DateDueDay"),
                         ReadFieldInt("DateDueMonth"), ReadFieldInt("DateDueYear")});
    }
    return tasks;
}

class CheckListFirstVisitTest : public CCheckListFixture {
protected:
    // Each test starts with the visit mark at 9999, which the screen meets as a first visit to ask
    // about; an answered visit replaces it with 1. The plan runs from 1 June 2024 to 1 June 2025,
    // 365 days, so scaled task offsets equal their offsets except at the three noted below.
    void SetUp() override
    {
        CCheckListFixture::SetUp();
        SetEntered(9999);
        SetDate("WeddingPlanStartDate", 1, 6, 2024);
        SetDate("WeddingDate", 1, 6, 2025);
    }
    // Opens the screen and answers its first visit with answer; true once
    // the visit is over.
    bool Visit(const std::function<void(frmCheckListIntro&)>& answer)
    {
        // The handler is registered before Open so it is in place when the popup appears during
        // the screen's post-load; the wait ends only once both the answer and the post-load are
        // done, so stored tasks are there for the checks.
        bool answered = false;
        CWndDriver::WhenModalShown([&](CDialog& dialog) {
            answered = true;
            answer(static_cast<frmCheckListIntro&>(dialog));
        });
        frmCheckList& screen = Open();
        return CWndDriver::RunUntil([&] { return answered && !screen.m_InPostLoad; });
    }
    static void ChooseNo(frmCheckListIntro& intro)
    {
        CFormDriver driver(&intro);
        // The point falls inside the No box, whose corner is at (206, 224) in the popup test
        // below.
        driver.Click(CPoint(212, 230));
        driver.ClickElement("Accept");
    }

    // Today is the plan's first day.
    FixedClock m_Clock{FixedClock::Utc(1, 6, 2024)};
};

} // namespace

TEST_F(CheckListFirstVisitTest, YesStoresTheSixtyOneTasksOverThePlanAndTheMark)
{
    ASSERT_TRUE(Visit([](frmCheckListIntro& intro) { CFormDriver(&intro).ClickElement("Accept"); }));
    std::vector<CStoredTask> tasks = StoredTasks();
    ASSERT_EQ(tasks.size(), 61u);
    EXPECT_EQ(m_Screen->ItemCount(), 61);
    EXPECT_EQ(Setting("CheckListEntered"), "1");
    EXPECT_TRUE(m_Notices.empty());

    CDate start{1, 6, 2024};
    // Each due date is rebuilt as the start plus the offset, taking a day off at the three offsets
    // a 365-day plan shortens.
    for (int i = 0; i < DEFAULT_TASK_COUNT; ++i) {
        const CDefaultTask& task = DEFAULT_TASKS[i];
        int offset = task.m_Offset;
        // 191, 202 and 211 come out a day short on a 365-day plan.
        int days = offset == 191 || offset == 202 || offset == 211 ? offset - 1 : offset;
        CDate due = CDateUtil::AddDays(start, days);
        EXPECT_EQ(tasks[i].m_Name, task.m_ItemName);
        EXPECT_EQ(tasks[i].m_Description, task.m_Description);
        EXPECT_EQ(tasks[i].m_Day, due.day) << task.m_ItemName;
        EXPECT_EQ(tasks[i].m_Month, due.month) << task.m_ItemName;
        EXPECT_EQ(tasks[i].m_Year, due.year) << task.m_ItemName;
    }
    // 8 December 2024 lies 190 days after 1 June 2024; the last task falls due on the wedding day
    // itself.
    EXPECT_EQ(tasks[0].m_Day, 6);
    EXPECT_EQ(tasks[18].m_Name, "Guest list - final draft");
    EXPECT_EQ(tasks[18].m_Day, 8);
    EXPECT_EQ(tasks[18].m_Month, 12);
    EXPECT_EQ(tasks[15].m_Name, "Groom's speech - first draft.");
    EXPECT_EQ(tasks[60].m_Day, 1);
    EXPECT_EQ(tasks[60].m_Month, 6);
    EXPECT_EQ(tasks[60].m_Year, 2025);
    // Only the first 25 descriptions are held under 220 characters.
    for (int i = 0; i < 25; ++i)
        EXPECT_LT(CString(DEFAULT_TASKS[i].m_Description).GetLength(), 220) << DEFAULT_TASKS[i].m_ItemName;
}

TEST_F(CheckListFirstVisitTest, ARefusedTaskStoresNoneAndLeavesTheVisitToAskAgain)
{
    // The trigger aborts a single task's insert, and the count below shows none of the 61 is kept,
    // so the defaults go in all together or not at all.
    Execute("CREATE TRIGGER RefuseTask BEFORE INSERT ON CheckListItems WHEN NEW.ItemName = 'Buy gifts' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(Visit([](frmCheckListIntro& intro) { CFormDriver(&intro).ClickElement("Accept"); }));
    EXPECT_EQ(TaskCount(), 0);
    // The mark stays at 9999 so the next visit asks again, and one notice reports the failure.
    EXPECT_EQ(Setting("CheckListEntered"), "9999");
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Screen->ItemCount(), 0);
}

TEST_F(CheckListFirstVisitTest, NoAndEscapeWriteOnlyTheMark)
{
    struct Case {
        const char* what;
        std::function<void(frmCheckListIntro&)> answer;
    } cases[] = {
        {"No", ChooseNo},
        {"Escape", [](frmCheckListIntro& intro) { CWndDriver(&intro).PressKey(VK_ESCAPE); }},
    };
    for (const Case& c : cases) {
        // Each case restores the mark and closes the screen so the next case gets a fresh first
        // visit; No and Escape both write 1 but no tasks.
        SetEntered(9999);
        ASSERT_TRUE(Visit(c.answer)) << c.what;
        EXPECT_EQ(TaskCount(), 0) << c.what;
        EXPECT_EQ(Setting("CheckListEntered"), "1") << c.what;
        Close();
    }
}

TEST_F(CheckListFirstVisitTest, YesIsFollowedByTheTutorialOfferOnce)
{
    // Help stage 0 makes a tutorial offer follow the intro.
    SetHelpStage(0);
    int offers = 0;
    ASSERT_TRUE(Visit([&](frmCheckListIntro& intro) {
        // Registered inside the intro's answer, this handler catches the modal that follows it; it
        // counts only tutorial prompts and ends each with Later.
        CWndDriver::WhenModalShown([&](CDialog& prompt) {
            offers += dynamic_cast<frmTutorialPrompt*>(&prompt) != nullptr;
            prompt.EndDialog(TUTORIAL_LATER);
        });
        CFormDriver(&intro).ClickElement("Accept");
    }));
    CWndDriver::RunUntil([&] { return offers > 0; });
    // After the first offer, the extra 100 ms of running gives a second offer the chance to show,
    // so a count of 1 shows it comes once.
    m_Driver.Grab();
    CWndDriver::RunFor(100);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(TaskCount(), 61);
    EXPECT_EQ(HelpStage(), "0") << "Later stores nothing";
}

TEST_F(CheckListFirstVisitTest, TutorialBoxesShowOnceAndStoreTheirStage)
{
    // The visit is already marked done, so no intro appears, and stage 1 shows the first tutorial
    // box at once; showing it advances the stored stage to 2.
    SetEntered(1);
    SetHelpStage(1);
    frmCheckList& screen = Open();
    CWndDriver::RunUntil([&] { return !m_Notices.empty(); });
    m_Driver.Grab();
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_TRUE(m_Notices[0].Find("To begin building your check list") == 0);
    EXPECT_EQ(HelpStage(), "2");
    EXPECT_EQ(screen.m_HelpStage, 2);

    AddTask("New", 1, 7, 2024);
    screen.Refresh(); // a task was added: stage 3
    CWndDriver::RunUntil([&] { return m_Notices.size() > 1; });
    m_Driver.Grab();
    CWndDriver::RunFor(50);
    // The stage-3 box shows after the refresh and stores stage 4.
    ASSERT_EQ(m_Notices.size(), 2u);
    EXPECT_TRUE(m_Notices[1].Find("Note that your checklist item") == 0);
    EXPECT_EQ(HelpStage(), "4");
}

// --- the popup alone

namespace {

class CheckListIntroTest : public CCheckListFixture {
protected:
    // Runs the popup with today fixed; act works inside it.
    int Run(const std::function<void(frmCheckListIntro&)>& act)
    {
        // Anything still open after act is ended with -2, so a result of -2 means act left the
        // popup open.
        frmCheckListIntro intro;
        return CWndDriver::RunModal(intro, [&](CDialog&) {
            act(intro);
            if (intro.GetSafeHwnd() && intro.IsWindowVisible())
                intro.EndDialog(-2);
        });
    }
    static void SetBoxes(frmCheckListIntro& intro, const char* day, const char* month, const char* year)
    {
        intro.m_DropDowns.FindDropDown("Day")->m_Text = day;
        intro.m_DropDowns.FindDropDown("Month")->m_Text = month;
        intro.m_DropDowns.FindDropDown("Year")->m_Text = year;
    }
    // Joins the setting's three values as day/month/year.
    static CString Date(const char* name)
    {
        return Setting(name, "Value1") + "/" + Setting(name, "Value2") + "/" + Setting(name, "Value3");
    }
};

} // namespace

TEST_F(CheckListIntroTest, TodayIsRefusedAndTomorrowStoredWithoutLeadingZeros)
{
    // An hour into 14 May, the same day is still refused as past; the stored date drops leading
    // zeros and keeps the month as a number, so "09" September gives 9/9/2008.
    FixedClock clock(FixedClock::Utc(14, 5, 2007) + 3600);
    int result = Run([&](frmCheckListIntro& intro) {
        SetBoxes(intro, "14", "May", "2007");
        intro.OnAccept();
        EXPECT_EQ(m_Notices.size(), 1u);
        EXPECT_EQ(m_Notices.at(0), "The specified date cannot be in the past.");
        EXPECT_EQ(Date("WeddingDate"), "9999/9999/9999");
        SetBoxes(intro, "15", "May", "2007");
        intro.OnAccept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Date("WeddingDate"), "15/5/2007");

    // Resets the stored date so the second run's write is what the check sees.
    SetDate("WeddingDate", 9999, 9999, 9999);
    EXPECT_EQ(Run([](frmCheckListIntro& intro) {
                  SetBoxes(intro, "09", "September", "2008");
                  intro.OnAccept();
              }),
              IDOK);
    EXPECT_EQ(Date("WeddingDate"), "9/9/2008");
}

TEST_F(CheckListIntroTest, ABlankDateConfirmedStoresAProvisionalDateAYearAhead)
{
    // A year after 29 February 2008 has no 29 February, so the provisional date becomes 28
    // February 2009; the month and year boxes play no part once the day is blank, and the wedding
    // date is left as it was.
    FixedClock clock(FixedClock::Utc(29, 2, 2008));
    SetDate("WeddingDate", 7, 3, 2006);
    CString question;
    int result = Run([&](frmCheckListIntro& intro) {
        SetBoxes(intro, "", "March", "2009");
        CWndDriver::WhenModalShown([&](CDialog& confirm) {
            question = static_cast<frmConfirm&>(confirm).m_Message;
            CWndDriver(&confirm).PressKey('Y', "y");
        });
        intro.OnAccept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(question.Find("You have elected to leave the date of your wedding blank.") == 0);
    EXPECT_EQ(Date("ProvisionalWeddingDate"), "28/2/2009");
    EXPECT_EQ(Date("WeddingDate"), "7/3/2006");
}

TEST_F(CheckListIntroTest, ABlankDateRefusedOrAFailedWriteKeepsThePopupOpen)
{
    FixedClock clock(FixedClock::Utc(10, 3, 2007));
    Run([&](frmCheckListIntro& intro) {
        // Answering No to the blank-date question keeps the popup open and writes no provisional
        // date.
        CWndDriver::WhenModalShown([](CDialog& confirm) { CWndDriver(&confirm).PressKey('N', "n"); });
        intro.OnAccept();
        EXPECT_TRUE(intro.IsWindowVisible());
        EXPECT_EQ(Date("ProvisionalWeddingDate"), "9999/9999/9999");

        // With a valid date but the WeddingDate update refused, the popup also stays open and
        // shows one notice; the confirm question does not count as a notice.
        Execute("CREATE TRIGGER RefuseDate BEFORE UPDATE ON Settings WHEN NEW.Name = 'WeddingDate' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        SetBoxes(intro, "1", "June", "2008");
        intro.OnAccept();
        EXPECT_TRUE(intro.IsWindowVisible());
        EXPECT_EQ(m_Notices.size(), 1u);
    });
    EXPECT_EQ(Date("WeddingDate"), "9999/9999/9999");
}

TEST_F(CheckListIntroTest, OpensOnTheStoredDateWithYesChosenAndNoCloseButton)
{
    FixedClock clock(FixedClock::Utc(10, 3, 2007));
    // The stored date is shown with the day unpadded and the month by name, and Yes is chosen from
    // the start.
    SetDate("WeddingDate", 7, 3, 2008);
    Run([](frmCheckListIntro& intro) {
        EXPECT_EQ(intro.m_DropDowns.FindDropDown("Day")->m_Text, "7");
        EXPECT_EQ(intro.m_DropDowns.FindDropDown("Month")->m_Text, "March");
        EXPECT_EQ(intro.m_DropDowns.FindDropDown("Year")->m_Text, "2008");
        EXPECT_TRUE(intro.m_AddDefaultItems);
        EXPECT_FALSE(intro.m_ToolButtons.FindButton("CloseWindow")->m_Visible);
        CFormDriver driver(&intro);
        // A click within either box chooses it, even at its corners.
        driver.Click(CPoint(206, 224)); // the No box's corner
        EXPECT_FALSE(intro.m_AddDefaultItems);
        driver.Click(CPoint(43, 236)); // the Yes box's far corner
        EXPECT_TRUE(intro.m_AddDefaultItems);
        driver.Click(CPoint(100, 230)); // the label beside it
        EXPECT_TRUE(intro.m_AddDefaultItems);
    });
}

TEST(DateLists, DaysMonthsAndYearsReachTenYearsAhead)
{
    // With the clock at 2040, the year list runs past the given 2030 to 2050, ten years ahead of
    // today; padded day items read "01", unpadded "1".
    FixedClock clock(FixedClock::Utc(1, 1, 2040));
    CStringArray days = CDateLists::DayItems(true);
    ASSERT_EQ(days.GetSize(), 31);
    EXPECT_EQ(days[0], "01");
    EXPECT_EQ(days[9], "10");
    EXPECT_EQ(CDateLists::DayItems(false)[0], "1");
    EXPECT_EQ(CDateLists::MonthItems()[11], "December");
    CStringArray years = CDateLists::YearItems(2003, 2030);
    EXPECT_EQ(years[0], "2003");
    EXPECT_EQ(years[years.GetSize() - 1], "2050");

    CDate date;
    // ReadBoxes accepts a padded day and fails on a blank one; DayText drops the leading zero;
    // IsTodayOrPast counts today itself as past.
    EXPECT_TRUE(CDateLists::ReadBoxes("07", "April", "2041", date));
    EXPECT_EQ(date.day, 7);
    EXPECT_EQ(date.month, 4);
    EXPECT_FALSE(CDateLists::ReadBoxes("", "April", "2041", date));
    EXPECT_EQ(CDateLists::DayText("05"), "5");
    EXPECT_TRUE(CDateLists::IsTodayOrPast(CDate{1, 1, 2040}));
    EXPECT_FALSE(CDateLists::IsTodayOrPast(CDate{2, 1, 2040}));
}

// The reminder window as the program runs it: when it shows, its picture,
// its hot spots and its ending.

#include "CReminderFixture.h"

#include "data/RegistryRoutines.h"
#include "tests/support/FixtureWrites.h"

#include <QTimer>

#include <fstream>
#include <functional>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// What the window looked like inside its modal run.
struct RunSeen {
    bool visible = false;
    int messages = -1;
    CRect rect;
};

} // namespace

class frmReminderTest : public CReminderFixture {
protected:
    // Runs the window modally, as the program does; inside runs in its loop
    // and must end it. Gives DoModal's result.
    int RunModal(frmReminder& window, const std::function<void(frmReminder&)>& inside)
    {
        QTimer::singleShot(0, [&] { inside(window); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the window did not end";
            window.EndDialog(-1);
        });
        guard.start(5000);
        return window.DoModal();
    }

    RunSeen StartProgram()
    {
        frmReminder window;
        RunSeen seen;
        int result = RunModal(window, [&](frmReminder& w) {
            seen.visible = w.IsWindowVisible();
            seen.messages = w.MessageCount();
            w.GetWindowRect(&seen.rect);
            w.EndDialog(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        return seen;
    }

    static RECT WorkArea()
    {
        RECT area{};
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
        return area;
    }

    // Text is white, smoothed at its edges: any pixel far lighter than the
    // blue behind it.
    static bool ColumnHasWhite(const CWndImage& image, int x, int top, int bottom)
    {
        for (int y = top; y < bottom; ++y) {
            COLORREF p = image.Pixel(x, y);
            if (GetRValue(p) > 200 && GetGValue(p) > 200 && GetBValue(p) > 200)
                return true;
        }
        return false;
    }
    // The first and last columns of [left, right) with text pixels, or -1.
    static int FirstWhiteColumn(const CWndImage& image, int left, int right, int top, int bottom)
    {
        for (int x = left; x < right; ++x)
            if (ColumnHasWhite(image, x, top, bottom))
                return x;
        return -1;
    }
    static int LastWhiteColumn(const CWndImage& image, int left, int right, int top, int bottom)
    {
        for (int x = right - 1; x >= left; --x)
            if (ColumnHasWhite(image, x, top, bottom))
                return x;
        return -1;
    }
};

TEST_F(frmReminderTest, AStartShowsOnlyWhenSomethingIsDueAndTheDayIsNew)
{
    // Nothing due: hidden, and the day stays unrecorded.
    RunSeen idle = StartProgram();
    EXPECT_FALSE(idle.visible);
    EXPECT_EQ(SettingValues("LastLocalUpdateDayCheckList"), std::vector<std::string>{});

    AddItem({"Book the band", InDays(0)});
    RunSeen first = StartProgram();
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(first.messages, 1);
    EXPECT_EQ(SettingValues("LastLocalUpdateDayCheckList"), std::vector<std::string>{"14"});
    RECT area = WorkArea();
    EXPECT_EQ(first.rect, CRect(area.right - 320, area.bottom - 124, area.right - 20, area.bottom));

    // Started again the same day with reminders due: hidden.
    AddItem({"Order flowers", InDays(1), {2, 9999, 9999}});
    RunSeen second = StartProgram();
    EXPECT_FALSE(second.visible);
    EXPECT_EQ(second.messages, 2);
}

TEST_F(frmReminderTest, EnterEscapeAndCloseEndTheProgram)
{
    AddItem({"Book the band", InDays(0)});
    struct {
        const char* how;
        std::function<void(frmReminder&)> end;
        int result;
    } cases[] = {
        {"Enter", [](frmReminder& w) { CWndDriver(&w).PressKey(VK_RETURN); }, IDOK},
        {"Escape", [](frmReminder& w) { CWndDriver(&w).PressKey(VK_ESCAPE); }, IDCANCEL},
        {"window manager", [](frmReminder& w) { CWndDriver(&w).CloseFromWindowManager(); }, IDOK},
    };
    for (const auto& c : cases) {
        // A new day for each start, so the window shows.
        FixtureExecute(g_MainConnection, "DELETE FROM Settings WHERE Name LIKE 'LastLocalUpdate%CheckList'");
        frmReminder window;
        EXPECT_EQ(RunModal(window, c.end), c.result) << c.how;
    }
}

TEST_F(frmReminderTest, TheFirstTickOfANewDayShowsTheNewListAndLaterTicksDoNothing)
{
    frmReminder& window = OpenWindow();
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_TRUE(window.IsToolWindow()) << "no task-bar entry";
    EXPECT_EQ(window.GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW), WS_EX_TOOLWINDOW);

    AddItem({"Pay the caterer", CDateUtil::AddDays(kToday, 3), {2, 9999, 9999}});
    window.FireTimer(frmReminder::IDT_REMINDER); // records today; nothing due yet
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(SettingValues("LastLocalUpdateDayCheckList"), std::vector<std::string>{"14"});

    SetToday(CDateUtil::AddDays(kToday, 1));
    window.FireTimer(frmReminder::IDT_REMINDER);
    EXPECT_TRUE(window.IsWindowVisible());
    ASSERT_EQ(window.MessageCount(), 1);
    EXPECT_EQ(window.Messages()[0].m_DaysLeft, 2);

    // The close hot spot hides it; the timer goes on, and another tick of
    // the same day leaves it hidden.
    CWndDriver driver(&window);
    Paint(window);
    driver.MouseMove(CPoint(288, 10));
    driver.Click(CPoint(288, 10));
    EXPECT_FALSE(window.IsWindowVisible());
    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET Reminder1Reminded='No'");
    window.FireTimer(frmReminder::IDT_REMINDER);
    EXPECT_FALSE(window.IsWindowVisible());

    SetToday(CDateUtil::AddDays(kToday, 2));
    window.FireTimer(frmReminder::IDT_REMINDER);
    EXPECT_TRUE(window.IsWindowVisible()) << "the next day shows the list again";
}

TEST_F(frmReminderTest, APlanHeldAtStartIsOpenedOnALaterTickAndNothingIsWrittenMeanwhile)
{
    AddItem({"Book the band", InDays(0)});
    // Another program's write lock on the plan.
    CDbConnection holder;
    holder.Open(m_install.DatabaseFile("Corvelle.mdb"));
    FixtureExecute(holder, "BEGIN EXCLUSIVE");

    frmReminder& window = OpenWindow();
    EXPECT_FALSE(window.Connection().IsOpen());
    EXPECT_FALSE(window.IsWindowVisible());
    window.FireTimer(frmReminder::IDT_REMINDER);
    EXPECT_FALSE(window.Connection().IsOpen()) << "still held";
    holder.Close();
    EXPECT_EQ(SettingValues("LastLocalUpdateDayCheckList"), std::vector<std::string>{}) << "nothing was written";

    window.FireTimer(frmReminder::IDT_REMINDER);
    EXPECT_TRUE(window.Connection().IsOpen());
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.MessageCount(), 1);
    EXPECT_EQ(SettingValues("LastLocalUpdateDayCheckList"), std::vector<std::string>{"14"});
}

TEST_F(frmReminderTest, HeadingsSayHowManyDaysAreLeft)
{
    AddItem({"Today item", InDays(0)});
    AddItem({"Tomorrow item", InDays(1), {1, 9999, 9999}});
    AddItem({"Later item", InDays(12), {20, 9999, 9999}});
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 3);
    // The headings' lengths differ, so where their text ends tells them apart.
    std::vector<int> headingEnds;
    CWndDriver driver(&window);
    for (int i = 0; i < 3; ++i) {
        CWndImage image = Paint(window);
        ASSERT_FALSE(image.IsNull());
        headingEnds.push_back(LastWhiteColumn(image, 8, 270, 4, 22));
        EXPECT_GT(LastWhiteColumn(image, 8, 295, 28, 40), 8) << "the item name is drawn";
        EXPECT_GT(LastWhiteColumn(image, 8, 295, 44, 60), 8) << "the description is drawn";
        driver.MouseMove(CPoint(window.NextArrowX() + 8, 114));
        driver.Click(CPoint(window.NextArrowX() + 8, 114));
    }
    // "Task due today...", "Task due in 1 day...", "Task due in 12 days..."
    EXPECT_LT(headingEnds[0], headingEnds[1]);
    EXPECT_LT(headingEnds[1], headingEnds[2]);
}

TEST_F(frmReminderTest, ArrowsSitEitherSideOfTheCounterAndPageWithWrapAround)
{
    for (int i = 0; i < 3; ++i)
        AddItem({"Item " + std::to_string(i), InDays(i), {5, 9999, 9999}});
    frmReminder& window = OpenWindow();
    ASSERT_EQ(window.MessageCount(), 3);
    CWndImage image = Paint(window);
    ASSERT_FALSE(image.IsNull());

    // The arrows lie 7 pixels either side of the counter, which is centred
    // near x = 155: the next arrow starts the counter's width + 30 after the
    // previous one.
    int previousX = window.PreviousArrowX();
    int nextX = window.NextArrowX();
    int counterWidth = nextX - previousX - 30;
    EXPECT_GT(counterWidth, 40);
    EXPECT_EQ(previousX, 132 - counterWidth / 2);
    EXPECT_EQ(image.Pixel(previousX + 8, 114), kWhite) << "the previous arrow is drawn there";
    EXPECT_EQ(image.Pixel(nextX + 8, 114), kWhite) << "the next arrow is drawn there";
    int textStart = FirstWhiteColumn(image, previousX + 16, nextX, 107, 122);
    EXPECT_NEAR(textStart, previousX + 23, 2) << "the counter starts 7 pixels after the previous arrow";
    int textEnd = LastWhiteColumn(image, previousX + 16, nextX, 107, 122);
    EXPECT_NEAR(textEnd, nextX - 8, 2) << "and ends 7 pixels before the next one";

    CWndDriver driver(&window);
    CPoint previous(previousX + 8, 114);
    driver.MouseMove(previous);
    driver.Click(previous);
    EXPECT_EQ(window.CurrentMessage(), 2) << "previous from the first goes to the last";
    Paint(window);
    CPoint next(window.NextArrowX() + 8, 114);
    driver.MouseMove(next);
    driver.Click(next);
    EXPECT_EQ(window.CurrentMessage(), 0) << "next from the last goes to the first";

    // Away from the hot spots a click does nothing.
    driver.MouseMove(CPoint(150, 60));
    driver.Click(CPoint(150, 60));
    EXPECT_EQ(window.CurrentMessage(), 0);
    EXPECT_TRUE(window.IsWindowVisible());
}

TEST_F(frmReminderTest, OneMessageHasNoCounterAndAnEmptyListHidesAtItsPaint)
{
    AddItem({"Only item", InDays(0)});
    frmReminder& window = OpenWindow();
    CWndImage image = Paint(window);
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.CountColour(CRect(2, 104, 298, 122), kWhite), 0) << "no counter, no arrows";
    CWndDriver driver(&window);
    driver.MouseMove(CPoint(150, 114));
    driver.Click(CPoint(150, 114));
    EXPECT_TRUE(window.IsWindowVisible());

    FixtureExecute(g_MainConnection, "DELETE FROM CheckListItems");
    window.BuildReminderList();
    EXPECT_TRUE(window.IsWindowVisible()) << "the rebuild itself asks for no paint";
    window.Invalidate(FALSE);
    CWndDriver::ProcessEvents();
    window.UpdateWindow();
    EXPECT_FALSE(window.IsWindowVisible());
}

TEST_F(frmReminderTest, WithoutAPlanTheWindowRunsOnIdle)
{
    FixtureExecute(g_MainConnection, "INSERT INTO CheckListItems (ItemName, DateDueYear, DateDueMonth, DateDueDay, "
                             "Reminder1) VALUES ('Due', 2025, 3, 14, 0)");
    RegWriteString(kProgramKey, "InstallPath", "");
    frmReminder& window = OpenWindow();
    EXPECT_FALSE(window.Connection().IsOpen());
    EXPECT_EQ(window.MessageCount(), 0);
    EXPECT_FALSE(window.IsWindowVisible());
    window.FireTimer(frmReminder::IDT_REMINDER);
    EXPECT_FALSE(window.IsWindowVisible());
}

// A damaged plan is the planner's to tell: the companion runs on idle and
// leaves the file exactly as it found it.
TEST_F(frmReminderTest, ADamagedPlanIsLeftUntouchedAndTheWindowRunsOnIdle)
{
    // It still opens as a database, but a table every plan has is gone.
    FixtureExecute(g_MainConnection, "DROP TABLE Families");
    g_MainConnection.Close();
    const std::string plan = m_install.DatabaseFile("Corvelle.mdb");
    std::ifstream before(plan, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());

    frmReminder& window = OpenWindow();
    EXPECT_FALSE(window.Connection().IsOpen());
    EXPECT_FALSE(window.IsWindowVisible());
    window.FireTimer(frmReminder::IDT_REMINDER);
    EXPECT_FALSE(window.IsWindowVisible());

    std::ifstream after(plan, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), bytes);
}

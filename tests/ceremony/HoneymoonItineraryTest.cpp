// The honeymoon itinerary: row layout, times, day moves within the
// honeymoon and all or none, the event popups, the details popup opened by
// itself, and the printout and text file.

#include "CCeremonyFixture.h"

#include "ceremony/frmHoneymoonDetails.h"
#include "ceremony/frmHoneymoonItinerary.h"
#include "framework/ElementLookup.h"
#include "tests/support/CLastPaint.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <fstream>
#include <sstream>

namespace {

// Every test starts with no itinerary events and a 5-day honeymoon in Rome from 10 June 2027.
class HoneymoonItineraryTest : public CCeremonyFixture {
protected:
    void SetUp() override
    {
        CCeremonyFixture::SetUp();
        Execute("DELETE FROM HoneymoonItineraryItems");
        SetDetails(10, 6, 2027, 5, "Rome");
    }
    // Writes the three settings rows straight into the SQL text. Tests pass 9999 in every field to
    // leave the details unset.
    static void SetDetails(int day, int month, int year, int duration, const char* location)
    {
        Execute(CString::Formatted("UPDATE Settings SET Value1='%d', Value2='%d', Value3='%d' WHERE "
                                   "Name='HoneymoonStartDate'",
                                   day, month, year));
        Execute(CString::Formatted("UPDATE Settings SET Value1='%d' WHERE Name='HoneymoonDuration'", duration));
        Execute(CString::Formatted("UPDATE Settings SET Value1='%s' WHERE Name='HoneymoonLocation'", location));
    }
    // Returns the new row's ID, so a test can follow one event through moves and selections.
    static int AddEvent(int day, int hour, int minute, const char* description)
    {
        return static_cast<int>(FixtureInsert(
            g_MainConnection, CString::Formatted("INSERT INTO HoneymoonItineraryItems (DayDue, TimeHour, TimeMinute, "
                                                 "Description) VALUES (%d, %d, %d, '%s')",
                                                 day, hour, minute, description)));
    }
    // Invalidate plus ProcessEvents make the screen paint before Open returns. The unset-details
    // tests rely on that paint, because the details popup comes only after it.
    frmHoneymoonItinerary& Open()
    {
        frmHoneymoonItinerary& screen = OpenScreen<frmHoneymoonItinerary>();
        screen.LoadItinerary();
        screen.m_RecheckOnPaint = true;
        screen.Invalidate(FALSE);
        CWndDriver::ProcessEvents();
        return screen;
    }
    // Ordered by ID, so each position in the joined string always belongs to the same event, in
    // the order AddEvent made them.
    static CString Days() { return Column("SELECT DayDue FROM HoneymoonItineraryItems ORDER BY ID", "DayDue"); }
    CTempFolder m_Temp;
};

TEST_F(HoneymoonItineraryTest, RowsAreLaidOutByDayWithTheirTimes)
{
    AddEvent(1, 0, 0, "");
    AddEvent(1, 12, 0, "");
    AddEvent(3, 14, 30, "");
    frmHoneymoonItinerary& screen = Open();
    ASSERT_EQ(screen.m_ItemCount, 3);
    // Each row is 36 high. The two day-1 rows start 39 apart, while day 3 starts 68 below, so a
    // change of day adds space.
    const int tops[] = {26, 65, 133};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen.m_Items[static_cast<size_t>(i)].m_RowTop, tops[i]) << i;
        EXPECT_EQ(screen.m_Items[static_cast<size_t>(i)].m_RowBottom, tops[i] + 36) << i;
    }
    // The hour is shown as stored on a 24-hour clock, with "am" below 12 and "pm" from 12 on.
    EXPECT_EQ(screen.m_Items[0].ScreenTime(), CString("00:00 am"));
    EXPECT_EQ(screen.m_Items[1].ScreenTime(), CString("12:00 pm"));
    EXPECT_EQ(screen.m_Items[2].ScreenTime(), CString("14:30 pm"));
    // The scroll height is the last row's bottom (133 + 36) plus 4.
    EXPECT_EQ(screen.m_ScrollTotal, 133 + 36 + 4);
}

TEST_F(HoneymoonItineraryTest, DayMovesStayWithinTheHoneymoonAndMergeDays)
{
    const int first = AddEvent(1, 9, 0, "Arrive");
    AddEvent(4, 9, 0, "Boat trip");
    AddEvent(5, 9, 0, "Fly home");
    frmHoneymoonItinerary& screen = Open();
    // With 5 days, moving everything forward takes days 1,4,5 to 2,5,5: the day-5 event cannot
    // pass the last day and joins day 5.
    Press("AllItemsForward");
    EXPECT_EQ(Days(), CString("2,5,5"));
    Press("AllItemsBack");
    EXPECT_EQ(Days(), CString("1,4,4"));
    // From 1,4,4 the day-1 event cannot go back, so it joins nothing and only the others move:
    // 1,3,3.
    Press("AllItemsBack");
    EXPECT_EQ(Days(), CString("1,3,3"));

    screen.SelectRow(0);
    Press("ItemBack"); // day 1 stays, and stays selected
    EXPECT_EQ(Days(), CString("1,3,3"));
    ASSERT_GE(screen.SelectedIndex(), 0);
    EXPECT_EQ(screen.m_Items[static_cast<size_t>(screen.SelectedIndex())].m_ID, first);
    Press("ItemForward");
    EXPECT_EQ(Days(), CString("2,3,3"));
    EXPECT_EQ(screen.m_Items[static_cast<size_t>(screen.SelectedIndex())].m_ID, first);

    // Changed behind the screen's back: the move starts from the stored day
    // and the list shows what is stored; an event gone stays gone.
    Execute(CString::Formatted("UPDATE HoneymoonItineraryItems SET DayDue=4 WHERE ID=%i", first));
    // The event was set to 4 behind the screen, so forward gives 5, not 3. The selected row is
    // re-read and shows 5.
    Press("ItemForward");
    EXPECT_EQ(Days(), CString("5,3,3"));
    ASSERT_GE(screen.SelectedIndex(), 0);
    EXPECT_EQ(screen.m_Items[static_cast<size_t>(screen.SelectedIndex())].m_DayDue, 5);
    Execute(CString::Formatted("DELETE FROM HoneymoonItineraryItems WHERE ID=%i", first));
    // The event is deleted behind the screen. The press reloads the list: two rows remain, nothing
    // is selected, and the single-event buttons grey out.
    Press("ItemForward");
    EXPECT_EQ(screen.m_ItemCount, 2);
    EXPECT_EQ(screen.SelectedIndex(), -1);
    EXPECT_FALSE(Enabled("ItemForward"));
}

TEST_F(HoneymoonItineraryTest, AFailedMoveOfAllLeavesEveryRow)
{
    AddEvent(1, 9, 0, "Arrive");
    AddEvent(2, 9, 0, "Museum");
    AddEvent(4, 9, 0, "Beach");
    // The trigger aborts any update that sets a day to 5. Only the day-4 event would reach 5, yet
    // the days 1 and 2 rows keep their days too, so the move of all is one write that fails as a
    // whole with one notice.
    Execute("CREATE TRIGGER NoDayFour BEFORE UPDATE ON HoneymoonItineraryItems WHEN NEW.DayDue=5 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmHoneymoonItinerary& screen = Open();
    Press("AllItemsForward");
    EXPECT_EQ(Days(), CString("1,2,4"));
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(screen.m_Items[2].m_DayDue, 4);
}

TEST_F(HoneymoonItineraryTest, TheAddPopupOffersTheDaysAndStoresNumbersAndLines)
{
    frmHoneymoonItinerary& screen = Open();
    CString firstDay;
    int days = 0;
    bool stayedOpen = false;
    // The callback answers the add popup. It first accepts with no day or time chosen, then picks
    // the second day, a time and a two-line description, and accepts again.
    CWndDriver::WhenModalShown([&](CDialog& dialog) {
        auto& popup = dynamic_cast<frmBase&>(dialog);
        CDropDownBox* day = popup.m_DropDowns.FindDropDown("DateDue");
        days = day->m_List->m_Count;
        firstDay = day->m_List->m_Items[0].m_Text;
        CFormDriver(&popup).ClickElement("Accept"); // nothing chosen yet
        CWndDriver::ProcessEvents();
        stayedOpen = popup.IsWindowVisible();
        day->m_Text = day->m_List->m_Items[1].m_Text;
        popup.m_DropDowns.FindDropDown("HourDue")->m_Text = "09";
        popup.m_DropDowns.FindDropDown("MinuteDue")->m_Text = "05";
        FindElementByKey(popup.m_TextBoxes, "ItineraryDescription")->m_Text = "Colosseum<r>Book ahead";
        CFormDriver(&popup).ClickElement("Accept");
    });
    Press("AddHoneymoonItineraryItem");
    // One entry per honeymoon day, labelled by FormatItineraryDay from the stored start date.
    EXPECT_EQ(days, 5);
    EXPECT_EQ(firstDay, CString("Day 1 (10 Jun 2027)"));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], CString("Please specify the time and day on which this event is due to take place"));
    // Hour "09" and minute "05" are stored as the numbers 9 and 5. The <r> in the description is
    // stored as a CR LF pair.
    EXPECT_EQ(Column("SELECT DayDue || ' ' || TimeHour || ':' || TimeMinute || ' ' || Description AS Row FROM "
                     "HoneymoonItineraryItems",
                     "Row"),
              CString("2 9:5 Colosseum\r\nBook ahead"));
    ASSERT_EQ(screen.m_ItemCount, 1);
    EXPECT_TRUE(screen.m_Items[0].m_Selected);
}

TEST_F(HoneymoonItineraryTest, AnEventBeyondTheHoneymoonKeepsItsDayInTheEditPopup)
{
    // Day 7 lies past the 5-day honeymoon. The edit popup still shows its label (10 June plus 6
    // days) and accepting keeps day 7.
    AddEvent(7, 10, 0, "Extra day");
    frmHoneymoonItinerary& screen = Open();
    screen.SelectRow(0);
    CString shown;
    CWndDriver::WhenModalShown([&](CDialog& dialog) {
        auto& popup = dynamic_cast<frmBase&>(dialog);
        shown = popup.m_DropDowns.FindDropDown("DateDue")->m_Text;
        CFormDriver(&popup).ClickElement("Accept");
    });
    Press("Edit");
    EXPECT_EQ(shown, CString("Day 7 (16 Jun 2027)"));
    EXPECT_EQ(Days(), CString("7"));
}

TEST_F(HoneymoonItineraryTest, UnsetDetailsOpenTheirPopupAfterThePaint)
{
    // All fields at 9999 mark the details as unset. Opening the screen must then bring up the
    // details popup, without Cancel, once the paint is done.
    SetDetails(9999, 9999, 9999, 9999, "9999");
    bool opened = false;
    bool withCancel = true;
    CWndDriver::WhenModalShown([&](CDialog& dialog) {
        auto& details = dynamic_cast<frmHoneymoonDetails&>(dialog);
        opened = true;
        withCancel = details.m_ShowCancel;
        details.EndDialog(0);
    });
    Open();
    CWndDriver::RunUntil([&opened] { return opened; }, 3000);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(withCancel);
}

// The date line in the picture of the screen's last paint.
std::vector<COLORREF> DateLine(frmBase& screen)
{
    const CLastPaint painted(screen);
    std::vector<COLORREF> pixels;
    for (int y = 53; y < 74; ++y)
        for (int x = 276; x < 479; ++x)
            pixels.push_back(painted.Pixel(x, y));
    return pixels;
}

TEST_F(HoneymoonItineraryTest, AcceptedDetailsShowInTheDateLineAtOnce)
{
    // The reference picture is taken with the details set in SetUp, before they are cleared.
    const std::vector<COLORREF> stored = DateLine(Open());
    CloseScreen();

    SetDetails(9999, 9999, 9999, 9999, "9999");
    bool accepted = false;
    CWndDriver::WhenModalShown([&](CDialog& dialog) {
        // The popup returns the same details as SetUp and is accepted. The repainted date line
        // must then match the reference pixel for pixel, with no reopening of the screen.
        auto& details = dynamic_cast<frmHoneymoonDetails&>(dialog);
        details.m_StartDay = 10;
        details.m_StartMonth = 6;
        details.m_StartYear = 2027;
        details.m_Duration = 5;
        details.m_Location = "Rome";
        accepted = true;
        details.EndDialog(1);
    });
    frmHoneymoonItinerary& screen = Open();
    ASSERT_TRUE(CWndDriver::RunUntil([&accepted] { return accepted; }, 3000));
    CWndDriver::ProcessEvents();
    EXPECT_EQ(screen.m_StartDay, 10);
    EXPECT_TRUE(DateLine(screen) == stored) << "the date line still shows the unset date";
}

// Without a selected event its buttons are greyed out, also once "all
// forward a day" has read the list again with none selected: clicks on them
// open nothing and move nothing.
TEST_F(HoneymoonItineraryTest, AClickOnAGreyedButtonDoesNothing)
{
    AddEvent(1, 9, 0, "Arrive");
    AddEvent(3, 9, 0, "Boat trip");
    frmHoneymoonItinerary& screen = Open();
    const char* const keys[] = {"Edit", "Delete", "ItemBack", "ItemForward"};
    for (const char* key : keys)
        ASSERT_FALSE(Enabled(key)) << key;
    // Clicks the greyed tool buttons. The returned list must be empty and the days unchanged.
    EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{});
    EXPECT_EQ(Days(), CString("1,3"));

    screen.SelectRow(1);
    for (const char* key : keys)
        ASSERT_TRUE(Enabled(key)) << key;
    // Moving all events re-reads the list. The selection is dropped, so the four single-event
    // buttons grey out again.
    Press("AllItemsForward");
    EXPECT_EQ(Days(), CString("2,4"));
    EXPECT_EQ(screen.SelectedIndex(), -1);
    for (const char* key : keys)
        EXPECT_FALSE(Enabled(key)) << key;
    EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{});
    EXPECT_EQ(Days(), CString("2,4"));
}

TEST_F(HoneymoonItineraryTest, ThePrintoutAndTheFileGroupTheEventsByDay)
{
    AddEvent(1, 9, 5, "Arrive");
    AddEvent(1, 20, 0, "Dinner");
    AddEvent(3, 10, 0, "");
    Open();
    const CString path = CString(m_Temp.Path() + "/honeymoon.txt");
    // Answers the next file dialog with OK and this path.
    CFileDialog::QueueTestAnswer(IDOK, path);
    Press("PrintToFile");
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string rule(80, '_');
    const std::string dashes(80, '-');
    // In the file, a rule of 80 underscores and blank lines frame each day, and 80 dashes part two
    // events of one day. An event with no description writes only its time.
    EXPECT_EQ(bytes.str(), "Honeymoon Itinerary\r\n \r\n" + rule + "\r\n \r\nDay 1\r\n \r\n09:05\r\nArrive\r\n" + dashes +
                               "\r\n \r\n20:00\r\nDinner\r\n" + rule + "\r\n \r\n" + rule + "\r\nDay 3\r\n \r\n10:00\r\n");

    // Made before Print, so it records the job the press starts.
    CRecordingPrinter printer;
    Press("Print");
    const CPrintedPage& page = printer.LastJob().pages[0];
    // The printout carries the same lines without rules. Here a blank line follows each day's last
    // event instead.
    EXPECT_EQ(page.Text(), CString("Honeymoon Itinerary\n \nDay 1\n \n09:05\nArrive\n \n20:00\nDinner\n \nDay 3\n \n"
                                   "10:00\n"));
    const CPrintedText* day = page.FindText("Day 3");
    const CPrintedText* time = page.FindText("10:00");
    ASSERT_TRUE(day && time);
    EXPECT_GT(day->x, time->x); // centred
}

} // namespace

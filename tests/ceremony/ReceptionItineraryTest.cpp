// The reception itinerary: times on screen, in print and in the text file,
// the event popups' checks and writes, edits of events without a
// description row, deletion, and hit tests that stay inside the list.

#include "CCeremonyFixture.h"

#include "ceremony/frmReceptionItinerary.h"
#include "framework/ElementLookup.h"
#include "framework/frmConfirm.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <fstream>
#include <sstream>

namespace {

// Adds helpers for seeding events, opening the itinerary as the app does, scripting the event
// popup and reading stored rows.
class ReceptionItineraryTest : public CCeremonyFixture {
protected:
    void SetUp() override
    {
        CCeremonyFixture::SetUp();
        Execute("DELETE FROM ReceptionItineraryDescriptions");
        Execute("DELETE FROM ReceptionItineraryItems");
    }
    // Inserts the time row and, unless description is null, a description row linked by the new
    // ID. A null description leaves an event with no description row, which one test needs.
    static int AddEvent(int hour, int minute, const char* description)
    {
        const int id = static_cast<int>(FixtureInsert(
            g_MainConnection,
            CString::Formatted("INSERT INTO ReceptionItineraryItems (TimeDueHour, TimeDueMinute) VALUES (%d, %d)",
                               hour, minute)));
        if (description)
            FixtureSql(g_MainConnection,
                       CString::Formatted("INSERT INTO ReceptionItineraryDescriptions (Description, "
                                          "ReceptionItineraryItemID) VALUES ('%s', %d)",
                                          EscapeQuotes(description), id));
        return id;
    }
    frmReceptionItinerary& Open()
    {
        frmReceptionItinerary& screen = OpenScreen<frmReceptionItinerary>();
        screen.LoadItinerary(); // as the switcher does
        CWndDriver::ProcessEvents();
        return screen;
    }
    // The next event popup gets these inputs and Accept; it is cancelled if
    // it stays open (m_StayedOpen tells).
    void Answer(const CString& description, const CString& hour, const CString& minute)
    {
        m_StayedOpen = false;
        CWndDriver::WhenModalShown([this, description, hour, minute](CDialog& dialog) {
            auto& popup = dynamic_cast<frmBase&>(dialog);
            m_Shown = FindElementByKey(popup.m_TextBoxes, "ItineraryDescription")->m_Text;
            FindElementByKey(popup.m_TextBoxes, "ItineraryDescription")->m_Text = description;
            popup.m_DropDowns.FindDropDown("HourDue")->m_Text = hour;
            popup.m_DropDowns.FindDropDown("MinuteDue")->m_Text = minute;
            CFormDriver(&popup).ClickElement("Accept");
            CWndDriver::ProcessEvents();
            // A popup still shown after Accept refused its inputs. It is ended with 0, and
            // m_StayedOpen reports this.
            if (popup.IsWindowVisible()) {
                m_StayedOpen = true;
                popup.EndDialog(0);
            }
        });
    }
    static CString Stored()
    {
        // Each event reads as "hour:minute=description", ordered by ID, with '-' when it has no
        // description row. The numbers are not padded, so 9 and 5 read "9:5".
        return Column("SELECT i.TimeDueHour || ':' || i.TimeDueMinute || '=' || "
                      "COALESCE(d.Description, '-') AS Row FROM ReceptionItineraryItems i LEFT JOIN "
                      "ReceptionItineraryDescriptions d ON d.ReceptionItineraryItemID = i.ID ORDER BY i.ID",
                      "Row");
    }
    bool m_StayedOpen = false;
    CString m_Shown;
    CTempFolder m_Temp;
};

TEST_F(ReceptionItineraryTest, TimesReadOneWayOnScreenAndAnotherInPrintAndInTheFile)
{
    // The two 9:05 events come before and after 0:00 in ID order. The screen must sort them by
    // time and then by ID.
    AddEvent(9, 5, "Speeches");
    AddEvent(0, 0, "Carriages");
    AddEvent(9, 5, "Cake");
    frmReceptionItinerary& screen = Open();
    ASSERT_EQ(screen.m_EventCount, 3);
    EXPECT_EQ(screen.m_Events[0].ScreenTime(), CString(" 00:00"));
    EXPECT_EQ(screen.m_Events[1].ScreenTime(), CString(" 09:05"));
    EXPECT_EQ(screen.m_Events[1].m_Name, CString("Speeches")); // same time: by ID
    EXPECT_EQ(screen.m_Events[2].m_Name, CString("Cake"));

    const CString path = CString(m_Temp.Path() + "/itinerary.txt");
    CFileDialog::QueueTestAnswer(IDOK, path);
    Press("PrintToFile");
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string rule(80, '_');
    // The file writes hours without padding ("0:00"), where the screen shows " 00:00". Each event
    // is preceded by a rule of 80 underscores, and lines end in CRLF.
    EXPECT_EQ(bytes.str(), "Reception Itinerary\r\n" + rule + "\r\n \r\n0:00\r\nCarriages\r\n" + rule +
                               "\r\n \r\n9:05\r\nSpeeches\r\n" + rule + "\r\n \r\n9:05\r\nCake\r\n");

    CRecordingPrinter printer;
    Press("Print");
    // The printout has the same lines as the file, but without the rules and with plain newlines.
    EXPECT_EQ(printer.LastJob().pages[0].Text(),
              CString("Reception Itinerary\n \n0:00\nCarriages\n \n9:05\nSpeeches\n \n9:05\nCake\n"));
}

// Without a selected event, Edit and Delete are greyed out: clicks on them
// open nothing and delete nothing.
TEST_F(ReceptionItineraryTest, AClickOnAGreyedButtonDoesNothing)
{
    AddEvent(9, 5, "Speeches");
    Open();
    ASSERT_FALSE(Enabled("Edit") || Enabled("Delete"));
    const CString before = Stored();
    EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{});
    EXPECT_EQ(Stored(), before);
}

TEST_F(ReceptionItineraryTest, ALongDescriptionPrintsAtMostAHundredLines)
{
    CString words;
    // The text is 3000 words, far more than 100 lines. Every printed text beginning with "word" is
    // counted across all pages.
    for (int i = 0; i < 3000; ++i)
        words += "word ";
    AddEvent(12, 0, words.ToUtf8().c_str());
    Open();
    CRecordingPrinter printer;
    Press("Print");
    int lines = 0;
    for (const CPrintedPage& page : printer.LastJob().pages)
        for (const CPrintedText& text : page.texts)
            lines += text.text.Left(4) == "word" ? 1 : 0;
    EXPECT_EQ(lines, 100);
}

TEST_F(ReceptionItineraryTest, TheAddPopupChecksItsInputsAndStoresNumbersAndLines)
{
    frmReceptionItinerary& screen = Open();
    // The missing minute is refused first, then the empty description. Each raises its own notice,
    // and nothing is stored.
    Answer("Toasts", "09", "");
    Press("AddItineraryItem");
    EXPECT_TRUE(m_StayedOpen);
    Answer("", "09", "05");
    Press("AddItineraryItem");
    EXPECT_TRUE(m_StayedOpen);
    ASSERT_EQ(m_Notices.size(), 2u);
    EXPECT_EQ(m_Notices[0], CString("Please specify the date by which this task must be completed"));
    EXPECT_EQ(m_Notices[1], CString("Please enter a description for this itinerary item"));
    EXPECT_EQ(Stored(), CString(""));

    Answer("First dance<r>Bride's choice", "09", "05");
    Press("AddItineraryItem");
    EXPECT_FALSE(m_StayedOpen);
    // The popup's <r> is stored as CRLF, and "09" and "05" are stored as the numbers 9 and 5.
    EXPECT_EQ(Stored(), CString("9:5=First dance\r\nBride's choice"));
    ASSERT_EQ(screen.m_EventCount, 1);
    EXPECT_TRUE(screen.m_Events[0].m_Selected);

    // An add leaves the buttons as they were: select the event to edit it.
    screen.SelectEvent(0);
    // The edit popup shows the lines as typed.
    Answer("First dance<r>Bride's choice", "10", "30");
    Press("Edit");
    // The edit popup turns the stored CRLF back into <r>.
    EXPECT_EQ(m_Shown, CString("First dance<r>Bride's choice"));
    EXPECT_EQ(Stored(), CString("10:30=First dance\r\nBride's choice"));
}

TEST_F(ReceptionItineraryTest, AFailedAddLeavesNoRowAndThePopupOpen)
{
    // The refused description insert must also undo the time row. Because Stored's LEFT JOIN would
    // show an orphan item as "20:0=-", an empty result proves neither row remains.
    Execute("CREATE TRIGGER NoDescriptions BEFORE INSERT ON ReceptionItineraryDescriptions "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmReceptionItinerary& screen = Open();
    Answer("Toasts", "20", "00");
    Press("AddItineraryItem");
    EXPECT_TRUE(m_StayedOpen);
    ASSERT_EQ(m_Notices.size(), 1u) << m_Notices[0].ToUtf8() << " / " << m_Notices.back().ToUtf8();
    EXPECT_EQ(Stored(), CString(""));
    EXPECT_EQ(screen.m_EventCount, 0);
}

TEST_F(ReceptionItineraryTest, EditingAnEventWithoutADescriptionRowStoresTheText)
{
    AddEvent(18, 0, nullptr);
    frmReceptionItinerary& screen = Open();
    screen.SelectEvent(0);
    Answer("Dinner is served", "18", "30");
    Press("Edit");
    // The event has no description row, so the popup opens empty. The edit must still store the
    // text, which means a description row now exists.
    EXPECT_EQ(m_Shown, CString(""));
    EXPECT_EQ(Stored(), CString("18:30=Dinner is served"));
    EXPECT_EQ(screen.m_Events[0].m_Name, CString("Dinner is served"));
}

TEST_F(ReceptionItineraryTest, DeleteNamesTheEventAndTakesItsDescriptionOrNothingAtAll)
{
    AddEvent(14, 30, "Photographs\r\nin the garden");
    AddEvent(16, 0, "Cake");
    frmReceptionItinerary& screen = Open();
    screen.SelectEvent(0);
    CString question;
    CWndDriver::WhenModalShown([&question](CDialog& dialog) {
        question = dynamic_cast<frmConfirm&>(dialog).m_Message;
        dialog.EndDialog(IDOK);
    });
    m_Driver.PressKey(VK_DELETE);
    // The question names only the description's first line, "Photographs".
    EXPECT_NE(question.Find("check list item Photographs from your"), -1) << question.ToUtf8();
    EXPECT_EQ(Stored(), CString("16:0=Cake"));
    // Deleting the event also removed its description row, leaving only Cake's.
    EXPECT_EQ(Column("SELECT COUNT(*) AS N FROM ReceptionItineraryDescriptions", "N"), CString("1"));
    ASSERT_EQ(screen.m_EventCount, 1);
    EXPECT_FALSE(Enabled("Edit") || Enabled("Delete")) << "the deleted event was the selection";

    // The trigger refuses to delete events. After a confirmed delete, Cake must remain on screen
    // and in storage, and one notice must be shown.
    Execute("CREATE TRIGGER NoDelete BEFORE DELETE ON ReceptionItineraryItems "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    screen.SelectEvent(0);
    CWndDriver::WhenModalShown([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    Press("Delete");
    EXPECT_EQ(Stored(), CString("16:0=Cake"));
    EXPECT_EQ(screen.m_EventCount, 1);
    EXPECT_EQ(m_Notices.size(), 1u);
}

TEST_F(ReceptionItineraryTest, AnEventScrolledAboveTheListIsNotHoveredFromTheBandAboveIt)
{
    for (int i = 0; i < 20; ++i)
        AddEvent(10, i, "An event");
    frmReceptionItinerary& screen = Open();
    ASSERT_TRUE(screen.m_ScrollBar.m_Visible);
    for (int i = 0; i < 3; ++i)
        screen.OnMouseWheel(0, -120, CPoint(100, 100));
    CWndDriver::ProcessEvents();
    // Three wheel steps scroll more than 40 pixels, which puts the first events above the list's
    // top edge.
    ASSERT_GT(screen.m_ScrollOffset, 40);
    screen.HitTest(100, 70);
    // Code 0 means nothing was hit: y = 70 is above the list, even though a scrolled-off event's
    // row would reach it.
    EXPECT_EQ(screen.m_HitInfo.m_HitCode, 0);
    for (const CReceptionItineraryItem& event : screen.m_Events) {
        // This takes the first event still drawn inside the list and checks that a point 5 pixels
        // into its row hits that event's ID.
        if (event.m_PositionY < 90)
            continue;
        screen.HitTest(100, event.m_PositionY + 5);
        EXPECT_EQ(screen.m_HitInfo.m_HitCode, ITINERARY_HIT_EVENT);
        EXPECT_EQ(screen.m_HitInfo.m_HitRowID, event.m_ID);
        break;
    }
    screen.HitTest(490, 100); // the scroll bar
    EXPECT_EQ(screen.m_HitInfo.m_HitCode, 0);
}

} // namespace

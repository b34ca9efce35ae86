// The honeymoon details popup: dates and durations it refuses, what it
// stores, and its three settings written all or none.

#include "CCeremonyFixture.h"

#include "ceremony/frmHoneymoonDetails.h"
#include "framework/ElementLookup.h"

namespace {

// Inputs for one run of the popup, written as the user types or picks them. Months are names such
// as "April". The end fields may stay empty when a duration is given.
struct CDetails {
    const char* startDay;
    const char* startMonth;
    const char* startYear;
    const char* endDay;
    const char* endMonth;
    const char* endYear;
    const char* duration; // null: the end-date option
    const char* location;
};

// Run drives one popup and keeps both its result and its duration field. Stored reads back every
// Honeymoon settings row, so a test can compare them before and after a run.
class HoneymoonDetailsTest : public CCeremonyFixture {
protected:
    // Runs the popup with the inputs and Accept; its result.
    int Run(const CDetails& d, bool showCancel = true)
    {
        frmHoneymoonDetails popup;
        popup.m_ShowCancel = showCancel;
        // The callback runs while the popup is modal. It fills every field, clicks Accept and lets
        // the click be handled before the popup is checked.
        m_Result = CWndDriver::RunModal(popup, [&](CDialog&) {
            auto set = [&](const char* key, const char* text) { popup.m_DropDowns.FindDropDown(key)->m_Text = text; };
            set("StartDay", d.startDay);
            set("StartMonth", d.startMonth);
            set("StartYear", d.startYear);
            set("EndDay", d.endDay);
            set("EndMonth", d.endMonth);
            set("EndYear", d.endYear);
            // A null duration chooses the end-date option and leaves the duration box empty, so
            // only the end date can settle the length.
            popup.m_UseEndDate = d.duration == nullptr;
            FindElementByKey(popup.m_TextBoxes, "Duration")->m_Text = d.duration ? d.duration : "";
            FindElementByKey(popup.m_TextBoxes, "Location")->m_Text = d.location;
            CFormDriver(&popup).ClickElement("Accept");
            CWndDriver::ProcessEvents();
            // A popup still visible after Accept has refused the input. Closing it here with 0
            // lets RunModal return, and refused cases then read 0 as their result.
            if (popup.IsWindowVisible())
                popup.EndDialog(0);
        });
        // Read after the popup closes: with the end-date option this is the count of days worked
        // out from the two dates.
        m_Popup = popup.m_Duration;
        return m_Result;
    }
    static CString Stored()
    {
        // Each row comes out as Name=Value1/Value2/Value3, with absent second and third values
        // empty, ordered by name. The expected strings in these tests show the rows joined by
        // commas.
        return Column("SELECT Name || '=' || Value1 || '/' || COALESCE(Value2, '') || '/' || COALESCE(Value3, '') "
                      "AS Row FROM Settings WHERE Name LIKE 'Honeymoon%' ORDER BY Name",
                      "Row");
    }
    int m_Result = 0;
    int m_Popup = 0;
};

TEST_F(HoneymoonDetailsTest, ImpossibleDatesAndSpansAreRefusedAndWriteNothing)
{
    // Taken before any refusal, so the final comparison shows that no refused run wrote even one
    // of the three rows.
    const CString before = Stored();
    // Each entry is refused for its own reason. 29 February 2027 does not exist, and 99999 days is
    // past LongestDuration.
    const CDetails refused[] = {
        {"31", "April", "2027", "", "", "", "7", "Rome"},          // no 31 April
        {"", "May", "2027", "", "", "", "7", "Rome"},              // no start day
        {"01", "May", "2027", "", "", "", nullptr, "Rome"},        // the end-date option, no end
        {"01", "May", "2027", "29", "February", "2027", nullptr, "Rome"},
        {"02", "May", "2027", "01", "May", "2027", nullptr, "Rome"}, // the end before the start
        {"01", "May", "2027", "", "", "", "99999", "Rome"},        // longer than the year list
    };
    for (const CDetails& d : refused) {
        // Cleared per case, so each refusal must raise exactly one notice of its own.
        m_Notices.clear();
        EXPECT_EQ(Run(d), 0) << d.startDay << " " << d.endDay;
        EXPECT_EQ(m_Notices.size(), 1u);
    }
    // Only the last case fails on its length, so the last notice must carry the duration message
    // with the popup's limit.
    EXPECT_EQ(m_Notices.back(),
              CString::Formatted("Please enter a duration of at most %d days, or click 'Cancel'",
                                 frmHoneymoonDetails::LongestDuration()));
    EXPECT_EQ(Stored(), before);
}

TEST_F(HoneymoonDetailsTest, AnEndDateStoresTheDaysCountedAndTheLocationAsTyped)
{
    // 28 February to 1 March 2028 passes 29 February, so both ends count: 3 days. The start date
    // is stored as day, month number and year, and the apostrophe in the location is kept.
    EXPECT_EQ(Run({"28", "February", "2028", "01", "March", "2028", nullptr, "Lake Garda's shore"}), IDOK);
    EXPECT_EQ(m_Popup, 3);
    EXPECT_EQ(Stored(), CString("HoneymoonDuration=3//,HoneymoonLocation=Lake Garda's shore//,"
                                "HoneymoonStartDate=28/2/2028"));
    EXPECT_EQ(Run({"05", "July", "2027", "", "", "", "", "Paris"}), IDOK); // an empty duration is 0
    EXPECT_EQ(Column("SELECT Value1 FROM Settings WHERE Name='HoneymoonDuration'", "Value1"), CString("0"));
}

TEST_F(HoneymoonDetailsTest, AMissingRowIsMadeAndAFailedWriteKeepsAllThree)
{
    // With the location row gone, the accepted popup must create it rather than only update it.
    Execute("DELETE FROM Settings WHERE Name='HoneymoonLocation'");
    EXPECT_EQ(Run({"10", "June", "2027", "", "", "", "14", "Crete"}), IDOK);
    EXPECT_EQ(Column("SELECT Value1 FROM Settings WHERE Name='HoneymoonLocation'", "Value1"), CString("Crete"));

    const CString before = Stored();
    // The trigger aborts any update of the location row. Because Stored() is expected unchanged
    // afterwards, the duration and start date written in the same save must be undone as well.
    Execute("CREATE TRIGGER NoLocation BEFORE UPDATE ON Settings WHEN NEW.Name='HoneymoonLocation' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    m_Notices.clear();
    EXPECT_EQ(Run({"11", "June", "2027", "", "", "", "20", "Corfu"}), 0);
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Stored(), before);
}

} // namespace

// The summary sheet on an installed plan: what it loads, what each line
// says, the budget trend, the days to go, its printout and text file, the
// pencil lines under the pointer, the tabs and the first visit's notice.

#include "CCheckListFixture.h"

#include "framework/CNavigationState.h"
#include "platform/dialogs/CFileDialog.h"
#include "summary/frmSummary.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <fstream>
#include <sstream>

namespace {

// Every test here starts with the summary help marked '2' (the value the first-visit test expects
// once its notice has been shown), with no guests and with no screen request pending. The clock is
// held at 28 February 2024 UTC for the whole test.
class SummaryTest : public CCheckListFixture {
protected:
    void SetUp() override
    {
        CCheckListFixture::SetUp();
        // The first-visit notice is kept out of every test but the one that sets '1' itself, so
        // that notice counts and repaints stay predictable.
        Execute("UPDATE Help SET ShowHelp='2' WHERE HelpName='SummaryHelp'");
        // Guest counts below then rest only on the rows a test adds through AddGuest.
        Execute("DELETE FROM Guests"); // the shipped sample family
        // Both globals are emptied so the tab test can tell that its own click made the request.
        g_RequestedScreen.Empty();
        g_RequestedSubKey.Empty();
    }
    void TearDown() override
    {
        // Dropping answers that a test queued but never used keeps them from answering a later
        // test's dialog.
        CFileDialog::ClearTestAnswers();
        CCheckListFixture::TearDown();
    }
    // Each call makes a fresh sheet, and assigning to m_Sheet destroys any earlier one. The sheet
    // is loaded after it opens, and the loop then runs briefly so queued work is handled before
    // the test reads it.
    frmSummary& OpenSummary()
    {
        m_Sheet = std::make_unique<frmSummary>();
        m_Driver.Open(*m_Sheet);
        m_Sheet->LoadSummary();
        CWndDriver::RunFor(30);
        return *m_Sheet;
    }
    // Every guest gets Reception 'No' and EveningReception 'Yes', so the evening count always
    // equals the total. Child and Service go in as raw text, so a test can probe how their case is
    // read.
    static void AddGuest(const char* child, const char* service)
    {
        Execute(CString::Formatted("INSERT INTO Guests (FirstName, Child, Service, Reception, EveningReception) "
                                   "VALUES ('G', '%s', '%s', 'No', 'Yes')",
                                   child, service));
    }

    std::unique_ptr<frmSummary> m_Sheet;
    // Days to go count from this date. To 1 March 2024 that is 2, because 2024 has a 29 February.
    FixedClock m_Clock{FixedClock::Utc(28, 2, 2024)};
};

} // namespace

TEST_F(SummaryTest, LoadsThePlansFacts)
{
    // An empty location stays empty on the sheet. ServiceConductedBy is left as installed and
    // reads "Unspecified".
    Execute("UPDATE Settings SET Value1='' WHERE Name='ServiceLocation'");
    // Only the leading number of the stored "2 weeks" reaches the sheet.
    Execute("UPDATE Settings SET Value1='2 weeks' WHERE Name='HoneymoonDuration'");
    Execute("UPDATE Settings SET Value1='12000' WHERE Name='OverallBudget'");
    SetDate("WeddingDate", 1, 3, 2024);
    AddGuest("Yes", "Yes");
    AddGuest("yes", "yes"); // a child only as written; the service counts either way
    AddGuest("No", "No");
    frmSummary& sheet = OpenSummary();
    EXPECT_EQ(sheet.m_ServiceLocation, "");
    EXPECT_EQ(sheet.m_ServiceConductedBy, "Unspecified");
    EXPECT_EQ(sheet.m_HoneymoonDurationText, "2");
    EXPECT_EQ(sheet.m_OverallBudget, 12000);
    EXPECT_EQ(sheet.m_TotalGuests, 3);
    // Only the exact "Yes" makes a child, so 1 child, and adults are 3 - 1 = 2. Both "Yes" and
    // "yes" count for the service, giving 2.
    EXPECT_EQ(sheet.m_ChildGuests, 1);
    EXPECT_EQ(sheet.m_AdultGuests, 2);
    EXPECT_EQ(sheet.m_ServiceGuests, 2);
    // Each of the 3 guests has EveningReception 'Yes'.
    EXPECT_EQ(sheet.m_EveningGuests, 3);
    EXPECT_EQ(sheet.m_WeddingDateText, "March 1st 2024");
    EXPECT_EQ(sheet.m_DaysToGo, 2) << "28 February to 1 March 2024";
    EXPECT_EQ(sheet.LineText(9), "There are 3 guests in your guest list (2 adults, 1 child).");
    EXPECT_EQ(sheet.LineText(4), "2 days to go.");
}

// 11, 12 and 13 take "th" although they end in 1, 2 and 3. Out-of-range days 0 and 32 give an
// empty suffix.
TEST_F(SummaryTest, OrdinalsDatesAndDurations)
{
    struct {
        int day;
        const char* ordinal;
    } ordinals[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
                    {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}, {0, ""}, {32, ""}};
    for (const auto& o : ordinals)
        EXPECT_EQ(frmSummary::Ordinal(o.day), o.ordinal) << o.day;
    EXPECT_EQ(frmSummary::DateText(12, 6, 2005), "June 12th 2005");
    // Day 0 has no ordinal, so the two spaces around it are left side by side.
    EXPECT_EQ(frmSummary::DateText(0, 6, 2005), "June  2005");
    // A count that divides by 7 is given in weeks, including 0, and any other count in days. Only
    // the on-screen form makes 7 the singular "1 week"; the printed form and "1 days" keep the
    // plural.
    struct {
        const char* days;
        const char* sheet;
        const char* paper;
    } durations[] = {{"7", "1 week", "1 weeks"}, {"14", "2 weeks", "2 weeks"}, {"10", "10 days", "10 days"},
                     {"1", "1 days", "1 days"},   {"0", "0 weeks", "0 weeks"}};
    for (const auto& d : durations) {
        EXPECT_EQ(frmSummary::DurationText(d.days, false), d.sheet) << d.days;
        EXPECT_EQ(frmSummary::DurationText(d.days, true), d.paper) << d.days;
    }
}

// Over or under is spend minus budgeted, taken over costed items: 1500 - 1200 = 300, and 300 /
// 1200 = 25.0%. The forecast scales the overall budget by spend over budgeted: 10000 * 1500 / 1200
// = 12500, and 10000 * 900 / 1200 = 7500.
TEST_F(SummaryTest, TheBudgetTrendAndItsForecast)
{
    frmSummary& sheet = OpenSummary();
    struct Case {
        std::int64_t budget, spend, budgeted;
        const char* line6;
        const char* line7;
    } cases[] = {
        {10000, 1500, 1200, "On costed items, you are currently 300 over budget (25.0%).",
         "Should the above trend continue, the cost of your wedding will be 12500"},
        {10000, 900, 1200, "On costed items, you are currently 300 under budget (25.0%)",
         "Should the above trend continue, the cost of your wedding will be 7500"},
        {12000, 1000, 1000, "On costed items, you are currently on budget.",
         "Should the above trend continue, the cost of your wedding will be 12000"},
        {10000, 0, 0, "You have not made any purchases",
         "As you add to your budget page, we will forecast your likely total expenditure here."},
        {0, 1500, 1200, "", ""},
        {10000, 500, 0, "On costed items, you are currently 500 over budget (0.0%).",
         "Should the above trend continue, the cost of your wedding will be 10000"},
        {5000000000, 3000000000, 1500000000, "On costed items, you are currently 1500000000 over budget (100.0%).",
         "Should the above trend continue, the cost of your wedding will be 10000000000"},
    };
    // Across the cases, a zero overall budget blanks both lines, and a zero budgeted sum gives
    // 0.0% with the forecast left at the budget. The last case's 10000000000 needs more than 32
    // bits.
    for (const Case& c : cases) {
        // Costs are emptied on each pass so the rows of earlier cases do not add to the sums.
        Execute("DELETE FROM Costs");
        Execute(CString::Formatted("UPDATE Settings SET Value1='%s' WHERE Name='OverallBudget'",
                                   std::to_string(c.budget).c_str()));
        // With no Cake row only the uncosted row remains, which reads as no purchases at all.
        if (c.spend != 0)
            Execute(CString::Formatted("INSERT INTO Costs (Name, Budget, ActualCost) VALUES ('Cake', '%s', '%s')",
                                       std::to_string(c.budgeted).c_str(), std::to_string(c.spend).c_str()));
        // This row has an ActualCost of 0 and stays out of both sums. Otherwise the first case
        // would compare 1500 against 1900 instead of 1200.
        Execute("INSERT INTO Costs (Name, Budget, ActualCost) VALUES ('Not yet costed', '700', '0')");
        // The same sheet is reloaded for each case, so LoadSummary must refresh every line.
        sheet.LoadSummary();
        EXPECT_EQ(sheet.LineText(6), c.line6) << c.spend << " against " << c.budgeted;
        EXPECT_EQ(sheet.LineText(7), c.line7) << c.spend << " against " << c.budgeted;
    }
}

TEST_F(SummaryTest, AnEmptyPlanPrintsAndExportsItsThirtyTwoLines)
{
    frmSummary& sheet = OpenSummary();
    EXPECT_EQ(sheet.LineText(1), "Add a bride and groom to your wedding party");
    EXPECT_EQ(sheet.LineText(5), "Your budget has not yet been set.");
    EXPECT_EQ(sheet.LineText(4), "");

    CTempFolder folder;
    std::string path = folder.File("summary.txt");
    // The save dialog that PrintSummaryToFile shows is answered with OK and this path.
    CFileDialog::QueueTestAnswer(IDOK, path.c_str());
    sheet.PrintSummaryToFile();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines;
    std::string all = text.str();
    // Lines are split on CRLF, and the assertion requires every line, the last one included, to
    // end with it.
    for (size_t at = 0; at < all.size();) {
        size_t end = all.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(all.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "Summary");
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[13], "Budget not yet set");
    // The numbers are 1-based line numbers, so one is taken off to index the vector.
    for (int empty : {11, 15, 16, 19})
        EXPECT_EQ(lines[empty - 1], "") << empty;
    EXPECT_EQ(lines[19], "Your guest list consists of 0 guests.");
    EXPECT_EQ(lines[31], "Unspecified");

    // The recording printer is created before PrintSummary so the print job goes to it.
    CRecordingPrinter printer;
    sheet.PrintSummary();
    ASSERT_EQ(printer.JobCount(), 1);
    CString printed;
    for (const CPrintedPage& page : printer.LastJob().pages)
        printed += page.Text();
    EXPECT_GE(printed.Find("Click here to enter the start date of your honeymoon"), 0);
    EXPECT_LT(printed.Find("days to go"), 0);
    const CPrintedText* title = printer.LastJob().pages.at(0).FindText("Summary");
    ASSERT_NE(title, nullptr);
    // The title's x must pass a third of 4800, which is 1600.
    EXPECT_GT(title->x, 4800 / 3) << "centred";
}

TEST_F(SummaryTest, PencilLinesFollowTheScrollAndTheTabsLeadOn)
{
    frmSummary& sheet = OpenSummary();
    // The strips are hit-tested from y 123 down to y 529; anything outside that band gives 0.
    EXPECT_EQ(sheet.PencilLineAt(CPoint(100, 123)), 1);
    EXPECT_EQ(sheet.PencilLineAt(CPoint(100, 122)), 0) << "line 1's hit starts below its strip";
    EXPECT_EQ(sheet.PencilLineAt(CPoint(100, 529)), 13);
    EXPECT_EQ(sheet.PencilLineAt(CPoint(100, 531)), 0) << "below the band";
    sheet.m_ScrollOffset = 106;
    EXPECT_EQ(sheet.PencilLineAt(CPoint(100, 609 - 106 + 5)), 15);
    EXPECT_EQ(sheet.PencilLineAt(CPoint(100, 123 - 106)), 0) << "scrolled above the band";

    // The move comes before the click so the hover state is set at the point that is pressed.
    m_Driver.MouseMove(CPoint(198, 85));
    m_Driver.Click(CPoint(198, 85));
    EXPECT_EQ(g_RequestedScreen, "DOCUMENTS") << "x 198 lies in both tabs";
    EXPECT_EQ(g_RequestedSubKey, "0");
}

TEST_F(SummaryTest, TheFirstVisitShowsItsNoticeOnce)
{
    // Setting '1' here undoes the '2' written at set-up, so this visit counts as the first.
    Execute("UPDATE Help SET ShowHelp='1' WHERE HelpName='SummaryHelp'");
    frmSummary& sheet = OpenSummary();
    CWndDriver::RunUntil([&] { return !m_Notices.empty(); });
    // Grab forces a further paint, and the extra run then shows that the notice is not raised a
    // second time.
    m_Driver.Grab();
    CWndDriver::RunFor(50);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0].Find("The summary form lists"), 0);
    EXPECT_EQ(sheet.m_HelpStage, 2);
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT * FROM Help WHERE HelpName='SummaryHelp'");
    SetCurrentRecordset(rows);
    // The stage reached is also written back to the Help row.
    EXPECT_EQ(ReadFieldString("ShowHelp"), "2");
}

// What the summary sheet and its printout say, line by line.

#include "summary/frmSummary.h"

#include "data/CMoney.h"

namespace {

// "%i" and "%.1f%%" in these formats are placeholders replaced as text by WithAmount and
// TrendText; the strings are never passed to a printf-style call.
constexpr const char* TREND_OVER = "On costed items, you are currently %i over budget (%.1f%%).";
constexpr const char* TREND_ON = "On costed items, you are currently on budget.";
constexpr const char* TREND_UNDER = "On costed items, you are currently %i under budget (%.1f%%)";
constexpr const char* FORECAST = "Should the above trend continue, the cost of your wedding will be %i";

CString Money(std::int64_t amount)
{
    // Money formatting is left entirely to CMoney::Format.
    return CMoney::Format(amount);
}

// "%i" with a 64-bit amount, in the C locale.
CString WithAmount(const char* format, std::int64_t amount)
{
    CString text = format;
    // Replaces every "%i" in the format.
    text.Replace("%i", Money(amount));
    return text;
}

CString TrendText(std::int64_t difference, float percentage)
{
    // A difference of 0 always reads as on budget, whatever the percentage.
    if (difference == 0)
        return TREND_ON;
    // The amount is shown without its sign; the choice between the over and under format carries
    // the direction. A difference of -200 with 20 percent gives "200 under budget (20.0%)".
    CString text = WithAmount(difference > 0 ? TREND_OVER : TREND_UNDER, difference > 0 ? difference : -difference);
    text.Replace("%.1f%%", CString::Formatted("%.1f%%", static_cast<double>(percentage)));
    return text;
}

} // namespace

float frmSummary::Percentage() const
{
    // A fraction of 0.5 gives 50.
    return std::fabs(m_CostedFraction) * 100.0f;
}

// The overall budget is moved by the same percentage seen on the costed items. A budget of 10000
// that is 50 percent over gives 15000; one that is 20 percent under gives 8000.
std::int64_t frmSummary::Forecast() const
{
    const double budget = static_cast<double>(m_OverallBudget);
    const double share = budget * static_cast<double>(static_cast<float>(Percentage() / 100.0f));
    if (m_CostedDifference > 0)
        return CMoney::Truncate(budget + share);
    if (m_CostedDifference < 0)
        return CMoney::Truncate(budget - share);
    // With no difference the budget itself is the forecast. When the costed budget is 0 the
    // fraction is 0, so the share is 0 and the result also equals the budget.
    return m_OverallBudget;
}

CString frmSummary::DurationText(const CString& days, bool onPaper)
{
    if (days == UNSPECIFIED)
        return onPaper ? CString(UNSPECIFIED) : CString("Click here to enter the duration of your honeymoon");
    const int n = days.ToInt();
    // 10 gives "10 days" and 14 gives "2 weeks". 0 divides by 7 evenly, so it gives "0 weeks".
    if (n % 7 != 0)
        return CString::Formatted("%i days", n);
    const int weeks = n / 7;
    return CString::Formatted(!onPaper && weeks == 1 ? "%i week" : "%i weeks", weeks);
}

CString frmSummary::LineText(int line) const
{
    switch (line) {
    case 1:
        if (m_BrideName.IsEmpty() || m_GroomName.IsEmpty())
            return "Add a bride and groom to your wedding party";
        return CString::Formatted("%s and %s", m_BrideName, m_GroomName);
    case 2:
        return m_ServiceLocation == UNSPECIFIED ? CString("Click here to add the location of your wedding service")
                                                : m_ServiceLocation;
    case 3:
        return m_WeddingDateText == UNSPECIFIED ? CString("Click here to enter the date of your wedding")
                                                : m_WeddingDateText;
    case 4:
        // Empty while no wedding date is set. An empty line still keeps its strip on the sheet.
        return m_WeddingDateText == UNSPECIFIED ? CString() : CString::Formatted("%i days to go.", m_DaysToGo);
    case 5:
        return m_OverallBudget == 0 ? CString("Your budget has not yet been set.")
                                    : WithAmount("Your budget is currently sitting at %i.", m_OverallBudget);
    case 6:
        if (m_OverallBudget == 0)
            return CString();
        if (m_CostedSpend == 0)
            return "You have not made any purchases";
        return TrendText(m_CostedDifference, Percentage());
    case 7:
        if (m_OverallBudget == 0)
            return CString();
        if (m_CostedSpend == 0)
            return "As you add to your budget page, we will forecast your likely total expenditure here.";
        return WithAmount(FORECAST, Forecast());
    case 8:
        return m_ServiceConductedBy == UNSPECIFIED
                   ? CString("Click here to enter the name of the person conducting your service.")
                   : CString::Formatted("The service will be conducted by %s.", m_ServiceConductedBy);
    case 9:
        if (m_TotalGuests == 0)
            return "This line will tell you how many guests are in your guest list.";
        // "adult" and "child" are used only for a count of exactly 1.
        return CString::Formatted("There are %i guests in your guest list (%i %s, %i %s).", m_TotalGuests, m_AdultGuests,
                                  m_AdultGuests == 1 ? "adult" : "adults", m_ChildGuests,
                                  m_ChildGuests == 1 ? "child" : "children");
    case 10:
        return m_ServiceGuests == 0
                   ? CString("Use your guest list to invite some guests to your service.")
                   : CString::Formatted("The service will currently be attended by %i guests.", m_ServiceGuests);
    case 11:
        return m_ReceptionGuests == 0
                   ? CString("Use your guest list to invite some guests to your reception.")
                   : CString::Formatted("The formal reception will currently be attended by %i guests.",
                                        m_ReceptionGuests);
    case 12:
        return m_EveningGuests == 0
                   ? CString("Use your guest list to invite some guests to your evening reception.")
                   : CString::Formatted("The evening reception will be attended by %i guests.", m_EveningGuests);
    case 13:
        return m_HoneymoonLocation == UNSPECIFIED ? CString("Click here to enter the location of your honeymoon")
                                                  : m_HoneymoonLocation;
    case 14:
        return m_HoneymoonStartText == UNSPECIFIED ? CString("Click here to enter the start date of your honeymoon")
                                                   : m_HoneymoonStartText;
    case 15:
        return DurationText(m_HoneymoonDurationText, false);
    default:
        return CString();
    }
}

std::vector<CSummaryPrintLine> frmSummary::PrintLines() const
{
    using L = CSummaryPrintLine;
    const bool noBudget = m_OverallBudget == 0;
    const bool noDate = m_WeddingDateText == UNSPECIFIED;
    return {
        {L::Title, "Summary"},
        {L::Title, " "},
        {L::Heading, "Welcome to the wedding of"},
        {L::Body, LineText(1)},
        {L::Heading, " "},
        {L::Heading, "Location of Wedding"},
        {L::Body, LineText(2)},
        {L::Body, " "},
        {L::Heading, "Wedding Date"},
        {L::Body, LineText(3)},
        {L::Body, noDate ? CString() : CString::Formatted("%i days to go.", m_DaysToGo)},
        {L::Heading, " "},
        {L::Heading, "Budget"},
        {L::Body, noBudget ? CString("Budget not yet set")
                           : WithAmount("Your budget is currently sitting at %i.", m_OverallBudget)},
        {L::Body, noBudget ? CString() : TrendText(m_CostedDifference, Percentage())},
        {L::Body, noBudget ? CString() : WithAmount(FORECAST, Forecast())},
        {L::Heading, " "},
        {L::Heading, "Other Details"},
        {L::Body, m_ServiceConductedBy == UNSPECIFIED
                      ? CString()
                      : CString::Formatted("The service will be conducted by %s.", m_ServiceConductedBy)},
        {L::Body, CString::Formatted("Your guest list consists of %i guests.", m_TotalGuests)},
        {L::Body, CString::Formatted("The service will be attended by %i guests.", m_ServiceGuests)},
        {L::Body, CString::Formatted("The formal reception will be attended by %i guests.", m_ReceptionGuests)},
        {L::Body, CString::Formatted("The evening reception will be attended by %i guests.", m_EveningGuests)},
        {L::Heading, " "},
        {L::Heading, "Location of Honeymoon"},
        {L::Body, LineText(13)},
        {L::Heading, " "},
        {L::Heading, "Date of Honeymoon"},
        {L::Body, LineText(14)},
        {L::Heading, " "},
        {L::Heading, "Duration of Honeymoon"},
        {L::Body, DurationText(m_HoneymoonDurationText, true)},
    };
}

void frmSummary::PrintSummary()
{
    if (!PrintBegin("Summary", false))
        return;
    CPrinterDC& dc = m_Print.m_PrintDC;
    CFont fonts[3];
    // Sizes are in tenths of a point: 12, 10 and 9 point. The array is indexed by EFont, so the
    // enum order must match these three slots.
    fonts[CSummaryPrintLine::Title].CreatePointFont(120, "Arial Bold", &dc);
    fonts[CSummaryPrintLine::Heading].CreatePointFont(100, "Arial Bold", &dc);
    fonts[CSummaryPrintLine::Body].CreatePointFont(90, "Arial", &dc);
    CFont* old = dc.GetCurrentFont();
    for (const CSummaryPrintLine& line : PrintLines()) {
        dc.SelectObject(&fonts[line.m_Font]);
        PrintLine(line.m_Text, DT_CENTER);
    }
    // The old font goes back into the DC before the local fonts are destroyed.
    dc.SelectObject(old);
    PrintEnd();
}

void frmSummary::PrintSummaryToFile()
{
    if (!ExportBegin("Summary"))
        return;
    // The same lines as the printout, without fonts. Entries with empty text are passed on as they
    // are.
    for (const CSummaryPrintLine& line : PrintLines())
        ExportLine(line.m_Text);
    ExportEnd();
}

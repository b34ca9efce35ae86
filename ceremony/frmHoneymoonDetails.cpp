/*
 * Runs the honeymoon details popup: a location box, start and end date drop-downs, a duration box,
 * and two painted marks that choose between the end date and the duration. OnInitDialog builds the
 * elements once and then fills them from the public fields. HONEYMOON_UNSET, or the location
 * "9999", means nothing to show. Clicking the inactive mark flips m_UseEndDate and repaints.
 * OnAccept checks the start date, then either the end date or the duration, turns the choice into
 * a day count, and saves it before copying the values into the fields.
 */
#include "ceremony/frmHoneymoonDetails.h"

#include "ceremony/CHoneymoonDays.h"
#include "data/CDateUtil.h"
#include "framework/BitmapRoutines.h"
#include "framework/CDateLists.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/ceremony/CHoneymoonDetails.h"

namespace {

constexpr UINT CHOICE_MARKS = 862; // chosen at x 0, empty at x 12
constexpr int MARK_SIZE = 12;
// These are the top-left corners of the two choice marks. OnPaintContent draws these squares and
// OnElementClick hit-tests the same ones, so both follow these points.
const CPoint END_DATE_MARK(26, 178);
const CPoint DURATION_MARK(26, 229);

// The leading digits as a number; 0 for none.
int LeadingNumber(const CString& text)
{
    int value = 0;
    // Stops at the first non-digit or after nine digits, so the value always fits in an int. "42
    // days" gives 42, and "x5" gives 0.
    for (int i = 0; i < text.GetLength() && i < 9 && text.GetAt(i) >= L'0' && text.GetAt(i) <= L'9'; ++i)
        value = value * 10 + (text.GetAt(i) - L'0');
    return value;
}

} // namespace

frmHoneymoonDetails::frmHoneymoonDetails(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_IsPopup = true;
}

int frmHoneymoonDetails::LongestDuration()
{
    const CStringArray years = CDateLists::YearItems(HONEYMOON_FIRST_YEAR, HONEYMOON_LAST_LISTED_YEAR);
    // Reads the last year back from the list's own text, so the limit follows what the list shows.
    // The list must not be empty.
    const int last = LeadingNumber(years[years.GetSize() - 1]);
    return HoneymoonDayCount(1, 1, HONEYMOON_FIRST_YEAR, 31, 12, last);
}

BOOL frmHoneymoonDetails::OnInitDialog()
{
    // Each time the popup opens it starts on the end-date choice. A known duration below switches
    // it over.
    m_UseEndDate = true;
    InitFramedPopup("Honeymoon Details", 397, 322, "YOUR HONEYMOON DETAILS", 14, 20);
    // Elements are built only on the first init. Later inits just refill their values.
    if (!m_ElementsCreated) {
        for (int y : {121, 171, 221, 271})
            AddSeparator("HORIZONTAL", 14, y, 363);
        AddLabel("Enter the location of your honeymoon", 26, 76, DT_LEFT);
        AddTextBox("Location", 26, 97, 336, 19);
        const CStringArray days = CDateLists::DayItems(true);
        const CStringArray months = CDateLists::MonthItems();
        const CStringArray years = CDateLists::YearItems(HONEYMOON_FIRST_YEAR, HONEYMOON_LAST_LISTED_YEAR);
        // Row 0 builds the Start boxes at y 147 and row 1 the End boxes at y 197. This gives keys
        // such as StartDay and EndMonth, which BoxText looks up.
        for (int row = 0; row < 2; ++row) {
            const int y = row == 0 ? 147 : 197;
            const char* prefix = row == 0 ? "Start" : "End";
            AddDropDown(CString(prefix) + "Day", 56, y, 42, 19, days);
            AddLabel("Day", 26, y, DT_LEFT);
            AddDropDown(CString(prefix) + "Month", 159, y, 97, 19, months);
            AddLabel("Month", 112, y, DT_LEFT);
            AddDropDown(CString(prefix) + "Year", 305, y, 57, 19, years);
            AddLabel("Year", 269, y, DT_LEFT);
        }
        // Turns off typing in every drop-down added so far, so the dates come only from the lists.
        for (CDropDownBox& box : m_DropDowns)
            box.m_Editable = false;
        AddLabel("Enter the start date of your honeymoon", 26, 126, DT_LEFT);
        AddLabel("Specify either the end date...", 45, 176, DT_LEFT);
        AddLabel("...or the duration in days", 45, 226, DT_LEFT);
        AddTextBox("Duration", 26, 247, 86, 19);
        FindElementByKey(m_TextBoxes, "Duration")->m_DigitsOnly = 1;
        // m_ShowCancel must be set before the first init, because it is read only while the
        // elements are built.
        if (m_ShowCancel)
            AddAcceptCancelRow();
        else
            AddPushButton("Accept", 310, 278, 52, 22);
        m_ElementsCreated = true;
    }
    // The end-date lists are never filled from the fields. A reopened popup therefore shows a
    // saved honeymoon by its duration.
    if (m_Duration != HONEYMOON_UNSET) {
        FindElementByKey(m_TextBoxes, "Duration")->m_Text = CString::Formatted("%d", m_Duration);
        m_UseEndDate = false;
    }
    if (m_StartDay != HONEYMOON_UNSET)
        m_DropDowns.FindDropDown("StartDay")->m_Text = CString::Formatted("%d", m_StartDay);
    if (m_StartMonth != HONEYMOON_UNSET)
        m_DropDowns.FindDropDown("StartMonth")->m_Text = MonthName(m_StartMonth);
    if (m_StartYear != HONEYMOON_UNSET)
        m_DropDowns.FindDropDown("StartYear")->m_Text = CString::Formatted("%d", m_StartYear);
    // The string "9999" marks an unset location, as HONEYMOON_UNSET does for the numbers.
    if (m_Location != "9999")
        FindElementByKey(m_TextBoxes, "Location")->m_Text = m_Location;
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->Hide();
    SetInitialFocus();
    return TRUE;
}

CString frmHoneymoonDetails::BoxText(const char* key)
{
    // The key must name one of the six date lists built in OnInitDialog.
    return m_DropDowns.FindDropDown(key)->m_Text;
}

void frmHoneymoonDetails::OnPaintContent(CDC* dc)
{
    // With m_UseEndDate set, the end-date mark takes source offset 0 and the duration mark offset
    // 12. Otherwise the offsets are swapped.
    DrawBitmap(dc, CHOICE_MARKS, END_DATE_MARK.x, END_DATE_MARK.y, MARK_SIZE, MARK_SIZE, m_UseEndDate ? 0 : 12, 0);
    DrawBitmap(dc, CHOICE_MARKS, DURATION_MARK.x, DURATION_MARK.y, MARK_SIZE, MARK_SIZE, m_UseEndDate ? 12 : 0, 0);
}

void frmHoneymoonDetails::OnElementClick(UINT flags, CPoint point)
{
    // Only a click on the mark of the option not yet chosen changes anything. Every click still
    // passes on to the base handler.
    if (!m_UseEndDate && PointInRect(point.x, point.y, END_DATE_MARK.x, END_DATE_MARK.y, MARK_SIZE, MARK_SIZE)) {
        m_UseEndDate = true;
        Invalidate(FALSE);
    } else if (m_UseEndDate && PointInRect(point.x, point.y, DURATION_MARK.x, DURATION_MARK.y, MARK_SIZE, MARK_SIZE)) {
        m_UseEndDate = false;
        Invalidate(FALSE);
    }
    frmBase::OnElementClick(flags, point);
}

bool frmHoneymoonDetails::Refuse(const char* message)
{
    ShowNotice(this, message);
    return false;
}

void frmHoneymoonDetails::OnAccept()
{
    // The start date is required in both modes.
    CDate start;
    if (!CDateLists::ReadBoxes(BoxText("StartDay"), BoxText("StartMonth"), BoxText("StartYear"), start)) {
        Refuse("Please choose a day, month and year for the start of your honeymoon, or click 'Cancel'");
        return;
    }
    // The day list is the same for every month, so 31 with April can be chosen; IsValidDate
    // refuses it.
    if (!CDateUtil::IsValidDate(start.day, start.month, start.year)) {
        Refuse("The start date does not exist in its month. Please choose another day, or click 'Cancel'");
        return;
    }
    int duration = 0;
    if (m_UseEndDate) {
        CDate end;
        if (!CDateLists::ReadBoxes(BoxText("EndDay"), BoxText("EndMonth"), BoxText("EndYear"), end)) {
            Refuse("Please choose a day, month and year for the end of your honeymoon, or enter the duration in days");
            return;
        }
        if (!CDateUtil::IsValidDate(end.day, end.month, end.year)) {
            Refuse("The end date does not exist in its month. Please choose another day, or click 'Cancel'");
            return;
        }
        // Equal start and end dates pass. Only an end date before the start is refused.
        if (CDateUtil::CompareDates(end, start) < 0) {
            Refuse("The end date cannot be earlier than the start date");
            return;
        }
        // The end fields are written only in end-date mode. The duration path leaves them as they
        // were.
        m_EndDay = end.day;
        m_EndMonth = end.month;
        m_EndYear = end.year;
        duration = HoneymoonDayCount(start.day, start.month, start.year, end.day, end.month, end.year);
    } else {
        const CString text = FindElementByKey(m_TextBoxes, "Duration")->m_Text;
        // Text longer than nine characters is refused before LeadingNumber reads it. Otherwise
        // "0000000001" would read as its first nine zeros, giving 0, and pass.
        if (text.GetLength() > 9 || LeadingNumber(text) > LongestDuration()) {
            ShowNotice(this, CString::Formatted("Please enter a duration of at most %d days, or click 'Cancel'",
                                                LongestDuration()));
            return;
        }
        duration = LeadingNumber(text); // an empty box stores 0
    }
    const CString location = FindElementByKey(m_TextBoxes, "Location")->m_Text;
    // The start, duration and location fields change only after Save succeeds.
    if (!CHoneymoonDetails::Save(start.day, start.month, start.year, duration, location)) {
        ShowNotice(this, "Sorry, your honeymoon details could not be saved. Please try again.");
        return;
    }
    m_StartDay = start.day;
    m_StartMonth = start.month;
    m_StartYear = start.year;
    m_Duration = duration;
    m_Location = location;
    EndDialog(IDOK);
}

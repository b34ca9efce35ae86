// The summary's set-up and the loading of every value the sheet shows.

#include "summary/frmSummary.h"

#include "data/CDateUtil.h"
#include "data/CMoney.h"
#include "data/CSettingsTable.h"
#include "data/UsageCounters.h"
#include "framework/CHelpStages.h"
#include "framework/CScreenArea.h"
#include "framework/CSharedFonts.h"
#include "plan/summary/CBrideAndGroom.h"
#include "plan/summary/CSummaryFigures.h"

namespace {

// Tip colour given to both tool buttons added in OnInitDialog.
constexpr COLORREF TOOL_TIP_COLOUR = RGB(255, 255, 200);
// SHEET_LENGTH becomes m_ScrollTotal in UpdateScrollRange. SHEET_VISIBLE is the height of the
// visible band: m_ListRgn runs from y 100 to 531, which is 431 pixels, and the scroll track has
// the same length.
constexpr int SHEET_LENGTH = 537;
constexpr int SHEET_VISIBLE = 431;

// Value1 of the named Settings rows unless it is the unset marker.
void ReadSetting(const char* name, CString& value)
{
    // Keeps the last row that is not marked "9999", so the last usable row wins when there are
    // several. With no rows, or only marked ones, value keeps what the caller put in it, which is
    // why LoadSummary presets each field to UNSPECIFIED.
    std::vector<CSettingRow> rows;
    CSettingsTable::Read(name, rows);
    for (const CSettingRow& row : rows)
        if (row.m_Value1 != "9999")
            value = row.m_Value1;
}

void DrawTab(CDC* dc, const CRect& tab, COLORREF colour, int edgeY, int edgeLeft, int edgeRight)
{
    // Fills the tab body, then draws a two-pixel edge in the same colour: a line at edgeY from
    // edgeLeft to edgeRight, and a second line one pixel higher that is one pixel shorter at each
    // end.
    dc->FillSolidRect(tab.left, tab.top, tab.Width(), tab.Height(), colour);
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(edgeLeft, edgeY);
    dc->LineTo(edgeRight, edgeY);
    dc->LineTo(edgeRight - 1, edgeY - 1);
    dc->LineTo(edgeLeft + 1, edgeY - 1);
    dc->LineTo(edgeLeft, edgeY);
    // The old pen goes back into the DC before the local CPen is destroyed at the end of the
    // scope.
    dc->SelectObject(old);
}

} // namespace

// Sets the form's scroll and key fields before any window exists, and registers the tool commands
// that OnElementClick later dispatches through m_ToolCommands.Press.
frmSummary::frmSummary(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_WheelScrollsList = true;
    m_FormName = CString('\x01');
    m_UpToKey = "HOME";
    m_ScrollVisible = SHEET_VISIBLE;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

frmSummary::~frmSummary() = default;

BOOL frmSummary::OnInitDialog()
{
    RecordHit("Summary");
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = "OVERVIEW";
    m_CaptionDividers[0] = 55;
    m_CaptionDividerCount = 1;
    // Buttons are added only on the first initialisation. The names "Print" and "PrintToFile" are
    // the same names AddToolCommands registers.
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButton("Print", 860, 861, 860, 64, 4, 22, 19, TOOL_TIP_COLOUR, "Print Summary", this, 0);
        m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, 90, 4, 38, 19, TOOL_TIP_COLOUR,
                                "Print Summary To Text File", this, 0);
        AddHelpButton(0, 0);
    }
    // The base set-up runs before m_ElementsCreated is set, so the guard above still sees the
    // first-time state during this call.
    frmBase::OnInitDialog();
    m_ElementsCreated = true;

    // The tabs are part of the background every paint starts from.
    CDC* dc = m_FrameDC.get();
    // The frame DC can be null; in that case no tabs are drawn.
    if (dc) {
        // The Summary tab shares its colour with the large body below it, and the strip at y 76
        // joins them. The other two tabs use lighter colours and sit on top at y 78.
        DrawTab(dc, CRect(20, 94, 501, 536), RGB(82, 124, 175), 75, 21, 93);
        dc->FillSolidRect(20, 76, 75, 18, RGB(82, 124, 175));
        DrawTab(dc, CRect(95, 78, 198, 94), RGB(111, 147, 201), 77, 95, 197);
        DrawTab(dc, CRect(198, 78, 345, 94), RGB(144, 171, 212), 77, 199, 343);
        CFont* old = dc->SelectObject(&g_FontTahoma16Bold);
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
        CRect summary(28, 77, 199, 101), addresses(101, 77, 325, 101), documents(208, 77, 345, 101);
        dc->DrawText("Summary", &summary, DT_LEFT | DT_TOP);
        dc->DrawText("Address Book", &addresses, DT_LEFT | DT_TOP);
        dc->DrawText("External Documents", &documents, DT_LEFT | DT_TOP);
        dc->SelectObject(old);
    }
    // The bar sits at x 477, inside the list region (x 15 to 507). Its track is the visible
    // height, so the track length equals the visible part of the sheet.
    m_ScrollBar.m_X = 477;
    m_ScrollBar.m_Y = 100;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = SHEET_VISIBLE;
    SetInitialFocus();
    // Clip region for OnPaintContent. Its y range, 100 to 531, is the same as BAND_TOP and
    // BAND_BOTTOM used by PencilLineAt.
    m_ListRgn.CreateRectRgn(15, 100, 507, 531);
    // The current stage is passed as the fallback value. OnPaint shows the first-visit notice when
    // the stage is 1.
    m_HelpStage = CHelpStages::ReadNamed("SummaryHelp", m_HelpStage);
    LoadSponsoredLinks("SUMMARY", 518, 39, 507);
    // Runs last, so the scroll range and a repaint are requested once all the geometry is set.
    UpdateScrollRange();
    return TRUE;
}

void frmSummary::UpdateScrollRange()
{
    // The total is fixed, and clamping keeps the current offset valid for it. Invalidate(FALSE)
    // repaints without erasing the background.
    m_ScrollTotal = SHEET_LENGTH;
    ClampScrollOffset();
    Invalidate(FALSE);
}

void frmSummary::LoadSummary()
{
    const CBrideAndGroomNames names = CBrideAndGroom::Read();
    m_BrideName = names.m_Bride;
    m_GroomName = names.m_Groom;
    // Each text field is reset to UNSPECIFIED before ReadSetting runs. Otherwise a missing setting
    // would leave the previous load's value in place.
    m_ServiceLocation = UNSPECIFIED;
    ReadSetting("ServiceLocation", m_ServiceLocation);
    m_ServiceConductedBy = UNSPECIFIED;
    ReadSetting("ServiceConductedBy", m_ServiceConductedBy);
    m_OverallBudget = 0;
    CString budget;
    ReadSetting("OverallBudget", budget);
    m_OverallBudget = CMoney::ParseWhole(budget);

    const CGuestCounts guests = CSummaryFigures::CountGuests();
    m_TotalGuests = guests.m_Total;
    m_AdultGuests = guests.m_Adults;
    m_ChildGuests = guests.m_Children;
    m_ServiceGuests = guests.m_Service;
    m_ReceptionGuests = guests.m_Reception;
    m_EveningGuests = guests.m_Evening;

    m_HoneymoonLocation = UNSPECIFIED;
    ReadSetting("HoneymoonLocation", m_HoneymoonLocation);
    m_HoneymoonDurationText = UNSPECIFIED;
    // A stored duration is rewritten through ToInt as a plain integer, which DurationText later
    // splits into weeks or days.
    CString duration = UNSPECIFIED;
    ReadSetting("HoneymoonDuration", duration);
    if (duration != UNSPECIFIED)
        m_HoneymoonDurationText = CString::Formatted("%i", duration.ToInt());
    // FormatWeddingDate must run before ComputeTimeToGo, because it fills m_WeddingDay,
    // m_WeddingMonth and m_WeddingYear. The days count is skipped when no date is set.
    FormatHoneymoonStartDate();
    ComputeBudgetTrend();
    FormatWeddingDate();
    if (m_WeddingDateText != UNSPECIFIED)
        ComputeTimeToGo();
}

CString frmSummary::Ordinal(int day)
{
    // Days outside 1 to 31 give an empty string.
    if (day < 1 || day > 31)
        return CString();
    // 11, 12 and 13 keep "th" even though they end in 1, 2 or 3. So 21 gives "21st", 12 gives
    // "12th" and 23 gives "23rd".
    const char* suffix = "th";
    if (day % 10 == 1 && day != 11)
        suffix = "st";
    else if (day % 10 == 2 && day != 12)
        suffix = "nd";
    else if (day % 10 == 3 && day != 13)
        suffix = "rd";
    return CString::Formatted("%i%s", day, suffix);
}

CString frmSummary::DateText(int day, int month, int year)
{
    return CString::Formatted("%s %s %i", MonthName(month), Ordinal(day), year);
}

void frmSummary::FormatDate(const char* name, CString& text, int& day, int& month, int& year)
{
    // Only the text is reset. day, month and year keep their earlier values when no usable row
    // exists, and the last row not marked "9999" wins.
    text = UNSPECIFIED;
    std::vector<CSettingRow> rows;
    CSettingsTable::Read(name, rows);
    for (const CSettingRow& row : rows) {
        if (row.m_Value1 == "9999")
            continue;
        day = row.m_Value1.ToInt();
        month = row.m_Value2.ToInt();
        year = row.m_Value3.ToInt();
        text = DateText(day, month, year);
    }
}

void frmSummary::FormatWeddingDate()
{
    FormatDate("WeddingDate", m_WeddingDateText, m_WeddingDay, m_WeddingMonth, m_WeddingYear);
}

void frmSummary::FormatHoneymoonStartDate()
{
    FormatDate("HoneymoonStartDate", m_HoneymoonStartText, m_HoneymoonDay, m_HoneymoonMonth, m_HoneymoonYear);
}

// A costed budget of 0 with spending counts as on the overall budget: no
// fraction can be taken of it.
void frmSummary::ComputeBudgetTrend()
{
    // Worked example: spent 1500 against a budget of 1000 gives a difference of 500 and a fraction
    // of 0.5. Spent 800 against 1000 gives -200 and 0.2. The fraction is always a magnitude; the
    // sign lives in m_CostedDifference.
    const CCostedSpend costed = CSummaryFigures::CostedSpend();
    m_CostedSpend = costed.m_Spent;
    const std::int64_t budgeted = costed.m_Budgeted;
    m_CostedDifference = m_CostedSpend - budgeted;
    if (m_CostedSpend == budgeted || budgeted == 0)
        m_CostedFraction = 0;
    else if (m_CostedSpend > budgeted)
        m_CostedFraction = static_cast<float>(static_cast<double>(m_CostedSpend) / static_cast<double>(budgeted) - 1.0);
    else
        m_CostedFraction = static_cast<float>(1.0 - static_cast<double>(m_CostedSpend) / static_cast<double>(budgeted));
}

void frmSummary::ComputeTimeToGo()
{
    // Counts from today's UTC date to the wedding date. Callers run this only after
    // FormatWeddingDate has found a date.
    m_DaysToGo = CDateUtil::DaysUntil(CDateUtil::TodayUtc(), CDate{m_WeddingDay, m_WeddingMonth, m_WeddingYear});
}

void frmSummary::PositionWindow(BOOL show, UINT status)
{
    // The global flag is set before the base class moves the window.
    g_TrackScreenMoves = true;
    frmBase::PositionWindow(show, status);
}

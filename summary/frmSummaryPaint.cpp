// The summary sheet on screen: five boxes of lines, the pencil lines that
// light under the pointer and open their popups, scrolling, the tool
// buttons, the tabs and the first visit's help notice.

#include "summary/frmSummary.h"

#include "data/DatabaseRoutines.h"
#include "plan/summary/CPlanSettings.h"
#include "framework/BitmapRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "shell/frmHyperHelp.h"
#include "summary/frmBrideAndGroom.h"
#include "summary/frmSetupPopups.h"

namespace {

// Source screen key passed in every navigation request from this form.
constexpr const char* SCREEN_KEY = "SUMMARY";
// Bitmap resource drawn beside every line that has a hover mark.
constexpr UINT PENCIL = 839;
// Same y bounds as m_ListRgn. PencilLineAt rejects points on or beyond them.
constexpr int BAND_TOP = 100;
constexpr int BAND_BOTTOM = 531;

struct CSheetBox {
    int m_Top;
    int m_Height;
};
// Boxes are given in sheet coordinates and are shifted up by the scroll offset when painted.
const CSheetBox BOXES[] = {{100, 46}, {149, 111}, {263, 94}, {360, 142}, {505, 132}};

struct CSheetHeading {
    const char* m_Text;
    int m_Top;
    int m_Bottom;
};
// Eight headings in sheet coordinates. The last box carries three of them, one for each honeymoon
// line.
const CSheetHeading HEADINGS[] = {
    {"Welcome to the wedding of", 103, 146}, {"Location of wedding", 152, 199}, {"Wedding date", 193, 242},
    {"Budget", 266, 313},                    {"Other details", 363, 418},       {"Location of honeymoon", 508, 551},
    {"Start date of honeymoon", 549, 601},   {"Duration of honeymoon", 590, 644},
};

// The fifteen lines: strip top, text top and bottom, hover mark (-1 for a
// line without a pencil) and the top of its hit rectangle.
struct CSheetLine {
    int m_StripTop;
    int m_TextTop;
    int m_TextBottom;
    int m_Hover;
    int m_HitTop;
};
// Entry i is sheet line i+1, and entries must stay sorted by strip top for the box loop in
// OnPaintContent. A hover mark indexes m_PencilHover, so it must stay below SUMMARY_PENCILS. Mark
// 3 is never used. m_HitTop is read only for lines listed in PENCIL_LINES.
const CSheetLine LINES[15] = {
    {122, 125, 143, 0, 123},  {171, 174, 192, 1, 171},  {212, 215, 233, 2, 212},  {236, 239, 257, -1, 0},
    {285, 288, 306, -1, 0},   {309, 312, 330, -1, 0},   {333, 336, 354, -1, 0},   {382, 385, 403, 4, 382},
    {406, 409, 427, -1, 0},   {430, 433, 451, -1, 0},   {454, 457, 475, -1, 0},   {478, 481, 499, -1, 0},
    {527, 530, 547, 5, 527},  {568, 571, 598, 6, 568},  {609, 612, 628, 7, 609},
};
// One-based numbers of the lines with a hover mark. They must match the cases in RunPencilPopup.
// The first line whose rectangle holds the point is the one returned.
const int PENCIL_LINES[] = {1, 2, 3, 8, 13, 14, 15};

// Question and answer pairs given to the help window by OpenHelp.
const CHelpText SUMMARY_HELP[] = {
    {"There are pencils alongside some of the summary entries. What do these do?",
     "The pencils mark fields that can be changed. Click on a pencil to edit the information in the corresponding "
     "box."},
    {"Why can't I change the information in some of the boxes?",
     "Some of the information on the summary sheet is linked to other parts of your Orvanta wedding plan. As you "
     "complete your wedding plan, this information is updated. For instance, as you add more guests to your guest "
     "list the total number of attendees is updated in your summary.\r\n\r\nBoxes that have a pencil on the left hand "
     "side can be edited freely."},
    {"The budget summary needs a little more explanation. How is it calculated?",
     "Whenever you adjust the cost or budget value of an item on your Orvanta budget sheet, the summary budget "
     "information is updated here. An analysis is taken on all those items that you have placed a cost against, and "
     "from this Orvanta calculates how much you are over or under budget on those costed items (by both value and "
     "percentage). It also projects the percentage across all the items in your budget and works out how much you "
     "are likely to be over or under budget once you have costed all items.\r\n\r\nIf, for instance, you are "
     "currently spending, on average, twice as much on items as you have budgeted, then your end of wedding likely "
     "spend will be twice your overall budget."},
};

// Notice text shown by ShowFirstVisitNotice.
const char FIRST_VISIT[] =
    "The summary form lists all the general details of your wedding plan. Notice that some of the fields have a "
    "pencil on the left hand side. These fields can be edited by left-clicking on them.\r\n\r\nFields with no pencil "
    "on the left hand side will be filled in automatically as you make progress with your wedding plan.";

void DrawIn(CDC* dc, const CString& text, int left, int top, int right, int bottom)
{
    // Single-line and centred horizontally, so text longer than the rectangle is not wrapped.
    CRect r(left, top, right, bottom);
    dc->DrawText(text, &r, DT_CENTER | DT_TOP | DT_SINGLELINE);
}

} // namespace

void frmSummary::OnPaintContent(CDC* dc)
{
    // Every sheet y is shifted up by s. The clip region cuts off whatever moves above y 100 or
    // below y 531.
    const int s = m_ScrollOffset;
    dc->SelectClipRgn(&m_ListRgn);
    int next = 0;
    for (int box = 0; box < 5; ++box) {
        DrawSkinStrip4(dc, 25, BOXES[box].m_Top - s, 449, BOXES[box].m_Height);
        const int boxBottom = BOXES[box].m_Top + BOXES[box].m_Height;
        for (; next < 15 && LINES[next].m_StripTop < boxBottom; ++next) {
            const CSheetLine& line = LINES[next];
            if (line.m_Hover >= 0 && m_PencilHover[line.m_Hover])
                DrawSkinStrip5(dc, 35, line.m_StripTop - s, 429, 19);
            else
                DrawSkinStrip1(dc, 35, line.m_StripTop - s, 429, 19);
            if (line.m_Hover >= 0)
                DrawBitmap(dc, PENCIL, 39, line.m_TextTop - s, 12, 13, 0, 0);
        }
    }
    // All text is drawn after every strip, so no strip covers it.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    CFont* old = dc->SelectObject(&g_FontTahoma16Bold);
    for (const CSheetHeading& heading : HEADINGS)
        DrawIn(dc, heading.m_Text, 35, heading.m_Top - s, 463, heading.m_Bottom - s);
    dc->SelectObject(&g_FontTahoma85);
    dc->SetTextColor(RGB(0, 0, 0));
    // LineText numbers lines from 1.
    for (int i = 0; i < 15; ++i)
        DrawIn(dc, LineText(i + 1), 35, LINES[i].m_TextTop - s, 460, LINES[i].m_TextBottom - s);
    dc->SelectObject(old);
    // The clip is removed so drawing that follows is not limited to the list band.
    dc->SelectClipRgn(nullptr);
}

void frmSummary::OnPaint()
{
    // Taken before the base paint: the notice is scheduled only when a memory DC existed for this
    // paint.
    bool painting = m_MemDC != nullptr;
    frmBase::OnPaint();
    if (painting && m_HelpStage == 1) {
        m_HelpStage = 2; // a paint under the notice shows it no more
        // The stage moves to 2 before the notice is queued, so later paints do not queue it again.
        RunAfterPaint([this] { ShowFirstVisitNotice(); });
    }
}

void frmSummary::ShowFirstVisitNotice()
{
    CNoticeRequest notice;
    notice.m_Message = FIRST_VISIT;
    notice.m_IsHelp = true;
    notice.m_BoxWidth = 320;
    notice.m_BoxHeight = 260;
    notice.m_OffsetX = 175;
    ShowNotice(nullptr, notice);
    // The notice is shown before it is marked as shown in the plan settings.
    CPlanSettings::MarkSummaryHelpShown();
}

int frmSummary::PencilLineAt(CPoint point) const
{
    // Bounds are strict, so y 100 and y 531 count as outside.
    if (point.y <= BAND_TOP || point.y >= BAND_BOTTOM)
        return 0;
    for (int line : PENCIL_LINES)
        if (PointInRect(point.x, point.y, 35, LINES[line - 1].m_HitTop - m_ScrollOffset, 429, 19))
            return line;
    return 0;
}

void frmSummary::OnMouseMove(UINT flags, CPoint point)
{
    // The old hover state is copied, cleared, and at most one mark is set again. The form is
    // repainted only when the state changed, not on every mouse move.
    bool before[SUMMARY_PENCILS];
    std::copy(std::begin(m_PencilHover), std::end(m_PencilHover), before);
    std::fill(std::begin(m_PencilHover), std::end(m_PencilHover), false);
    if (int line = PencilLineAt(point)) {
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        m_PencilHover[LINES[line - 1].m_Hover] = true;
    }
    if (!std::equal(std::begin(before), std::end(before), std::begin(m_PencilHover)))
        Invalidate(FALSE);
    frmBase::OnMouseMove(flags, point);
}

void frmSummary::OnElementButtonUp(UINT flags, CPoint point)
{
    // Any scroll-bar drag ends on button up, before the base class handles the event.
    m_ScrollBar.EndDrag();
    frmBase::OnElementButtonUp(flags, point);
}

void frmSummary::AddToolCommands()
{
    // UpTo and Home both request the title screen.
    m_ToolCommands.AddLast("Help", [this] { OpenHelp(); })
        .Add("UpTo", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .AddLast("Print", [this] { PrintSummary(); })
        .AddLast("PrintToFile", [this] { PrintSummaryToFile(); });
}

void frmSummary::OnElementClick(UINT flags, CPoint point)
{
    // The two tabs meet at x 198, where a click makes both requests. The
    // tabs and the tool buttons never share a point.
    if (PointInRect(point.x, point.y, 95, 76, 103, 18))
        CScreenHistory::RequestScreen(SCREEN_KEY, "SERVICEADDRESSBOOK", "0");
    if (PointInRect(point.x, point.y, 198, 76, 147, 18))
        CScreenHistory::RequestScreen(SCREEN_KEY, "DOCUMENTS", g_RequestedSubKey);
    // Tool buttons are checked before the pencil lines. A click that either one handles skips the
    // repaint and the base handler below.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    if (int line = PencilLineAt(point)) {
        RunPencilPopup(line);
        return;
    }
    Invalidate(FALSE);
    frmBase::OnElementClick(flags, point);
}

namespace {

CString ShownValue(const CString& value)
{
    // Popups get an empty field instead of the placeholder text, so the placeholder is never
    // offered for editing.
    return value == UNSPECIFIED ? CString() : value;
}

template <class Popup>
bool RunValuePopup(frmSummary& summary, CString& value)
{
    // value changes only on IDOK; a cancel leaves the field as it was. Popup needs a constructor
    // taking the form and a string m_Value.
    Popup popup(&summary);
    popup.m_Value = ShownValue(value);
    if (popup.DoModal() != IDOK)
        return false;
    value = popup.m_Value;
    return true;
}

template <class Popup>
bool RunDatePopup(frmSummary& summary, const CString& text, int day, int month, int year, bool showCancel)
{
    Popup popup(&summary);
    popup.m_ShowCancel = showCancel;
    // Day, month and year are filled in only when a date is set. The result is not copied back
    // here; after OK the caller reads the date again from the settings through FormatDate.
    if (text != UNSPECIFIED) {
        popup.m_Day = CString::Formatted("%i", day);
        popup.m_Month = frmBase::MonthName(month);
        popup.m_Year = CString::Formatted("%i", year);
    }
    return popup.DoModal() == IDOK;
}

} // namespace

void frmSummary::RunPencilPopup(int line)
{
    // Case numbers are the sheet lines in PENCIL_LINES. Only the wedding date also refreshes the
    // days to go.
    switch (line) {
    case 1: {
        frmBrideAndGroom popup(nullptr);
        if (popup.DoModal() == IDOK) {
            m_BrideName = popup.m_BrideName;
            m_GroomName = popup.m_GroomName;
        }
        break;
    }
    case 2:
        RunValuePopup<frmWeddingLocation>(*this, m_ServiceLocation);
        break;
    case 3:
        if (RunDatePopup<frmWeddingDate>(*this, m_WeddingDateText, m_WeddingDay, m_WeddingMonth, m_WeddingYear, true)) {
            FormatWeddingDate();
            if (m_WeddingDateText != UNSPECIFIED)
                ComputeTimeToGo();
        }
        break;
    case 8:
        RunValuePopup<frmServiceConductedBy>(*this, m_ServiceConductedBy);
        break;
    case 13:
        RunValuePopup<frmHoneymoonLocation>(*this, m_HoneymoonLocation);
        break;
    case 14:
        if (RunDatePopup<frmHoneymoonStartDate>(*this, m_HoneymoonStartText, m_HoneymoonDay, m_HoneymoonMonth,
                                                m_HoneymoonYear, true))
            FormatHoneymoonStartDate();
        break;
    case 15:
        RunValuePopup<frmHoneymoonDuration>(*this, m_HoneymoonDurationText);
        break;
    default:
        break;
    }
    // The sheet is repainted after every popup, whether or not it was accepted.
    Invalidate(FALSE);
}

void frmSummary::OpenHelp()
{
    // Keeps a pointer to the latest help window only.
    m_HelpWindow = frmHyperHelp::OpenWith(SUMMARY_HELP);
}

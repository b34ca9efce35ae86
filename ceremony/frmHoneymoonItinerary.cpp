// The honeymoon itinerary's set-up, loading, layout, paint, pointer, keys
// and scrolling.

#include "ceremony/frmHoneymoonItinerary.h"

#include "ceremony/CHoneymoonDays.h"
#include "ceremony/frmHoneymoonDetails.h"
#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CSharedFonts.h"
#include "framework/CListKeys.h"
#include "framework/LineRoutines.h"

#include <algorithm>

namespace {

constexpr const char* SCREEN_KEY = "HONEYMOONITINERARY";
// Adds to a list coordinate to get a window coordinate before the scroll offset is taken off; a
// first row laid out at 26 with no scroll is drawn at window y 109.
constexpr int LIST_TO_WINDOW = 83;
// Shared by OnInitDialog, which places the scroll bar here, and HitTestRows, which keeps pointer
// hits on the bar from reaching the rows beneath it.
constexpr int SCROLL_BAR_X = 485;

const char* const WELCOME =
    "Welcome to the Honeymoon Itinerary screen.\r\n\r\n"
    "Here you plan each day of your honeymoon, one event at a time.\r\n\r\n"
    "Use the add, edit and delete icons to get started; the other icons rearrange the events you have already "
    "added.\r\n\r\n"
    "An information box will now collect some details of your honeymoon.\r\n\r\n"
    "Click the yellow 'Help' icon for more information about this form.";

// The names are the keys that AddToolCommands binds commands to and that FollowSelection greys, so
// a renamed button must be renamed there too.
const CToolButtonSpec HONEYMOON_BUTTONS[] = {
    {"HoneymoonSettings", "Honeymoon details", 60, 2, 26, 21, {864, 863, 864}, {}},
    {"AddHoneymoonItineraryItem", "Add an event", 100, 4, 31, 19, {734, 733, 737}, {}},
    {"Edit", "Edit", 136, 4, 24, 19, {399, 397, 400}, {}},
    {"Delete", "Delete selected event", 163, 4, 31, 19, {405, 403, 406}, {}},
    {"AllItemsBack", "Move all events back a day", 207, 5, 31, 19, {866, 872, 866}, {}},
    {"ItemBack", "Move selected event back a day", 243, 4, 29, 19, {870, 869, 874}, {}},
    {"ItemForward", "Move selected event forward a day", 278, 4, 29, 19, {865, 871, 875}, {}},
    {"AllItemsForward", "Move all events forward a day", 311, 5, 31, 19, {868, 867, 868}, {}},
    {"Print", "Print Honeymoon Itinerary", 356, 4, 22, 19, {860, 861, 860}, {}},
    {"PrintToFile", "Print Honeymoon Itinerary To Text File", 383, 4, 38, 19, {898, 897, 898}, {}},
};

} // namespace

frmHoneymoonItinerary::frmHoneymoonItinerary(CWnd* parent) : frmPlannerScreen(parent, SCREEN_KEY, "HONEYMOONMENU")
{
    m_WheelScrollsList = true;
    // m_ListRect already holds its default rectangle here, because member initializers run before
    // the constructor body; its height, 533 minus 84, is 449, the same as HONEYMOON_VIEW_HEIGHT.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    m_WindowRegion.CreateRectRgn(0, 0, 780, 560);
    m_ScrollVisible = HONEYMOON_VIEW_HEIGHT;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

BOOL frmHoneymoonItinerary::OnInitDialog()
{
    RecordHit("PlanHoneymoonItinerary");
    GetHelpStage("HoneymoonItinerary");
    InitPlannerFrame("HONEYMOON ITINERARY");
    m_CaptionDividerCount = 0;
    for (int x : {53, 93, 199, 348})
        m_CaptionDividers[m_CaptionDividerCount++] = x;
    // Pending scrolls from an earlier opening are dropped so the reopened list does not jump.
    m_ScrollToNewRow = false;
    m_NewRowIndex = NO_NEW_ROW;
    m_ScrollToSelected = false;
    // OnInitDialog can run again on the same object; the buttons and the help button are added
    // only the first time.
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButtons(HONEYMOON_BUTTONS, TIP_COLOUR, this);
        AddHelpButton(0, 0);
        m_ElementsCreated = true;
    }
    frmBase::OnInitDialog();
    m_ToolButtons.SetButtonDisabled("AddHoneymoonItineraryItem", false);
    // Add was enabled just above and is not among the buttons this greys.
    FollowSelection();
    m_ScrollBar.m_TrackLength = HONEYMOON_VIEW_HEIGHT;
    m_ScrollBar.m_X = SCROLL_BAR_X;
    m_ScrollBar.m_Y = 84;
    m_ScrollBar.m_Width = 20;
    LoadSponsoredLinks(SCREEN_KEY, 518, 39, 507);
    return TRUE;
}

void frmHoneymoonItinerary::FollowSelection()
{
    m_ToolButtons.SetButtonsDisabled({"Edit", "Delete", "ItemBack", "ItemForward"}, SelectedIndex() < 0);
}

// --- loading

void frmHoneymoonItinerary::LoadItinerary()
{
    m_Items.clear();
    m_ItemCount = 0;
    // Reads the leading decimal digits and stops at the first other character, taking at most nine
    // so the value stays inside an int: "2005" gives 2005, "12a" gives 12, and empty or
    // non-numeric text gives 0.
    auto number = [](const CString& text) {
        int value = 0;
        for (int i = 0; i < text.GetLength() && i < 9 && text.GetAt(i) >= L'0' && text.GetAt(i) <= L'9'; ++i)
            value = value * 10 + (text.GetAt(i) - L'0');
        return value;
    };
    std::vector<CSettingRow> settings;
    CSettingsTable::Read("HoneymoonStartDate", settings);
    // The fields are overwritten on each row, so when several rows come back the last one counts.
    for (const CSettingRow& row : settings) {
        m_StartDay = number(row.m_Value1);
        m_StartMonth = number(row.m_Value2);
        m_StartYear = number(row.m_Value3);
    }
    CSettingsTable::Read("HoneymoonDuration", settings);
    for (const CSettingRow& row : settings)
        m_Duration = number(row.m_Value1);
    CSettingsTable::Read("HoneymoonLocation", settings);
    for (const CSettingRow& row : settings)
        m_Location = row.m_Value1;
    CDbRecordsetPtr rows;
    // Events of one day must be adjacent for the day grouping in LayoutRows and OnPaintContent; ID
    // breaks ties so events at the same time keep a fixed order.
    OpenRecordset(rows, "SELECT * FROM HoneymoonItineraryItems ORDER BY DayDue, TimeHour, TimeMinute, ID");
    // The ReadField calls below name only a column, so they read from the recordset made current
    // here.
    SetCurrentRecordset(rows);
    for (; rows && !rows->IsEOF(); rows->MoveNext()) {
        CHoneymoonItineraryItem item;
        item.Set(ReadFieldInt("ID"), ReadFieldInt("TimeHour"), ReadFieldInt("TimeMinute"), ReadFieldInt("DayDue"),
                 ReadFieldString("Description"), ReadFieldString("MyNotes"));
        m_Items.push_back(item);
    }
    m_ItemCount = static_cast<int>(m_Items.size());
    m_Loaded = true;
}

void frmHoneymoonItinerary::Reload()
{
    LoadItinerary();
    FollowSelection();
    // Row positions are known only after the next paint lays them out, so the scroll range and the
    // unset-details check wait for that paint.
    m_RecheckOnPaint = true;
    Invalidate(FALSE);
}

// Scrolling to the new event is left to the next paint, because its row position exists only after
// LayoutRows; an ID that is not found leaves m_NewRowIndex at NO_NEW_ROW and nothing is scrolled.
void frmHoneymoonItinerary::ReloadAndSelect(int newID)
{
    LoadItinerary();
    m_NewRowIndex = NO_NEW_ROW;
    for (int i = 0; i < m_ItemCount; ++i)
        if (m_Items[static_cast<size_t>(i)].m_ID == newID) {
            m_Items[static_cast<size_t>(i)].m_Selected = true;
            m_NewRowIndex = i;
        }
    FollowSelection();
    m_RecheckOnPaint = true;
    m_ScrollToNewRow = true;
    Invalidate(FALSE);
}

// --- layout and paint

void frmHoneymoonItinerary::LayoutRows()
{
    // Without a usable memory DC a changed text is not measured and keeps its earlier height until
    // a later paint can measure it.
    CDC* dc = m_MemDC.get();
    int y = 0;
    for (int i = 0; i < m_ItemCount; ++i) {
        CHoneymoonItineraryItem& item = m_Items[static_cast<size_t>(i)];
        // A text is measured once; the layout itself is redone every paint.
        if (item.m_Description.IsEmpty()) {
            item.m_TextHeight = 0;
        } else if (item.m_MeasuredText != item.m_Description && dc && dc->GetSafeHdc()) {
            CFont* old = dc->SelectObject(&g_FontTahoma85);
            // Wraps at 420 pixels; the 2000-pixel height only bounds the measurement, and DrawText
            // with DT_CALCRECT returns the wrapped height without drawing.
            CRect measure(0, 0, 420, 2000);
            item.m_TextHeight = dc->DrawText(item.m_Description, &measure, DT_WORDBREAK | DT_CALCRECT);
            item.m_MeasuredText = item.m_Description;
            dc->SelectObject(old);
        }
        // A new day opens with a 26-pixel heading band, plus a 3-pixel gap after an earlier day.
        // With a 30-pixel text the rows are RowTop 26, PanelTop 47, PanelBottom 89, RowBottom 92,
        // next y 95; a second event that day starts at 95, and one on the next day at 124.
        if (i == 0 || item.m_DayDue != m_Items[static_cast<size_t>(i) - 1].m_DayDue) {
            if (i > 0)
                y += 3;
            y += 26;
        }
        item.m_RowTop = y;
        y += 21;
        item.m_PanelTop = y;
        y += 6 + item.m_TextHeight + 6;
        item.m_PanelBottom = y;
        y += 3;
        item.m_RowBottom = y;
        y += 3;
    }
}

void frmHoneymoonItinerary::OnPaintContent(CDC* dc)
{
    const int sbw = m_ScrollBar.m_Visible ? 20 : 0;
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetTextColor(RGB(255, 255, 255));
    CRect dateRect(276, 53, 479, 74);
    dc->DrawText(CString::Formatted("Honeymoon Date: %i %s %i", m_StartDay, MonthName(m_StartMonth), m_StartYear),
                 &dateRect, DT_RIGHT | DT_SINGLELINE);
    LayoutRows();
    // Rows partly scrolled out are cut at the list's edges.
    dc->SelectClipRgn(&m_ListRegion);
    dc->SelectObject(&g_FontArial9Bold);
    // Each pass covers one run of adjacent events with the same DayDue, from first to last, and
    // draws one strip and one heading behind all of them.
    for (int first = 0; first < m_ItemCount;) {
        int last = first;
        while (last + 1 < m_ItemCount && m_Items[static_cast<size_t>(last) + 1].m_DayDue == m_Items[static_cast<size_t>(first)].m_DayDue)
            ++last;
        // Steps back over the 26-pixel heading band that LayoutRows put above the day's first row,
        // and 4 pixels past its last row.
        const int top = m_Items[static_cast<size_t>(first)].m_RowTop - 26;
        const int bottom = m_Items[static_cast<size_t>(last)].m_RowBottom + 4;
        const int y = top + LIST_TO_WINDOW - m_ScrollOffset;
        if (y > m_ListRect.bottom || y + bottom - top < m_ListRect.top) {
            first = last + 1; // wholly outside the list: nothing to see
            continue;
        }
        DrawSkinStrip4(dc, 26, y, 477 - sbw, bottom - top);
        CRect heading(32, y + 5, 509 - sbw, y + 25);
        // Passes DayDue minus one, so an event on day 1 passes 0.
        dc->DrawText(FormatItineraryDay(m_StartDay, m_StartMonth, m_StartYear,
                                        m_Items[static_cast<size_t>(first)].m_DayDue - 1),
                     &heading, DT_LEFT | DT_TOP | DT_SINGLELINE);
        first = last + 1;
    }
    dc->SetTextColor(RGB(0, 0, 0));
    for (CHoneymoonItineraryItem& item : m_Items) {
        const int y = item.m_RowTop + LIST_TO_WINDOW - m_ScrollOffset;
        const int h = item.m_RowBottom - item.m_RowTop;
        if (y > m_ListRect.bottom || y + h < m_ListRect.top)
            continue;
        if (item.m_Hovered)
            DrawSkinStrip6(dc, 32, y, 447, h);
        else
            DrawSkinStrip2(dc, 32, y, 447, h);
        if (item.m_Selected)
            DrawSelectionFrame(dc, 31, y - 1, 479, y + h);
        dc->SelectObject(&g_FontTahoma16);
        CRect timeRect(39, y + 3, 200, y + 23);
        dc->DrawText(item.ScreenTime(), &timeRect, DT_LEFT | DT_SINGLELINE);
        // The panel starts 21 pixels below the row top and is 24 pixels shorter than the row,
        // which is exactly the PanelTop to PanelBottom span: a 30-pixel text gives a 66-pixel row
        // and a 42-pixel panel.
        if (item.m_Hovered)
            DrawSkinStrip5(dc, 39, y + 21, 436, h - 24);
        else
            DrawSkinStrip1(dc, 39, y + 21, 436, h - 24);
        dc->SelectObject(&g_FontTahoma85);
        item.m_Lines.Draw(dc, item.m_Description, 46, y + 27, 420, y + 40 + item.m_TextHeight);
    }
    dc->SelectClipRgn(nullptr);

    // Runs once after each reload: the scroll range is recomputed from the new layout and the
    // details are checked.
    if (m_RecheckOnPaint) {
        m_RecheckOnPaint = false;
        UpdateScrollRange();
        // 9999 marks a detail that was never set; m_Duration starts at 9999, so a missing duration
        // setting counts as unset.
        const bool unset = m_StartDay == 9999 || m_Duration == 9999 || m_Location == "9999";
        // m_DetailsPending stops later paints from queuing a second popup before the first opens;
        // it is cleared just before the popup, which opens without Cancel.
        if (m_Loaded && unset && !m_DetailsPending) {
            m_DetailsPending = true;
            RunAfterPaint([this] {
                m_DetailsPending = false;
                EditHoneymoonDetails(false);
            });
        }
    }
    if (m_ScrollToNewRow) {
        m_ScrollToNewRow = false;
        UpdateScrollRange();
        if (m_NewRowIndex != NO_NEW_ROW)
            BringRowIntoView(m_NewRowIndex);
    }
    if (m_ScrollToSelected) {
        m_ScrollToSelected = false;
        BringSelectedIntoView();
    }
    if (m_HelpStage == 1 && !m_TutorialShown) {
        m_TutorialShown = true;
        RunAfterPaint([this] { ShowHelpStage(WELCOME, 380, 320, 2, "HoneymoonItinerary", "Close", 175, 0); });
    }
}

void frmHoneymoonItinerary::UpdateScrollRange()
{
    // The scroll total ends 4 pixels below the last row, like the day strips. When less than a
    // view's worth lies below the offset, the offset is pulled back: total 1000, offset 700 and
    // view 449 give offset 551, and a total of 300 gives 0.
    m_ScrollTotal = m_Items.empty() ? 0 : m_Items.back().m_RowBottom + 4;
    if (m_ScrollTotal - m_ScrollOffset < m_ScrollVisible)
        m_ScrollOffset = std::max(m_ScrollTotal - m_ScrollVisible, 0);
    ShowScrollRange();
    Invalidate(FALSE);
}

// --- pointer, keys, wheel

// Rows can be hit only inside the list area.
void frmHoneymoonItinerary::HitTestRows(int x, int y)
{
    m_RowHit = false;
    // The scroll bar lies inside the list rectangle, so it is tested first to keep clicks on it
    // from selecting a row.
    if (m_ScrollBar.m_Visible && PointInRect(x, y, SCROLL_BAR_X, 84, 20, HONEYMOON_VIEW_HEIGHT))
        return;
    if (!PointInRect(x, y, m_ListRect.left, m_ListRect.top, m_ListRect.Width(), m_ListRect.Height()))
        return;
    // Rows use the same x 32 and 447-pixel width as their drawn strips; a point in the gaps
    // between rows hits nothing.
    for (const CHoneymoonItineraryItem& item : m_Items)
        if (PointInRect(x, y, 32, item.m_RowTop + LIST_TO_WINDOW - m_ScrollOffset, 447,
                        item.m_RowBottom - item.m_RowTop)) {
            m_RowHit = true;
            m_HitRowID = item.m_ID;
        }
}

void frmHoneymoonItinerary::OnMouseMove(UINT flags, CPoint point)
{
    HitTestRows(point.x, point.y);
    frmBase::OnMouseMove(flags, point);
    // A scroll-bar drag always repaints; otherwise only a change in some row's hover state does.
    bool changed = m_ScrollBar.m_Dragging;
    for (CHoneymoonItineraryItem& item : m_Items) {
        const bool hovered = m_RowHit && item.m_ID == m_HitRowID;
        changed = changed || hovered != item.m_Hovered;
        item.m_Hovered = hovered;
    }
    if (changed)
        Invalidate(FALSE);
}

bool frmHoneymoonItinerary::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNextRow(); };
    actions.m_Previous = [this] { SelectPreviousRow(); };
    actions.m_Delete = [this] { DeleteSelected(); };
    actions.m_Edit = [this] { EditSelected(); };
    // CListKeys gets the Control state and the buttons along with the four actions; a key it
    // reports as unhandled goes to the base class.
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

// --- selection and scrolling

int frmHoneymoonItinerary::SelectedIndex() const
{
    for (int i = 0; i < m_ItemCount; ++i)
        if (m_Items[static_cast<size_t>(i)].m_Selected)
            return i;
    return -1;
}

void frmHoneymoonItinerary::ClearSelection()
{
    for (CHoneymoonItineraryItem& item : m_Items)
        item.m_Selected = false;
}

void frmHoneymoonItinerary::SelectRow(int index)
{
    if (index < 0 || index >= m_ItemCount)
        return;
    ClearSelection();
    m_Items[static_cast<size_t>(index)].m_Selected = true;
    BringRowIntoView(index);
    UpdateScrollRange();
    FollowSelection();
    Invalidate(FALSE);
}

void frmHoneymoonItinerary::SelectNextRow()
{
    const int i = SelectedIndex();
    if (i >= 0 && i + 1 < m_ItemCount)
        SelectRow(i + 1);
}

void frmHoneymoonItinerary::SelectPreviousRow()
{
    const int i = SelectedIndex();
    if (i > 0)
        SelectRow(i - 1);
}

void frmHoneymoonItinerary::BringRowIntoView(int index)
{
    if (index < 0 || index >= m_ItemCount)
        return;
    const CHoneymoonItineraryItem& item = m_Items[static_cast<size_t>(index)];
    // When RowTop minus the offset is under 84, the offset becomes RowTop less 84, never below 0.
    // A panel below the view advances the offset by its overshoot plus 4: PanelBottom 500 at
    // offset 0 gives 500 minus 449 plus 4, so offset 55.
    if (item.m_RowTop - m_ScrollOffset < 84) {
        m_ScrollOffset = std::max(item.m_RowTop - 84, 0);
        ShowScrollRange();
    } else if (item.m_PanelBottom - m_ScrollOffset > HONEYMOON_VIEW_HEIGHT) {
        m_ScrollOffset += item.m_PanelBottom - m_ScrollOffset - HONEYMOON_VIEW_HEIGHT + 4;
        ShowScrollRange();
    }
    Invalidate(FALSE);
}

void frmHoneymoonItinerary::BringSelectedIntoView()
{
    int selected = -1;
    for (int i = 0; i < m_ItemCount; ++i)
        if (m_Items[static_cast<size_t>(i)].m_Selected)
            selected = i;
    if (selected >= 0)
        BringRowIntoView(selected);
}

void frmHoneymoonItinerary::EditHoneymoonDetails(bool cancelAllowed)
{
    frmHoneymoonDetails popup;
    popup.m_StartDay = m_StartDay;
    popup.m_StartMonth = m_StartMonth;
    popup.m_StartYear = m_StartYear;
    popup.m_Duration = m_Duration;
    popup.m_Location = m_Location;
    popup.m_ShowCancel = cancelAllowed;
    // A result of 0 keeps the screen's values; any other result copies the popup's values back.
    if (popup.DoModal() == 0)
        return;
    m_StartDay = popup.m_StartDay;
    m_StartMonth = popup.m_StartMonth;
    m_StartYear = popup.m_StartYear;
    m_Duration = popup.m_Duration;
    m_Location = popup.m_Location;
    // The heading and the day headings show the accepted date at once, not
    // only after the screen is left and opened again.
    Invalidate(FALSE);
}

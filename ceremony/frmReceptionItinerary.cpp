// The reception itinerary's set-up, loading, layout, paint, pointer and keys.

#include "ceremony/frmReceptionItinerary.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CListKeys.h"
#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"

namespace {

constexpr const char* SCREEN_KEY = "RECEPTIONITINERARY";
constexpr int SCROLL_BAR_X = 485;
constexpr int BOX_GAP = 3;

const char* const WELCOME =
    "Welcome to the Reception Itinerary screen.\r\n\r\n"
    "Here you plan the order of events of your reception, from the arrival of your guests to the last dance.\r\n\r\n"
    "Use the add, edit and delete icons at the top of the screen to get started.\r\n\r\n"
    "Click the yellow 'Help' icon for more information.";

} // namespace

frmReceptionItinerary::frmReceptionItinerary(CWnd* parent) : frmPlannerScreen(parent, SCREEN_KEY, "RECEPTIONMENU")
{
    m_WheelScrollsList = true;
    // m_ListRect must already hold the list area here, because the clip region is made from it.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    m_WindowRegion.CreateRectRgn(0, 0, 780, 560);
    m_ScrollVisible = ITINERARY_VIEW_HEIGHT;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

BOOL frmReceptionItinerary::OnInitDialog()
{
    RecordHit("PlanReceptionItinerary");
    GetHelpStage("ReceptionItinerary");
    InitPlannerFrame("RECEPTION ITINERARY");
    // The dividers sit just left of Add (x 60) and Print (x 171).
    m_CaptionDividerCount = 0;
    m_CaptionDividers[m_CaptionDividerCount++] = 53;
    m_CaptionDividers[m_CaptionDividerCount++] = 161;
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButton("AddItineraryItem", 734, 733, 737, 60, 4, 31, 19, TIP_COLOUR, "Add an event", this, 0);
        m_ToolButtons.AddButton("Edit", 399, 397, 400, 97, 4, 24, 19, TIP_COLOUR, "Edit", this, 0);
        m_ToolButtons.AddButton("Delete", 405, 403, 406, 124, 4, 31, 19, TIP_COLOUR, "Delete This Itinerary event",
                                this, 0);
        m_ToolButtons.AddButton("Print", 860, 861, 860, 171, 4, 22, 19, TIP_COLOUR, "Print Reception Itinerary", this,
                                0);
        m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, 197, 4, 38, 19, TIP_COLOUR,
                                "Print Reception Itinerary To Text File", this, 0);
        AddHelpButton(0, 0);
        m_ElementsCreated = true;
    }
    frmBase::OnInitDialog();
    // Add is always enabled, while Edit and Delete follow the selection.
    m_ToolButtons.SetButtonDisabled("AddItineraryItem", false);
    FollowSelection();
    m_ScrollBar.m_TrackLength = ITINERARY_VIEW_HEIGHT;
    m_ScrollBar.m_X = SCROLL_BAR_X;
    m_ScrollBar.m_Y = ITINERARY_LIST_TOP;
    m_ScrollBar.m_Width = 20;
    // A 100 ms timer drives the type-ahead's expiry in OnTimer.
    SetTimer(TYPEAHEAD_TIMER, 100);
    LoadSponsoredLinks(SCREEN_KEY, 518, 39, 507);
    return TRUE;
}

int frmReceptionItinerary::ScrollBarWidth() const
{
    // Every width and hit box is narrowed by this value, which is 20 while the scroll bar shows.
    return m_ScrollBar.m_Visible ? 20 : 0;
}

// --- loading and layout

void frmReceptionItinerary::LoadItinerary()
{
    m_Events.clear();
    m_EventCount = 0;
    CDbRecordsetPtr rows;
    // Events are ordered by time, and events at the same time keep ID order.
    OpenRecordset(rows, "SELECT * FROM ReceptionItineraryItems ORDER BY TimeDueHour, TimeDueMinute, ID");
    for (; rows && !rows->IsEOF(); rows->MoveNext()) {
        SetCurrentRecordset(rows); // the descriptions' reads make their own set current
        const CString notes = ReadFieldString("MyNotes");
        const int minute = ReadFieldInt("TimeDueMinute");
        const int hour = ReadFieldInt("TimeDueHour");
        const int id = ReadFieldInt("ID");
        m_Events.emplace_back();
        m_Events.back().SetFields(id, hour, minute, notes);
        m_EventCount = static_cast<int>(m_Events.size());
    }
    // New events have no painted positions yet. The paint recomputes the total when the bottom it
    // draws disagrees with this one.
    RecalcLayout();
}

void frmReceptionItinerary::RecalcLayout()
{
    // The total is the list's unscrolled height. With a list top of T, an offset of 100 and a last
    // bottom of T + 500, it is 600.
    m_ScrollTotal = m_Events.empty() ? 0 : m_Events.back().m_BottomY + m_ScrollOffset - ITINERARY_LIST_TOP;
    ClampScrollOffset();
    Invalidate(FALSE);
}

void frmReceptionItinerary::OnPaintContent(CDC* dc)
{
    const int sw = ScrollBarWidth();
    dc->SelectClipRgn(&m_ListRegion);
    dc->SetBkMode(TRANSPARENT);
    int y = ITINERARY_LIST_TOP - m_ScrollOffset;
    for (CReceptionItineraryItem& event : m_Events) {
        dc->SelectObject(&g_FontTahoma85);
        // The box height follows the first description wrapped at 447 - sw. An empty description
        // gives th = 0, so the box is 32 high.
        CRect measure(0, 0, 447 - sw, 1000);
        const int th = event.First().m_Description.IsEmpty()
                           ? 0
                           : dc->DrawText(event.First().m_Description, &measure, DT_WORDBREAK | DT_CALCRECT);
        // HitTest rebuilds each box as m_TextHeight + 28 = th + 32 plus BOX_GAP, so this must stay
        // in step with h and the gap below.
        event.m_TextHeight = th + 4;
        const int h = th + 32;
        if (event.m_Hovered)
            DrawSkinStrip7(dc, 26, y, 477 - sw, h);
        else
            DrawSkinStrip4(dc, 26, y, 477 - sw, h);
        event.m_PositionY = y;
        event.m_BottomY = y + h;
        if (event.m_Selected)
            DrawSelectionFrame(dc, 25, y, 503 - sw, y + h);
        dc->SelectObject(&g_FontArial9Bold);
        dc->SetTextColor(RGB(255, 255, 255));
        CRect timeRect(32, y + 4, 532, y + 30);
        dc->DrawText(event.ScreenTime(), &timeRect, DT_LEFT | DT_SINGLELINE);
        dc->SelectObject(&g_FontTahoma85);
        dc->SetTextColor(RGB(0, 0, 0));
        for (int d = 0; d < event.m_DescriptionCount; ++d) {
            if (event.m_Hovered)
                DrawSkinStrip5(dc, 33, y + 22, 464 - sw, th + 4);
            else
                DrawSkinStrip1(dc, 33, y + 22, 464 - sw, th + 4);
            CRect textRect(41, y + 25, 488 - sw, y + 29 + th);
            dc->DrawText(event.m_Descriptions[static_cast<size_t>(d)].m_Description, &textRect, DT_WORDBREAK);
        }
        if (event.m_DescriptionCount == 0) {
            DrawSkinStrip1(dc, 49, y + 22, 464 - sw, 28);
            CRect hint(54, y + 22, 1254, y + 62);
            dc->DrawText("To add a ReceptionItinerary member, click the '+' icon alongside the ReceptionItinerary name",
                         &hint, DT_LEFT | DT_SINGLELINE);
        }
        y += h + BOX_GAP;
    }
    // Lays out again when the painted bottom has moved, e.g. after a load or after the scroll
    // bar's width changed the wrapping.
    if (!m_Events.empty() && m_Events.back().m_BottomY + m_ScrollOffset - ITINERARY_LIST_TOP != m_ScrollTotal)
        RecalcLayout();
    dc->SelectClipRgn(nullptr);

    if (m_RelayoutPending) {
        m_RelayoutPending = false;
        RecalcLayout();
    }
    if (m_HelpStage == 1 && !m_TutorialShown) {
        m_TutorialShown = true;
        RunAfterPaint([this] { ShowHelpStage(WELCOME, 360, 260, 2, "ReceptionItinerary", "Close", 175, 0); });
    }
    // Scrolls only after this paint has written the positions ScrollEventIntoView uses.
    if (m_ScrollToEvent) {
        m_ScrollToEvent = false;
        ScrollEventIntoView(SelectedIndex());
    }
}

// --- pointer

// Only boxes inside the list area can be hit: a box scrolled out of it is
// not hovered or pressed from the bands around the list.
void frmReceptionItinerary::HitTest(int x, int y)
{
    // The code is cleared first, so a miss, or a point on the scroll bar, leaves no event hit.
    m_HitInfo.m_HitCode = 0;
    const int sw = ScrollBarWidth();
    if (sw && PointInRect(x, y, SCROLL_BAR_X, ITINERARY_LIST_TOP, 20, ITINERARY_VIEW_HEIGHT))
        return;
    if (!PointInRect(x, y, m_ListRect.left, m_ListRect.top, m_ListRect.Width(), m_ListRect.Height()))
        return;
    int top = ITINERARY_LIST_TOP - m_ScrollOffset;
    for (const CReceptionItineraryItem& event : m_Events) {
        // The box's position is rebuilt from the list top the same way the paint advances y.
        if (PointInRect(x, y, 26, top, 477 - sw, event.m_TextHeight + 28)) {
            m_HitInfo.m_HitCode = ITINERARY_HIT_EVENT;
            m_HitInfo.m_HitRowID = event.m_ID;
        }
        top += event.m_TextHeight + 28 + BOX_GAP;
    }
}

void frmReceptionItinerary::OnMouseMove(UINT flags, CPoint point)
{
    HitTest(point.x, point.y);
    frmBase::OnMouseMove(flags, point);
    bool changed = false;
    for (CReceptionItineraryItem& event : m_Events) {
        const bool hovered = m_HitInfo.m_HitCode == ITINERARY_HIT_EVENT && event.m_ID == m_HitInfo.m_HitRowID;
        changed = changed || hovered != event.m_Hovered;
        event.m_Hovered = hovered;
    }
    // Repaints only when some event's hover changed, or while the scroll bar is being dragged.
    if (changed || m_ScrollBar.m_Dragging)
        Invalidate(FALSE);
}

// --- keys

bool frmReceptionItinerary::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNext(); };
    actions.m_Previous = [this] { SelectPrevious(); };
    actions.m_Delete = [this] { DeleteSelection(); };
    actions.m_Edit = [this] { EditSelection(); };
    if (key == VK_RETURN) {
        // Enter selects the selected event again, which scrolls it into view and refreshes the
        // buttons.
        if (SelectedIndex() >= 0)
            SelectEvent(SelectedIndex());
    } else if (!CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions)) {
        // Keys the list keys do not handle go to the type-ahead.
        TypeAhead(GetTypedText());
    }
    return frmBase::OnKeyDown(key, repeat, flags);
}

// The list is in time order, not by name: the first event whose name
// begins with what was typed is the one.
void frmReceptionItinerary::TypeAhead(const CString& typed)
{
    if (!m_TypeAhead.Type(*this, typed, false))
        return;
    // The search starts at the first event each time and picks the first event whose name matches.
    for (int i = 0; i < m_EventCount; ++i) {
        if (m_TypeAhead.IsStartOf(m_Events[static_cast<size_t>(i)].m_Name)) {
            SelectEvent(i);
            return;
        }
    }
}

void frmReceptionItinerary::OnTimer(UINT_PTR id)
{
    m_TypeAhead.Expire(*this, id);
    frmBase::OnTimer(id);
}

// --- selection

int frmReceptionItinerary::SelectedIndex() const
{
    for (int i = 0; i < m_EventCount; ++i)
        if (m_Events[static_cast<size_t>(i)].m_Selected)
            return i;
    // No event is selected.
    return -1;
}

void frmReceptionItinerary::ClearSelection()
{
    for (CReceptionItineraryItem& event : m_Events)
        event.m_Selected = false;
}

void frmReceptionItinerary::SelectEvent(int index)
{
    // An index out of range is ignored, and the selection is left as it was.
    if (index < 0 || index >= m_EventCount)
        return;
    // Only one event is selected at a time.
    ClearSelection();
    m_Events[static_cast<size_t>(index)].m_Selected = true;
    // Uses the positions from the last paint.
    ScrollEventIntoView(index);
    RecalcLayout();
    FollowSelection();
    Invalidate(FALSE);
}

void frmReceptionItinerary::FollowSelection()
{
    m_ToolButtons.SetButtonsDisabled({"Edit", "Delete"}, SelectedIndex() < 0);
}

void frmReceptionItinerary::SelectNext()
{
    const int selected = SelectedIndex();
    // Does nothing when no event is selected or the last one is. SelectPrevious likewise needs a
    // selection above the first.
    if (selected >= 0 && selected + 1 < m_EventCount)
        SelectEvent(selected + 1);
}

void frmReceptionItinerary::SelectPrevious()
{
    const int selected = SelectedIndex();
    if (selected > 0)
        SelectEvent(selected - 1);
}

void frmReceptionItinerary::ScrollEventIntoView(int index)
{
    if (index < 0 || index >= m_EventCount)
        return;
    const CReceptionItineraryItem& event = m_Events[static_cast<size_t>(index)];
    // ScrollToShow is true when it changed the offset, and only then is the scroll range shown
    // again.
    if (ScrollToShow(event.m_PositionY, event.m_BottomY, ITINERARY_LIST_TOP, ITINERARY_LIST_BOTTOM))
        ShowScrollRange();
    Invalidate(FALSE);
}

void frmReceptionItinerary::SaveViewState()
{
    const int selected = SelectedIndex();
    // The index is saved, not the event's ID.
    m_SavedSelection = selected < 0 ? NO_SAVED_SELECTION : selected;
}

void frmReceptionItinerary::RestoreViewState()
{
    // Reselects by index only while that index is still in range. After a reload, the same index
    // can name another event, and an index out of range leaves the current selection alone.
    if (m_SavedSelection != NO_SAVED_SELECTION && m_SavedSelection < m_EventCount) {
        ClearSelection();
        m_Events[static_cast<size_t>(m_SavedSelection)].m_Selected = true;
    }
}

// The honeymoon itinerary's commands: presses, day moves, the event popups,
// deletion, help, printing and the text export.

#include "ceremony/frmHoneymoonItinerary.h"

#include "ceremony/CListPrintout.h"
#include "ceremony/CPlannerHelp.h"
#include "ceremony/frmAddHoneymoonItineraryItem.h"
#include "ceremony/frmEditHoneymoonItineraryItem.h"
#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "plan/ceremony/CHoneymoonEvents.h"

#include <iterator>
#include <vector>

namespace {

constexpr int PRINT_LINES_PER_EVENT = 100;

// OpenHelp is given the count from std::size, so a pair added here needs no other change.
const CPlannerHelpPair HONEYMOON_HELP[] = {
    {"How do I add an event to my itinerary?",
     "Click the 'Add an event' icon. In the pop-up box that appears, choose the day and the time of the event, "
     "then add a description."},
    {"How do I adjust the duration of my honeymoon?",
     "Click the 'Honeymoon details' icon. In the pop-up box that appears you can specify a new location, start "
     "date and duration for your honeymoon."},
    {"I want to re-schedule an event. What is the easiest way to do this?",
     "At the top of the screen there are two icons for moving an event backwards and forwards by a single day. "
     "Select the event by left clicking it in the list, then click 'Move selected event back a day' or 'Move "
     "selected event forward a day'."},
    {"I want to move all events forward several days. How do I do this?",
     "Left click the 'Move all events forward a day' icon at the top of the screen repeatedly, until the events "
     "have been repositioned correctly."},
    {PRINT_TO_TEXT_FILE_QUESTION, PRINT_TO_TEXT_FILE_ANSWER},
};

} // namespace

void frmHoneymoonItinerary::AddToolCommands()
{
    // One command at the most: the first button under the pointer.
    AddCaptionCommands();
    // The day-move commands also set m_ScrollToSelected, so the next paint scrolls the moved event
    // into view once it has been laid out in its new place.
    m_ToolCommands
        .AddLast("ItemBack",
                 [this] {
                     MoveSelectedBack();
                     m_ScrollToSelected = true;
                 })
        .AddLast("ItemForward",
                 [this] {
                     MoveSelectedForward();
                     m_ScrollToSelected = true;
                 })
        .AddLast("AllItemsBack", [this] { MoveAllBack(); })
        .AddLast("AllItemsForward", [this] { MoveAllForward(); })
        .AddLast("Help", [this] { OpenHelp(HONEYMOON_HELP, static_cast<int>(std::size(HONEYMOON_HELP))); })
        .AddLast("HoneymoonSettings", [this] { EditHoneymoonDetails(true); })
        .AddLast("AddHoneymoonItineraryItem", [this] { AddEvent(); })
        .AddLast("Edit", [this] { EditSelected(); })
        .AddLast("Delete", [this] { DeleteSelected(); })
        .AddLast("Print", [this] { PrintItinerary(); })
        .AddLast("PrintToFile", [this] { PrintItineraryToFile(); });
}

void frmHoneymoonItinerary::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);
    // The kept band is the strips beside the list, x 22 to 46 and 472 to 507, which hold the
    // scroll bar. Clicks there, and on the toolbar at y 25 or above, keep the selection, so Edit
    // and Delete still find the row they act on; a click on a row clears the selection and then
    // reselects that row.
    const bool keptBand = point.y >= 71 && point.y <= 545
                          && ((point.x >= 22 && point.x <= 46) || (point.x >= 472 && point.x <= 507));
    if (point.y > 25 && !keptBand) {
        ClearSelection();
        FollowSelection();
    }
    HitTestRows(point.x, point.y);
    // A row is selected only when no button took the press.
    if (!m_ToolCommands.Press(m_ToolButtons) && m_RowHit) {
        ClearSelection();
        for (CHoneymoonItineraryItem& item : m_Items)
            if (item.m_ID == m_HitRowID)
                item.m_Selected = true;
        FollowSelection();
        Invalidate(FALSE);
    }
}

void frmHoneymoonItinerary::OnElementDoubleClick(UINT flags, CPoint point)
{
    // m_RowHit is left by the hit test of the click that came before, so a double-click on a row
    // edits the row that click selected.
    if (m_RowHit)
        EditSelected();
    else
        OnElementClick(flags, point);
}

// --- day moves

bool frmHoneymoonItinerary::MoveSelected(int step)
{
    // Returns true once an event was selected, even when the move itself failed.
    const int selected = SelectedIndex();
    if (selected < 0) {
        FollowSelection();
        return false;
    }
    // The ID is kept because Reload rebuilds every item; the moved event is reselected by ID in
    // its new place.
    const int id = m_Items[static_cast<size_t>(selected)].m_ID;
    if (!CHoneymoonEvents::MoveEvent(id, step, m_Duration))
        ShowNotice(this, "Sorry, the event could not be moved.");
    Reload();
    for (CHoneymoonItineraryItem& row : m_Items)
        row.m_Selected = row.m_ID == id;
    FollowSelection();
    return true;
}

void frmHoneymoonItinerary::MoveSelectedBack()
{
    MoveSelected(-1);
}

void frmHoneymoonItinerary::MoveSelectedForward()
{
    MoveSelected(+1);
}

void frmHoneymoonItinerary::MoveAll(int step)
{
    std::vector<int> events;
    for (const CHoneymoonItineraryItem& item : m_Items)
        events.push_back(item.m_ID);
    if (!CHoneymoonEvents::MoveEvents(events, step, m_Duration))
        ShowNotice(this, "Sorry, the events could not be moved.");
    Reload(); // the list shows what the table holds, none of it selected
}

void frmHoneymoonItinerary::MoveAllBack()
{
    MoveAll(-1);
}

void frmHoneymoonItinerary::MoveAllForward()
{
    MoveAll(+1);
}

// --- the popups

void frmHoneymoonItinerary::AddEvent()
{
    frmAddHoneymoonItineraryItem popup(this);
    popup.m_StartDay = m_StartDay;
    popup.m_StartMonth = m_StartMonth;
    popup.m_StartYear = m_StartYear;
    // An unset duration of 9999 reaches the popup as 0.
    popup.m_Duration = m_Duration == 9999 ? 0 : m_Duration;
    if (popup.DoModal() != IDOK)
        return;
    // Selects the new event by the ID the popup reports, and the next paint scrolls to it.
    ReloadAndSelect(popup.m_NewID);
}

void frmHoneymoonItinerary::EditSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0)
        return;
    const CHoneymoonItineraryItem& item = m_Items[static_cast<size_t>(selected)];
    frmEditHoneymoonItineraryItem popup(this);
    popup.m_DayDue = item.m_DayDue;
    popup.m_Duration = m_Duration == 9999 ? 0 : m_Duration;
    popup.m_StartDay = m_StartDay;
    popup.m_StartMonth = m_StartMonth;
    popup.m_StartYear = m_StartYear;
    popup.m_TimeHour = item.m_TimeHour;
    popup.m_TimeMinute = item.m_TimeMinute;
    popup.m_Description = item.m_Description;
    popup.m_ID = item.m_ID;
    if (popup.DoModal() != IDOK)
        return;
    // The selection is restored by position rather than by ID, and the scroll offset is put back
    // after the reload so the view stays where it was; the index check covers a list that got
    // shorter.
    const int offset = m_ScrollOffset;
    LoadItinerary();
    if (selected < m_ItemCount)
        m_Items[static_cast<size_t>(selected)].m_Selected = true;
    FollowSelection();
    m_ScrollOffset = offset;
    m_RecheckOnPaint = true;
    Invalidate(FALSE);
}

void frmHoneymoonItinerary::DeleteSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0)
        return;
    frmConfirm confirm(this);
    confirm.m_Message = "Do you wish to remove the selected item?";
    if (confirm.DoModal() == IDOK) {
        // On success the row is removed locally without a reload; on failure the list is reloaded
        // from the table.
        if (CHoneymoonEvents::RemoveEvent(m_Items[static_cast<size_t>(selected)].m_ID)) {
            m_Items.erase(m_Items.begin() + selected);
            m_ItemCount = static_cast<int>(m_Items.size());
        } else {
            ShowNotice(this, "Sorry, the event could not be removed.");
            LoadItinerary();
        }
        FollowSelection();
        // The next paint recomputes the range from a fresh layout and rechecks the unset details.
        m_RecheckOnPaint = true;
        UpdateScrollRange();
    }
    Invalidate(FALSE);
}

// --- output

void frmHoneymoonItinerary::PrintItinerary()
{
    CListPrintout printout(*this);
    if (!printout.Begin("Honeymoon Itinerary"))
        return;
    // day starts at 0, so the first event always opens a Day heading unless its DayDue is 0; later
    // headings come only where DayDue changes, which the load order keeps grouped.
    int day = 0;
    for (const CHoneymoonItineraryItem& item : m_Items) {
        // Each event starts with the group face and a blank line, so events are spaced whether or
        // not a heading follows.
        printout.GroupFace();
        PrintLine(" ", DT_LEFT);
        if (item.m_DayDue != day) {
            day = item.m_DayDue;
            PrintLine(CString::Formatted("Day %i", day), DT_CENTER);
            PrintLine(" ", DT_LEFT);
        }
        PrintLine(item.PrintTime(), DT_LEFT);
        printout.ItemFace();
        printout.PrintWrapped(item.m_Description, PRINT_LINES_PER_EVENT);
    }
    printout.End();
}

void frmHoneymoonItinerary::PrintItineraryToFile()
{
    if (!ExportBegin("Honeymoon Itinerary"))
        return;
    ExportLine("Honeymoon Itinerary");
    ExportLine(" ");
    int day = 0;
    // A new day gets a rule and a blank line, a second rule after the first day, then the Day
    // line; further events on the same day are set apart by a dash rule. Leaving out the blank
    // lines, events on days 1, 1 and 2 give: rule, Day 1, time; dash rule, time; rule, rule, Day
    // 2, time.
    for (int i = 0; i < m_ItemCount; ++i) {
        const CHoneymoonItineraryItem& item = m_Items[static_cast<size_t>(i)];
        if (item.m_DayDue != day) {
            ExportRule();
            ExportLine(" ");
            day = item.m_DayDue;
            if (i > 0)
                ExportRule();
            ExportLine(CString::Formatted("Day %i", day));
            ExportLine(" ");
        } else {
            ExportDashRule();
            ExportLine(" ");
        }
        ExportLine(item.PrintTime());
        // An empty description adds no line.
        if (!item.m_Description.IsEmpty())
            ExportLine(item.m_Description);
    }
    ExportEnd();
}

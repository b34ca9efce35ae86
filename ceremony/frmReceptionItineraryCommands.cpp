// The reception itinerary's commands: clicks, the add and edit popups,
// deletion, help, printing and the text export.

#include "ceremony/frmReceptionItinerary.h"

#include "ceremony/CListPrintout.h"
#include "ceremony/CPlannerHelp.h"
#include "ceremony/frmAddReceptionItineraryItem.h"
#include "ceremony/frmEditReceptionItineraryItem.h"
#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "plan/ceremony/CReceptionEvents.h"

#include <iterator>

namespace {

// The line limit handed to PrintWrapped for each event's description.
constexpr int PRINT_LINES_PER_EVENT = 100;

// The strips beside the list where a click keeps the selection.
bool InKeptStrip(CPoint point)
{
    // Both ranges are inclusive. A click at (30, 200) or (480, 545) lies in a strip; one at (100,
    // 200) or (30, 546) does not.
    const bool rows = point.y >= 71 && point.y <= 545;
    return rows && ((point.x >= 22 && point.x <= 46) || (point.x >= 472 && point.x <= 507));
}

// OpenHelp receives the count from std::size, so adding a pair needs no other change.
const CPlannerHelpPair RECEPTION_HELP[] = {
    {"How do I add an event to my itinerary?",
     "Click the 'Add an itinerary event' icon. In the pop-up box that appears, add a description for the "
     "event, and the time of day that the event will take place."},
    {PRINT_TO_TEXT_FILE_QUESTION, PRINT_TO_TEXT_FILE_ANSWER},
};

} // namespace

void frmReceptionItinerary::AddToolCommands()
{
    AddCaptionCommands();
    // The names tie these commands to tool buttons. OnElementClick hands the buttons to Press,
    // which returns true when it took the click.
    m_ToolCommands.AddLast("Help", [this] { OpenHelp(RECEPTION_HELP, static_cast<int>(std::size(RECEPTION_HELP))); })
        .Add("Print", [this] { PrintItinerary(); })
        .Add("PrintToFile", [this] { PrintItineraryToFile(); })
        .AddLast("AddItineraryItem", [this] { AddEvent(); })
        .AddLast("Edit", [this] { EditSelection(); })
        .AddLast("Delete", [this] { DeleteSelection(); });
}

void frmReceptionItinerary::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);
    // A click below y 25 and outside the kept strips drops the selection first. If that click
    // lands on an event, the block below selects it again.
    if (point.y > 25 && !InKeptStrip(point)) {
        ClearSelection();
        FollowSelection();
    }
    // HitTest fills m_HitInfo, which both this method and OnElementDoubleClick read.
    HitTest(point.x, point.y);
    // When a tool command takes the click, handling ends here and the event rows are not checked.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    if (m_HitInfo.m_HitCode == ITINERARY_HIT_EVENT) {
        ClearSelection();
        // Selection goes by event ID, the row ID that HitTest recorded, not by position in
        // m_Events.
        for (CReceptionItineraryItem& event : m_Events)
            if (event.m_ID == m_HitInfo.m_HitRowID)
                event.m_Selected = true;
        FollowSelection();
        Invalidate(FALSE);
    }
}

void frmReceptionItinerary::OnElementDoubleClick(UINT flags, CPoint point)
{
    // The double click relies on the m_HitInfo left by the first click of the pair. On an event it
    // opens the editor; anywhere else it is handled as a single click.
    if (m_HitInfo.m_HitCode == ITINERARY_HIT_EVENT)
        EditSelection();
    else
        OnElementClick(flags, point);
}

void frmReceptionItinerary::AddEvent()
{
    frmAddReceptionItineraryItem popup(this);
    // Only an accepted popup reloads the list, and the popup's m_NewID names the added event to
    // select.
    if (popup.DoModal() == IDOK)
        ReloadAndSelect(popup.m_NewID);
}

void frmReceptionItinerary::ReloadAndSelect(int eventID)
{
    // The view state is saved before LoadItinerary replaces m_Events and restored after it, and
    // only then is the new event selected by its ID.
    SaveViewState();
    LoadItinerary();
    RestoreViewState();
    ClearSelection();
    for (CReceptionItineraryItem& event : m_Events)
        if (event.m_ID == eventID)
            event.m_Selected = true;
    FollowSelection();
    m_RelayoutPending = true;
    RecalcLayout();
    // Set after the layout has placed the events, asking for the selected event to be scrolled
    // into view wherever this flag is read.
    m_ScrollToEvent = true;
}

void frmReceptionItinerary::EditSelection()
{
    const int selected = SelectedIndex();
    // A negative index means nothing is selected, so there is nothing to edit.
    if (selected < 0)
        return;
    const CReceptionItineraryItem& event = m_Events[static_cast<size_t>(selected)];
    frmEditReceptionItineraryItem popup(this);
    popup.m_ID = event.m_ID;
    // The popup edits the event's first description entry, by its ID and text, along with the due
    // hour and minute.
    popup.m_DescriptionID = event.First().m_ID;
    popup.m_Description = event.First().m_Description;
    popup.m_Hour = event.m_TimeDueHour;
    popup.m_Minute = event.m_TimeDueMinute;
    if (popup.DoModal() != IDOK)
        return;
    SaveViewState();
    // The scroll offset and the last event's bottom are taken before the reload and put back after
    // it. m_Events is not empty here, because an event is selected.
    const int offset = m_ScrollOffset;
    const int lastBottom = m_Events.back().m_BottomY;
    LoadItinerary();
    m_RelayoutPending = true;
    m_ScrollOffset = offset;
    // The selection stays at the same place in the list.
    RestoreViewState();
    FollowSelection();
    // After the reload the list can be empty, hence this check.
    if (!m_Events.empty())
        m_Events.back().m_BottomY = lastBottom;
    RecalcLayout();
    Invalidate(FALSE);
}

void frmReceptionItinerary::DeleteSelection()
{
    const int selected = SelectedIndex();
    if (selected < 0)
        return;
    CReceptionItineraryItem& event = m_Events[static_cast<size_t>(selected)];
    frmConfirm confirm(this);
    confirm.m_Message = "Do you wish to remove the check list item " + event.m_Name
                        + " from your ItineraryDescription list. Please note that all ItineraryDescriptions that "
                          "are part of this ReceptionItinerary will also be removed.";
    if (confirm.DoModal() == IDOK) {
        // The row is erased from memory only when the tables report the removal, and m_EventCount
        // then follows the vector's size.
        if (CReceptionEvents::RemoveEvent(event.m_ID)) {
            m_Events.erase(m_Events.begin() + selected);
            m_EventCount = static_cast<int>(m_Events.size());
        } else {
            ShowNotice(this, "Sorry, this event could not be removed.");
            LoadItinerary(); // the list shows what the tables hold
        }
        // The buttons and the layout are updated after either outcome of the removal.
        FollowSelection();
        m_RelayoutPending = true;
        RecalcLayout();
    }
    // The screen repaints even when the confirmation was cancelled.
    Invalidate(FALSE);
}

// --- output

void frmReceptionItinerary::PrintItinerary()
{
    CListPrintout printout(*this);
    if (!printout.Begin("Reception Itinerary"))
        return;
    for (const CReceptionItineraryItem& event : m_Events) {
        // Each event prints a blank line and its time in the group face, then its description
        // wrapped in the item face.
        printout.GroupFace();
        PrintLine(" ", DT_LEFT);
        PrintLine(event.PrintTime(), DT_LEFT);
        printout.ItemFace();
        printout.PrintWrapped(event.First().m_Description, PRINT_LINES_PER_EVENT);
    }
    printout.End();
}

void frmReceptionItinerary::PrintItineraryToFile()
{
    if (!ExportBegin("Reception Itinerary"))
        return;
    ExportLine("Reception Itinerary");
    // Each event gets a rule, a blank line and its time. Unlike printing, an empty description
    // writes no line at all.
    for (const CReceptionItineraryItem& event : m_Events) {
        ExportRule();
        ExportLine(" ");
        ExportLine(event.PrintTime());
        if (!event.First().m_Description.IsEmpty())
            ExportLine(event.First().m_Description);
    }
    ExportEnd();
}

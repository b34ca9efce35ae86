// The check list's pointer and keys: the hit test, selection, expanding,
// ticking off, the filter, adding, editing and deleting tasks, type-ahead
// and the help questions.

#include "summary/frmCheckList.h"

#include "data/DatabaseRoutines.h"
#include "plan/checklist/CCheckListTasks.h"
#include "framework/CListKeys.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/frmConfirm.h"
#include "shell/frmHyperHelp.h"
#include "summary/frmAddCheckListItem.h"
#include "summary/frmEditCheckListItem.h"

namespace {

// The name this screen gives as the source when it asks the screen history for the title screen.
constexpr const char* SCREEN_KEY = "CHECKLIST";
// Background colour that OnMouseMove gives the days-left tip over a timeline bar.
constexpr COLORREF DAYS_LEFT_TIP_COLOUR = 0xC8FFFF;
// Shown by ToggleCompleted and DeleteSelected when the plan refuses the change; the screen then
// keeps the old state.
const char NOT_SAVED[] = "This change to your check list could not be saved.";

// The question-and-answer pairs that OpenHelp passes to the help window.
const CHelpText CHECK_LIST_HELP[] = {
    {"How do I add a check list item?",
     "Click the 'Add a check list item' icon at the top of the screen, and fill in the details of the pop up form "
     "that appears."},
    {"A horizontal bar has appeared next to my check list item. What is this?",
     "The bar is a timeline bar. The left edge of the bar represents the first day that you started planning your "
     "wedding in Orvanta. The right edge represents your wedding day. The coloured portion of the bar shows how much "
     "time you have before the task is due for completion. Hover the mouse over the bar to display the number of "
     "days until the item is due."},
    {"How do reminders work?",
     "The day a task is due, a reminder will appear in the bottom right of your computer screen telling you that the "
     "task must be actioned today. You can also specify two 'pre-reminders' for each task that tell you in advance "
     "that the task is due soon. Pre-reminders pop up in exactly the same way that reminders do and will tell you "
     "how many days are left before the task is due."},
    {"Do I need to be running Orvanta to get reminders?",
     "No. When you install Orvanta a small module is automatically installed that watches for check list items, "
     "allowing reminders to appear even if you aren't running Orvanta."},
    {"I'd prefer not to be reminded. Can I switch reminders off?",
     "Yes. Go to the home page of Orvanta (click the 'Home' icon). Click the 'Settings' icon on the home page and "
     "uncheck the box that says 'Show me reminders'."},
    {"How do I check off an item on my check list?",
     "To the right of the timeline bar is a diamond with a cross inside it, indicating that the task is not yet "
     "complete. Click the check mark to check off the item."},
    {"How does the filter at the top of the screen work?",
     "At the right side of the filter is a three-quarter circle with an arrow point on the end. Click this icon to "
     "filter between All Items, Checked Items, and Unchecked Items."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears choose "
     "a location to save the text file."},
};

// The columns at the list's two sides where a press keeps the selection.
bool InSideColumn(CPoint p)
{
    // OnElementClick keeps the selection for presses in these strips. The left strip covers the
    // expand markers at x 19 to 32, so clicking a marker does not drop the selection. For example,
    // (25, 300) keeps it and (100, 300) clears it.
    return p.y >= 71 && p.y <= 545 && ((p.x >= 18 && p.x <= 32) || (p.x >= 482 && p.x <= 507));
}

} // namespace

void frmCheckList::HitTest(CPoint point)
{
    // The code is reset on every call, but m_HitRowID is not. A point over the visible scroll bar
    // therefore returns with HIT_NOTHING, and a click there leaves the rows alone.
    m_HitInfo.m_HitCode = HIT_NOTHING;
    const CScrollBarElement& bar = m_ScrollBar;
    if (bar.m_Visible && PointInRect(point.x, point.y, bar.m_X, bar.m_Y, bar.m_Width, bar.m_TrackLength))
        return;
    const int w = ScrollAllowance();
    // Every row is visited, even after a hit, because the expand-tip bookkeeping below has to hide
    // the tip of whichever row the pointer has left.
    for (int i = 0; i < ItemCount(); ++i) {
        const CCheckListItem& item = m_Items[static_cast<size_t>(i)];
        const int top = item.m_PositionY;
        // The height takes the scroll offset off m_BottomY before subtracting the top. For
        // example, top 100, m_BottomY 180 and offset 30 give a 50-pixel row.
        if (PointInRect(point.x, point.y, 36, top, 467 - w, item.m_BottomY - m_ScrollOffset - top)) {
            m_HitInfo.m_HitRowID = item.m_ID;
            // The completion box is tested before the row code is set, so it wins. The early
            // return skips the tip bookkeeping for the rows below.
            if (PointInRect(point.x, point.y, 479 - w, top + 5, 17, 17)) {
                m_HitInfo.m_HitCode = HIT_COMPLETION_BOX;
                return;
            }
            m_HitInfo.m_HitCode = HIT_ROW;
        }
        // The expand marker lies left of the row rectangle, which starts at x 36. So it sets both
        // the code and the row id itself.
        if (PointInRect(point.x, point.y, 19, top + 7, 14, 14)) {
            // The timer restarts only when the tip is not already up for this row, so moving the
            // pointer within the marker does not keep delaying the tip.
            if (!(m_ElementTip.m_Shown && m_ExpandTipItem == i)) {
                m_ElementTip.m_X = 37;
                m_ElementTip.m_Y = top;
                m_ElementTip.m_Text = m_Rows.IsExpanded(item.m_ID) ? "Contract" : "Expand";
                m_ExpandTipItem = i;
                m_ElementTip.RestartTimer();
            }
            m_HitInfo.m_HitCode = HIT_EXPAND_BOX;
            m_HitInfo.m_HitRowID = item.m_ID;
        } else if (m_ExpandTipItem == i) {
            m_ElementTip.m_Shown = false;
            Invalidate(FALSE);
            m_ExpandTipItem = -1;
            m_ElementTip.StopTimer();
        }
    }
}

void frmCheckList::SetEditButtons(bool enabled)
{
    // Add stays enabled whatever the selection is. A button that cannot be found is skipped.
    if (CToolButton* add = m_ToolButtons.FindButton("AddCheckListItem"))
        add->SetDisabled(false);
    for (const char* key : {"Edit", "Delete"})
        if (CToolButton* button = m_ToolButtons.FindButton(key))
            button->SetDisabled(!enabled);
}

void frmCheckList::AddToolCommands()
{
    // Up and Home both lead to the title screen. The other commands call this screen's own
    // methods.
    m_ToolCommands.Add("UpTo", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .AddLast("Help", [this] { OpenHelp(); })
        .Add("Print", [this] { PrintList(); })
        .Add("PrintToFile", [this] { PrintListToFile(); })
        .AddLast("AddCheckListItem", [this] { AddItem(); })
        .AddLast("Edit", [this] { EditSelected(); })
        .AddLast("Delete", [this] { DeleteSelected(); });
}

void frmCheckList::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);
    HitTest(point);
    // Any press below the toolbar and outside the side columns clears the selection first. The
    // HIT_ROW case then selects the pressed row again, so the last row pressed is the only
    // selection.
    if (point.y > 25 && !InSideColumn(point)) {
        DeselectAll();
        SetEditButtons(false);
    }
    // The base flagged the click as taken by one of its own elements. The flag is reset here so
    // the next click starts fresh.
    if (m_ClickHandled) {
        m_ClickHandled = false;
        return;
    }
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    if (m_FilterHover) {
        m_FilterPressed = true;
        Invalidate(FALSE);
    }
    // The result is -1 when the hit row is no longer loaded. Both toggles ignore a negative index.
    int index = IndexOfID(m_HitInfo.m_HitRowID);
    switch (m_HitInfo.m_HitCode) {
    case HIT_EXPAND_BOX:
        ToggleExpanded(index);
        m_ExpandChanged = true;
        return;
    case HIT_COMPLETION_BOX:
        ToggleCompleted(index);
        return;
    case HIT_ROW:
        DeselectAll();
        if (index >= 0)
            m_Rows.SetSelected(m_Items[static_cast<size_t>(index)].m_ID, true);
        SetEditButtons(true);
        Invalidate(FALSE);
        return;
    default:
        return;
    }
}

// The filter moves on when the button comes up over it.
void frmCheckList::OnElementButtonUp(UINT flags, CPoint point)
{
    if (m_FilterHover) {
        // The filter cycles 0, 1, 2, then back to 0. The reload runs on button-up, so a press that
        // is dragged off the filter changes nothing.
        m_Filter = (m_Filter + 1) % 3;
        Invalidate(FALSE);
        m_Rows.Clear(); // another filter's tasks start plain
        LoadItems();
        // The post-load steps are left for the next paint instead of being run here.
        m_PostLoadPending = true;
        LayoutRows();
        m_FilterPressed = false;
    }
    frmBase::OnElementButtonUp(flags, point);
}

void frmCheckList::OnElementDoubleClick(UINT flags, CPoint point)
{
    // A double-click on a row edits the row that the first click of the pair selected. Anywhere
    // else it counts as a plain click.
    HitTest(point);
    if (m_HitInfo.m_HitCode == HIT_ROW)
        EditSelected();
    else
        OnElementClick(flags, point);
}

void frmCheckList::OnMouseMove(UINT flags, CPoint point)
{
    const int w = ScrollAllowance();
    for (CCheckListItem& item : m_Items) {
        // Completed tasks are skipped, which is why ToggleCompleted hides the tip itself when a
        // task is ticked off.
        if (item.m_Completed)
            continue;
        CTooltip& tip = item.m_DaysLeftTip;
        // The bar's hover area starts 6 pixels below the row top and is 300 by 18. Requiring y
        // above 78 ignores rows scrolled above the list.
        bool overBar = point.y > 78 && PointInRect(point.x, point.y, 182 - w, item.m_PositionY + 6, 300, 18);
        if (overBar && !tip.m_Shown) {
            // The tip is placed only when it appears, 10 pixels right of and 22 pixels above the
            // pointer, and stays there until the pointer leaves the bar.
            tip.m_X = point.x + 10;
            tip.m_Y = point.y - 22;
            tip.m_Colour = DAYS_LEFT_TIP_COLOUR;
            tip.m_Shown = true;
            Invalidate(FALSE);
        } else if (!overBar && tip.m_Shown) {
            tip.m_Shown = false;
            Invalidate(FALSE);
        }
    }
    HitTest(point);
    frmBase::OnMouseMove(flags, point);
    if (m_ScrollBar.m_Dragging)
        Invalidate(FALSE); // the base moved the offset with the thumb
}

bool frmCheckList::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Return and Right are handled before the shared list keys, so CListKeys never sees them.
    if (key == VK_RETURN || key == VK_RIGHT) {
        ExpandItem(SelectedIndex());
        return true;
    }
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNext(); };
    actions.m_Previous = [this] { SelectPrevious(); };
    actions.m_Delete = [this] { DeleteSelected(); };
    actions.m_Edit = [this] { EditSelected(); };
    // The shared list keys are run with the Ctrl state. If they take the key, type-ahead is
    // skipped.
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    TypeAhead(GetTypedText());
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmCheckList::TypeAhead(const CString& typed)
{
    // Nothing is searched when Type reports that nothing was gathered.
    if (!m_TypeAhead.Type(*this, typed, false))
        return;
    // The search matches on m_ItemName. When nothing matches, the current selection stays.
    int index = m_TypeAhead.FindRow(m_Items, &CCheckListItem::m_ItemName);
    if (index >= 0)
        SelectItem(index);
}

void frmCheckList::OnTimer(UINT_PTR id)
{
    // Lets the type-ahead check whether this timer ends the typed run before the base handles it.
    m_TypeAhead.Expire(*this, id);
    frmBase::OnTimer(id);
}

// --- selection

void frmCheckList::DeselectAll()
{
    m_Rows.ClearSelection();
}

void frmCheckList::SelectItem(int index)
{
    // An index out of range is ignored, so callers may pass SelectedIndex() even when it is -1.
    if (index < 0 || index >= ItemCount())
        return;
    DeselectAll();
    m_Rows.SetSelected(m_Items[static_cast<size_t>(index)].m_ID, true);
    // The selected row is scrolled into view before the rows are laid out, so the next paint shows
    // it.
    ScrollIntoView(index);
    LayoutRows();
    SetEditButtons(true);
    Invalidate(FALSE);
}

void frmCheckList::SelectNext()
{
    int selected = SelectedIndex();
    // With no selection or on the last row, nothing moves; the list does not wrap.
    if (selected >= 0 && selected + 1 < ItemCount())
        SelectItem(selected + 1);
}

void frmCheckList::SelectPrevious()
{
    int selected = SelectedIndex();
    // With no selection or on the first row, nothing moves.
    if (selected > 0)
        SelectItem(selected - 1);
}

// No key collapses a row.
void frmCheckList::ExpandItem(int index)
{
    if (index < 0 || index >= ItemCount())
        return;
    m_Rows.SetExpanded(m_Items[static_cast<size_t>(index)].m_ID, true);
    SelectItem(index);
}

int frmCheckList::SelectedIndex() const
{
    // Gives the first selected task in list order. It gives -1 when nothing is selected or when
    // the selected id is not loaded.
    for (int i = 0; i < ItemCount(); ++i)
        if (m_Rows.IsSelected(m_Items[static_cast<size_t>(i)].m_ID))
            return i;
    return -1;
}

int frmCheckList::IndexOfID(int id) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (m_Items[static_cast<size_t>(i)].m_ID == id)
            return i;
    return -1;
}

void frmCheckList::ToggleExpanded(int index)
{
    if (index < 0)
        return;
    CCheckListItem& item = m_Items[static_cast<size_t>(index)];
    // Expanding also selects the row and scrolls it into view. Collapsing leaves the selection as
    // it is.
    if (!m_Rows.IsExpanded(item.m_ID)) {
        m_Rows.SetExpanded(item.m_ID, true);
        DeselectAll();
        m_Rows.SetSelected(item.m_ID, true);
        ScrollIntoView(index);
        SetEditButtons(true);
    } else {
        m_Rows.SetExpanded(item.m_ID, false);
    }
    Invalidate(FALSE);
}

// The task changes on the screen only once the plan holds the change.
void frmCheckList::ToggleCompleted(int index)
{
    if (index < 0)
        return;
    CCheckListItem& item = m_Items[static_cast<size_t>(index)];
    // Status is the opposite of the task's current state: 1 ticks it off and 0 reopens it.
    const int status = item.m_Completed ? 0 : 1;
    if (!CCheckListTasks::SetCompleted(item.m_ID, status != 0)) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    // The task stays listed even when the current filter would now hide it, until the next load.
    item.m_Completed = status != 0;
    if (item.m_Completed)
        item.m_DaysLeftTip.m_Shown = false;
    Invalidate(FALSE);
}

// --- commands

void frmCheckList::AddItem()
{
    frmAddCheckListItem popup(this);
    // Cancelling the popup leaves the list untouched.
    if (popup.DoModal() != IDOK)
        return;
    // Refresh reloads the list so the new task can be found by the id the popup reports.
    Refresh();
    int index = IndexOfID(popup.m_NewItemID);
    if (index < 0)
        return; // the filter hides the new task
    DeselectAll();
    m_Rows.SetSelected(m_Items[static_cast<size_t>(index)].m_ID, true);
    SetEditButtons(true);
    // The actual scroll to the new task is left to a later step that reads this flag.
    m_ScrollToSelection = true;
}

void frmCheckList::EditSelected()
{
    int selected = SelectedIndex();
    if (selected < 0)
        return;
    const CCheckListItem& item = m_Items[static_cast<size_t>(selected)];
    // The popup gets a copy of every editable field and the task's id, and saves the changes
    // itself.
    frmEditCheckListItem popup(this);
    popup.m_DueYear = item.m_DueYear;
    popup.m_DueMonth = item.m_DueMonth;
    popup.m_DueDay = item.m_DueDay;
    popup.m_Description = item.m_Description;
    popup.m_ItemName = item.m_ItemName;
    popup.m_ItemID = item.m_ID;
    popup.m_Reminder2 = item.m_Reminder2;
    popup.m_Reminder3 = item.m_Reminder3;
    if (popup.DoModal() != IDOK)
        return;
    // The scroll position survives the reload until the next paint lays
    // the rows out again.
    const int offset = m_ScrollOffset;
    // The reload replaces the items, so the old last row's bottom is copied onto the new last row.
    const int bottom = m_Items.empty() ? 0 : m_Items.back().m_BottomY;
    LoadItems();
    m_ScrollOffset = offset;
    if (!m_Items.empty())
        m_Items.back().m_BottomY = bottom;
    m_PostLoadPending = true;
    LayoutRows();
}

void frmCheckList::DeleteSelected()
{
    int selected = SelectedIndex();
    if (selected < 0)
        return;
    CCheckListItem& item = m_Items[static_cast<size_t>(selected)];
    frmConfirm confirm(this);
    confirm.m_Message = "Do you wish to remove the check list item " + item.m_ItemName +
                        " from your Task list. Please note that all Tasks that are part of this CheckList will also "
                        "be removed.";
    if (confirm.DoModal() == IDOK) {
        // The task is removed from the screen only after the plan has removed it. The list is not
        // reloaded; the item is just erased.
        if (CCheckListTasks::Remove(item.m_ID)) {
            m_Items.erase(m_Items.begin() + selected);
            LayoutRows();
            SetEditButtons(false);
        } else {
            ShowNotice(this, NOT_SAVED);
        }
    }
    // Repaints in every case, including when the confirmation is cancelled.
    Invalidate(FALSE);
}

void frmCheckList::OpenHelp()
{
    // Only the most recently opened help window is remembered; opening help again replaces the
    // pointer.
    m_HelpWindow = frmHyperHelp::OpenWith(CHECK_LIST_HELP);
}

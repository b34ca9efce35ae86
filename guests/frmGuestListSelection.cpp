// The guest list's selection model (at most one selected row, and the tool
// buttons that follow it), scrolling a block into view, and the keys, the
// wheel, the pointer moves and the type-ahead timer.

#include "guests/frmGuestList.h"

#include "framework/CListKeys.h"
#include "textbox/MousePosition.h"
#include "platform/ui/WinUser.h"

namespace {

// The window rows a scrolled block must lie between; ScrollToFamily and ScrollToUngrouped both
// pass them to ScrollToShow.
constexpr int LIST_TOP = 84;
constexpr int LIST_BOTTOM = 533;

// Pixel height of a family or ungrouped block. A collapsed block is its 28-pixel header. An
// expanded one adds 19 per guest, so three guests give 28 + 57 = 85. An expanded empty block is
// 47, which is 28 + 19.
int BlockHeight(bool expanded, int count)
{
    if (!expanded)
        return 28;
    return count == 0 ? 47 : 28 + 19 * count;
}

// GetKeyState sets the high bit while the key is held at the time of the message being handled.
bool KeyIsDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

} // namespace

// Every Select method calls this first, which is what keeps at most one row selected.
void frmGuestList::ClearSelection()
{
    m_FamilyRows.ClearSelection();
    m_GuestRows.ClearSelection();
    m_UngroupedSelected = false;
}

// Records in m_FoundFamilyIndex the first family whose header or any of whose guests is selected.
// When none is, the field keeps its previous value.
void frmGuestList::FindSelection()
{
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        bool selected = m_FamilyRows.IsSelected(family.m_ID);
        for (int j = 0; j < family.m_GuestCount && !selected; ++j)
            selected = m_GuestRows.IsSelected(family.m_Guests[j].m_ID);
        if (selected) {
            m_FoundFamilyIndex = i;
            return;
        }
    }
}

// Like FindSelection but also records which row: the header (ROW_FAMILY) or a guest with its index
// (ROW_FAMILY_GUEST). Ungrouped rows are not looked at, and when nothing is found the fields stay
// as they were.
void frmGuestList::FindSelectedRow()
{
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        if (m_FamilyRows.IsSelected(family.m_ID)) {
            m_RowFamilyIndex = i;
            m_RowKind = ROW_FAMILY;
            return;
        }
        for (int j = 0; j < family.m_GuestCount; ++j)
            if (m_GuestRows.IsSelected(family.m_Guests[j].m_ID)) {
                m_RowFamilyIndex = i;
                m_RowGuestIndex = j;
                m_RowKind = ROW_FAMILY_GUEST;
                return;
            }
    }
}

// The selection is set before ScrollToFamily measures the block and before LayoutRows places the
// rows. The fifth button flag, which guest rows take from the guest's e-mail, is false for a
// header.
void frmGuestList::SelectFamily(int family)
{
    ClearSelection();
    m_FamilyRows.SetSelected(m_Families[family].m_ID, true);
    ScrollToFamily(family);
    LayoutRows();
    SetSelectionButtons(true, true, true, true, false);
    Invalidate(FALSE);
}

void frmGuestList::SelectFamilyGuest(int family, int guest)
{
    ClearSelection();
    CFamilyRecord& record = m_Families[family];
    // The family is expanded so that the selected guest row is drawn, and the scroll then measures
    // the expanded height.
    m_FamilyRows.SetExpanded(record.m_ID, true);
    m_GuestRows.SetSelected(record.m_Guests[guest].m_ID, true);
    m_GuestFamilyIndex = family;
    ScrollToFamily(family);
    LayoutRows();
    SetSelectionButtons(true, true, true, true, !record.m_Guests[guest].m_Email.IsEmpty());
    Invalidate(FALSE);
}

void frmGuestList::SelectUngroupedFamily()
{
    ClearSelection();
    m_UngroupedSelected = true;
    ScrollToUngrouped();
    LayoutRows();
    // The ungrouped header turns on only the second button flag.
    SetSelectionButtons(false, true, false, false, false);
    Invalidate(FALSE);
}

void frmGuestList::SelectUngroupedGuest(int guest)
{
    ClearSelection();
    m_UngroupedExpanded = true;
    m_GuestRows.SetSelected(m_UngroupedGuests[guest].m_ID, true);
    ScrollToUngrouped();
    LayoutRows();
    SetSelectionButtons(false, true, true, true, !m_UngroupedGuests[guest].m_Email.IsEmpty());
    Invalidate(FALSE);
}

// The expanded state changes before SelectFamily, so its scroll uses the new block height.
void frmGuestList::ExpandAndSelectFamily(int family)
{
    m_FamilyRows.SetExpanded(m_Families[family].m_ID, true);
    SelectFamily(family);
}

void frmGuestList::CollapseAndSelectFamily(int family)
{
    m_FamilyRows.SetExpanded(m_Families[family].m_ID, false);
    SelectFamily(family);
}

void frmGuestList::ExpandAndSelectUngrouped()
{
    m_UngroupedExpanded = true;
    SelectUngroupedFamily();
}

void frmGuestList::CollapseAndSelectUngrouped()
{
    m_UngroupedExpanded = false;
    SelectUngroupedFamily();
}

// Moves the selection one row down in screen order: a header, then its guests when expanded, then
// the next header, and after the last family the ungrouped header and its guests. The last
// ungrouped guest, a collapsed or empty ungrouped section, and no selection all leave things
// unchanged.
void frmGuestList::SelectNext()
{
    // After a family's last visible row comes the next family's header or, after the last family,
    // the ungrouped header.
    auto nextHeader = [this](int family) {
        if (family + 1 < m_FamilyCount)
            SelectFamily(family + 1);
        else
            SelectUngroupedFamily();
    };
    for (int f = 0; f < m_FamilyCount; ++f) {
        const CFamilyRecord& family = m_Families[f];
        if (m_FamilyRows.IsSelected(family.m_ID)) {
            if (m_FamilyRows.IsExpanded(family.m_ID) && family.m_GuestCount > 0)
                SelectFamilyGuest(f, 0);
            else
                nextHeader(f);
            return;
        }
        for (int g = 0; g < family.m_GuestCount; ++g)
            if (m_GuestRows.IsSelected(family.m_Guests[g].m_ID)) {
                if (g + 1 < family.m_GuestCount)
                    SelectFamilyGuest(f, g + 1);
                else
                    nextHeader(f);
                return;
            }
    }
    if (m_UngroupedSelected) {
        if (m_UngroupedExpanded && m_UngroupedCount > 0)
            SelectUngroupedGuest(0);
        return;
    }
    // k + 1 < count leaves out the last guest, so the selection stays on it.
    for (int k = 0; k + 1 < m_UngroupedCount; ++k)
        if (m_GuestRows.IsSelected(m_UngroupedGuests[k].m_ID)) {
            SelectUngroupedGuest(k + 1);
            return;
        }
}

// The reverse walk. A header goes to the previous family's last visible row, a first guest to its
// header, and the ungrouped header to the last family's last visible row. The first header, the
// ungrouped header with no families, and no selection change nothing.
void frmGuestList::SelectPrevious()
{
    // A family's last visible row is its last guest when it is expanded with guests, and otherwise
    // its header.
    auto lastRowOf = [this](int f) {
        const CFamilyRecord& family = m_Families[f];
        if (m_FamilyRows.IsExpanded(family.m_ID) && family.m_GuestCount > 0)
            SelectFamilyGuest(f, family.m_GuestCount - 1);
        else
            SelectFamily(f);
    };
    for (int f = 0; f < m_FamilyCount; ++f) {
        const CFamilyRecord& family = m_Families[f];
        if (m_FamilyRows.IsSelected(family.m_ID)) {
            if (f > 0)
                lastRowOf(f - 1);
            return;
        }
        for (int g = 0; g < family.m_GuestCount; ++g)
            if (m_GuestRows.IsSelected(family.m_Guests[g].m_ID)) {
                if (g > 0)
                    SelectFamilyGuest(f, g - 1);
                else
                    SelectFamily(f);
                return;
            }
    }
    if (m_UngroupedSelected) {
        if (m_FamilyCount > 0)
            lastRowOf(m_FamilyCount - 1);
        return;
    }
    for (int k = 0; k < m_UngroupedCount; ++k)
        if (m_GuestRows.IsSelected(m_UngroupedGuests[k].m_ID)) {
            if (k > 0)
                SelectUngroupedGuest(k - 1);
            else
                SelectUngroupedFamily();
            return;
        }
}

// An out-of-range index is ignored. A collapsed family whose top is 520 spans 520 to 548, which
// reaches past LIST_BOTTOM 533.
void frmGuestList::ScrollToFamily(int family)
{
    if (family < 0 || family >= m_FamilyCount)
        return;
    const CFamilyRecord& record = m_Families[family];
    int top = FamilyTop(family);
    int bottom = top + BlockHeight(m_FamilyRows.IsExpanded(record.m_ID), record.m_GuestCount);
    ScrollToShow(top, bottom, LIST_TOP, LIST_BOTTOM);
    ShowScrollRange();
    Invalidate(FALSE);
}

void frmGuestList::ScrollToUngrouped()
{
    // The window top of the section, from the last paint.
    int top = m_UngroupedTop - m_ScrollOffset;
    // The same height rule as a family block, using the ungrouped expanded flag and count.
    int bottom = top + BlockHeight(m_UngroupedExpanded, m_UngroupedCount);
    ScrollToShow(top, bottom, LIST_TOP, LIST_BOTTOM);
    ShowScrollRange();
    Invalidate(FALSE);
}

// Selects the first family, in list order, whose name IsReachedBy accepts; guests are not
// searched.
void frmGuestList::RunTypeAhead()
{
    for (int i = 0; i < m_FamilyCount; ++i)
        if (m_TypeAhead.IsReachedBy(m_Families[i].m_FamilyName)) {
            SelectFamily(i);
            return;
        }
}

bool frmGuestList::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // The Shift state is read first because the Tab branch below uses it.
    m_ShiftDown = KeyIsDown(VK_SHIFT);

    // On a collapsed header, Enter or Space expands it; on an expanded header or any guest it
    // edits; on the ungrouped header it expands. With no selection the key falls through to the
    // shared list keys.
    if (key == VK_RETURN || key == VK_SPACE) {
        for (int f = 0; f < m_FamilyCount; ++f) {
            const CFamilyRecord& family = m_Families[f];
            if (m_FamilyRows.IsSelected(family.m_ID)) {
                if (m_FamilyRows.IsExpanded(family.m_ID))
                    EditSelected();
                else
                    ExpandAndSelectFamily(f);
                return true;
            }
            for (int g = 0; g < family.m_GuestCount; ++g)
                if (m_GuestRows.IsSelected(family.m_Guests[g].m_ID)) {
                    EditSelected();
                    return true;
                }
        }
        if (m_UngroupedSelected) {
            ExpandAndSelectUngrouped();
            return true;
        }
        for (int k = 0; k < m_UngroupedCount; ++k)
            if (m_GuestRows.IsSelected(m_UngroupedGuests[k].m_ID)) {
                EditSelected();
                return true;
            }
    } else if (key == VK_RIGHT || key == VK_BACK) {
        // Right expands and Backspace collapses the selected family or ungrouped header. On a
        // guest row these keys fall through.
        bool expand = key == VK_RIGHT;
        for (int f = 0; f < m_FamilyCount; ++f)
            if (m_FamilyRows.IsSelected(m_Families[f].m_ID)) {
                if (expand)
                    ExpandAndSelectFamily(f);
                else
                    CollapseAndSelectFamily(f);
                return true;
            }
        if (m_UngroupedSelected) {
            if (expand)
                ExpandAndSelectUngrouped();
            else
                CollapseAndSelectUngrouped();
            return true;
        }
    } else if (key == VK_TAB) {
        // Tab walks the list like Down, Shift+Tab like Up.
        if (m_ShiftDown)
            SelectPrevious();
        else
            SelectNext();
        return true;
    }

    // Keys not handled above go to CListKeys::Run with these four actions, and a true result
    // consumes the key.
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNext(); };
    actions.m_Previous = [this] { SelectPrevious(); };
    actions.m_Delete = [this] { DeleteSelected(); };
    actions.m_Edit = [this] { EditSelected(); };
    if (CListKeys::Run(key, KeyIsDown(VK_CONTROL), m_ToolButtons, actions))
        return true;
    // Type-ahead runs only when CListKeys did not take the key, and the key still goes on to
    // frmBase afterwards.
    if (m_TypeAhead.Type(*this, GetTypedText(), false, true)) {
        RunTypeAhead();
    }
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmGuestList::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    m_ShiftDown = KeyIsDown(VK_SHIFT);
    frmBase::OnKeyUp(key, repeat, flags);
}

void frmGuestList::OnTimer(UINT_PTR id)
{
    // Every timer id passes through m_TypeAhead.Expire before frmBase sees it.
    m_TypeAhead.Expire(*this, id);
    frmBase::OnTimer(id);
}

void frmGuestList::OnMouseMove(UINT flags, CPoint point)
{
    // The hit test reads the position of the move being handled.
    g_MouseX = point.x;
    g_MouseY = point.y;
    // The hit test runs before frmBase handles the move, and the hover flags are set from its
    // result last.
    HitTest();
    frmBase::OnMouseMove(flags, point);
    if (FollowChangedThumb())
        Invalidate(FALSE);
    SetHoverFlags();
}

// Hover follows m_Hit: a family header, a guest row of either kind, or the ungrouped header. Any
// other hit clears all three, and one repaint is asked for only when something changed.
void frmGuestList::SetHoverFlags()
{
    const int code = m_Hit.m_HitCode;
    const bool overGuest = code == HIT_GUEST || code == HIT_LONEGUEST;
    bool changed = m_FamilyRows.SetHovered(code == HIT_FAMILY ? m_Hit.m_HitRowID : CRowStates::kNoRow);
    changed |= m_GuestRows.SetHovered(overGuest ? m_Hit.m_HitSubRowID : CRowStates::kNoRow);
    // The compare runs before the flag is overwritten, so changed sees the old value.
    changed |= m_UngroupedHover != (code == HIT_UNGROUPED);
    m_UngroupedHover = code == HIT_UNGROUPED;
    if (changed)
        Invalidate(FALSE);
}

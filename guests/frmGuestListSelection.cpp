// The guest list's selection model (at most one selected row, and the tool
// buttons that follow it), scrolling a block into view, and the keys, the
// wheel, the pointer moves and the type-ahead timer.

#include "guests/frmGuestList.h"

#include "framework/CListKeys.h"
#include "textbox/MousePosition.h"
#include "platform/ui/WinUser.h"

namespace {

constexpr int LIST_TOP = 84;
constexpr int LIST_BOTTOM = 533;

int BlockHeight(bool expanded, int count)
{
    if (!expanded)
        return 28;
    return count == 0 ? 47 : 28 + 19 * count;
}

bool KeyIsDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

} // namespace

void frmGuestList::ClearSelection()
{
    for (int i = 0; i < m_FamilyCount; ++i) {
        CFamilyRecord& family = m_Families[i];
        family.m_Selected = false;
        for (int j = 0; j < family.m_GuestCount; ++j)
            family.m_Guests[j].m_Selected = false;
    }
    for (int k = 0; k < m_UngroupedCount; ++k)
        m_UngroupedGuests[k].m_Selected = false;
    m_UngroupedSelected = false;
}

void frmGuestList::FindSelection()
{
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        bool selected = family.m_Selected;
        for (int j = 0; j < family.m_GuestCount && !selected; ++j)
            selected = family.m_Guests[j].m_Selected;
        if (selected) {
            m_FoundFamilyIndex = i;
            return;
        }
    }
}

void frmGuestList::FindSelectedRow()
{
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        if (family.m_Selected) {
            m_RowFamilyIndex = i;
            m_RowKind = ROW_FAMILY;
            return;
        }
        for (int j = 0; j < family.m_GuestCount; ++j)
            if (family.m_Guests[j].m_Selected) {
                m_RowFamilyIndex = i;
                m_RowGuestIndex = j;
                m_RowKind = ROW_FAMILY_GUEST;
                return;
            }
    }
}

void frmGuestList::SelectFamily(int family)
{
    ClearSelection();
    m_Families[family].m_Selected = true;
    ScrollToFamily(family);
    LayoutRows();
    SetSelectionButtons(true, true, true, true, false);
    Invalidate(FALSE);
}

void frmGuestList::SelectFamilyGuest(int family, int guest)
{
    ClearSelection();
    CFamilyRecord& record = m_Families[family];
    record.m_Expanded = true;
    record.m_Guests[guest].m_Selected = true;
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
    SetSelectionButtons(false, true, false, false, false);
    Invalidate(FALSE);
}

void frmGuestList::SelectUngroupedGuest(int guest)
{
    ClearSelection();
    m_UngroupedExpanded = true;
    m_UngroupedGuests[guest].m_Selected = true;
    ScrollToUngrouped();
    LayoutRows();
    SetSelectionButtons(false, true, true, true, !m_UngroupedGuests[guest].m_Email.IsEmpty());
    Invalidate(FALSE);
}

void frmGuestList::ExpandAndSelectFamily(int family)
{
    m_Families[family].m_Expanded = true;
    SelectFamily(family);
}

void frmGuestList::CollapseAndSelectFamily(int family)
{
    m_Families[family].m_Expanded = false;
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

void frmGuestList::SelectNext()
{
    auto nextHeader = [this](int family) {
        if (family + 1 < m_FamilyCount)
            SelectFamily(family + 1);
        else
            SelectUngroupedFamily();
    };
    for (int f = 0; f < m_FamilyCount; ++f) {
        const CFamilyRecord& family = m_Families[f];
        if (family.m_Selected) {
            if (family.m_Expanded && family.m_GuestCount > 0)
                SelectFamilyGuest(f, 0);
            else
                nextHeader(f);
            return;
        }
        for (int g = 0; g < family.m_GuestCount; ++g)
            if (family.m_Guests[g].m_Selected) {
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
    for (int k = 0; k + 1 < m_UngroupedCount; ++k)
        if (m_UngroupedGuests[k].m_Selected) {
            SelectUngroupedGuest(k + 1);
            return;
        }
}

void frmGuestList::SelectPrevious()
{
    auto lastRowOf = [this](int f) {
        const CFamilyRecord& family = m_Families[f];
        if (family.m_Expanded && family.m_GuestCount > 0)
            SelectFamilyGuest(f, family.m_GuestCount - 1);
        else
            SelectFamily(f);
    };
    for (int f = 0; f < m_FamilyCount; ++f) {
        const CFamilyRecord& family = m_Families[f];
        if (family.m_Selected) {
            if (f > 0)
                lastRowOf(f - 1);
            return;
        }
        for (int g = 0; g < family.m_GuestCount; ++g)
            if (family.m_Guests[g].m_Selected) {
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
        if (m_UngroupedGuests[k].m_Selected) {
            if (k > 0)
                SelectUngroupedGuest(k - 1);
            else
                SelectUngroupedFamily();
            return;
        }
}

void frmGuestList::ScrollToFamily(int family)
{
    if (family < 0 || family >= m_FamilyCount)
        return;
    const CFamilyRecord& record = m_Families[family];
    int top = record.m_PositionY;
    int bottom = top + BlockHeight(record.m_Expanded, record.m_GuestCount);
    ScrollToShow(top, bottom, LIST_TOP, LIST_BOTTOM);
    ShowScrollRange();
    Invalidate(FALSE);
}

void frmGuestList::ScrollToUngrouped()
{
    // The window top of the section, from the last paint.
    int top = m_UngroupedTop - m_ScrollOffset;
    int bottom = top + BlockHeight(m_UngroupedExpanded, m_UngroupedCount);
    ScrollToShow(top, bottom, LIST_TOP, LIST_BOTTOM);
    ShowScrollRange();
    Invalidate(FALSE);
}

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
    m_ShiftDown = KeyIsDown(VK_SHIFT);

    if (key == VK_RETURN || key == VK_SPACE) {
        for (int f = 0; f < m_FamilyCount; ++f) {
            const CFamilyRecord& family = m_Families[f];
            if (family.m_Selected) {
                if (family.m_Expanded)
                    EditSelected();
                else
                    ExpandAndSelectFamily(f);
                return true;
            }
            for (int g = 0; g < family.m_GuestCount; ++g)
                if (family.m_Guests[g].m_Selected) {
                    EditSelected();
                    return true;
                }
        }
        if (m_UngroupedSelected) {
            ExpandAndSelectUngrouped();
            return true;
        }
        for (int k = 0; k < m_UngroupedCount; ++k)
            if (m_UngroupedGuests[k].m_Selected) {
                EditSelected();
                return true;
            }
    } else if (key == VK_RIGHT || key == VK_BACK) {
        bool expand = key == VK_RIGHT;
        for (int f = 0; f < m_FamilyCount; ++f)
            if (m_Families[f].m_Selected) {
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

    CListKeyActions actions;
    actions.m_Next = [this] { SelectNext(); };
    actions.m_Previous = [this] { SelectPrevious(); };
    actions.m_Delete = [this] { DeleteSelected(); };
    actions.m_Edit = [this] { EditSelected(); };
    if (CListKeys::Run(key, KeyIsDown(VK_CONTROL), m_ToolButtons, actions))
        return true;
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
    m_TypeAhead.Expire(*this, id);
    frmBase::OnTimer(id);
}

void frmGuestList::OnMouseMove(UINT flags, CPoint point)
{
    // The hit test reads the position of the move being handled.
    g_MouseX = point.x;
    g_MouseY = point.y;
    HitTest();
    frmBase::OnMouseMove(flags, point);
    if (FollowChangedThumb())
        Invalidate(FALSE);
    SetHoverFlags();
}

void frmGuestList::SetHoverFlags()
{
    bool changed = false;
    auto set = [&changed](bool& flag, bool value) {
        changed = changed || flag != value;
        flag = value;
    };
    int code = m_Hit.m_HitCode;
    for (int i = 0; i < m_FamilyCount; ++i) {
        CFamilyRecord& family = m_Families[i];
        bool thisFamily = family.m_ID == m_Hit.m_HitRowID;
        set(family.m_Hovered, code == HIT_FAMILY && thisFamily);
        for (int j = 0; j < family.m_GuestCount; ++j)
            set(family.m_Guests[j].m_Hover,
                code == HIT_GUEST && thisFamily && family.m_Guests[j].m_ID == m_Hit.m_HitSubRowID);
    }
    for (int k = 0; k < m_UngroupedCount; ++k)
        set(m_UngroupedGuests[k].m_Hover, code == HIT_LONEGUEST && m_UngroupedGuests[k].m_ID == m_Hit.m_HitSubRowID);
    set(m_UngroupedHover, code == HIT_UNGROUPED);
    if (changed)
        Invalidate(FALSE);
}

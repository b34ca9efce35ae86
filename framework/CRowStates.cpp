/*
 * Keeps per-row view state in sets and maps keyed by record id, so a row's state is independent of
 * its position in the list. Each kind of state absent from its container means the default:
 * unselected, collapsed, shown, Normal box, zero span, with kNoRow standing for no hovered row.
 * KeepOnly prunes every container to the ids that survive a reload.
 */
#include "framework/CRowStates.h"

#include <algorithm>

namespace {

void SetMember(std::set<int>& ids, int id, bool member)
{
    if (member)
        ids.insert(id);
    else
        ids.erase(id);
}

} // namespace

void CRowStates::SetSelected(int id, bool selected)
{
    SetMember(m_Selected, id, selected);
}

bool CRowStates::ToggleSelected(int id)
{
    SetSelected(id, !IsSelected(id));
    // Returns the state read back after the change.
    return IsSelected(id);
}

bool CRowStates::SetHovered(int id)
{
    // A repeat of the same id reports no change, which lets callers skip a repaint.
    if (m_Hovered == id)
        return false;
    m_Hovered = id;
    return true;
}

void CRowStates::SetExpanded(int id, bool expanded)
{
    SetMember(m_Expanded, id, expanded);
}

bool CRowStates::ToggleExpanded(int id)
{
    SetExpanded(id, !IsExpanded(id));
    return IsExpanded(id);
}

CRowStates::EBoxLook CRowStates::BoxLook(int id) const
{
    auto found = m_BoxLooks.find(id);
    return found == m_BoxLooks.end() ? EBoxLook::Normal : found->second;
}

void CRowStates::SetBoxLook(int id, EBoxLook look)
{
    // Normal is never stored, so the map holds only rows with a non-default look. BoxLook treats a
    // missing entry as Normal.
    if (look == EBoxLook::Normal)
        m_BoxLooks.erase(id);
    else
        m_BoxLooks[id] = look;
}

void CRowStates::SetShown(int id, bool shown)
{
    SetMember(m_Hidden, id, !shown);
}

CRowStates::CSpan CRowStates::Span(int id) const
{
    auto found = m_Spans.find(id);
    return found == m_Spans.end() ? CSpan() : found->second;
}

void CRowStates::SetSpan(int id, int top, int bottom)
{
    m_Spans[id] = CSpan{top, bottom};
}

void CRowStates::LetGo(int id)
{
    m_Selected.erase(id);
    if (m_Hovered == id)
        m_Hovered = kNoRow;
}

void CRowStates::KeepOnly(const std::vector<int>& ids)
{
    // A sorted copy lets each stored id be checked by binary search. Duplicate ids in the argument
    // do no harm.
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    auto gone = [&sorted](int id) { return !std::binary_search(sorted.begin(), sorted.end(), id); };
    std::erase_if(m_Selected, gone);
    std::erase_if(m_Expanded, gone);
    std::erase_if(m_Hidden, gone);
    std::erase_if(m_BoxLooks, [&gone](const auto& entry) { return gone(entry.first); });
    std::erase_if(m_Spans, [&gone](const auto& entry) { return gone(entry.first); });
    if (m_Hovered != kNoRow && gone(m_Hovered))
        m_Hovered = kNoRow;
}

// Reassigning a default object also puts m_Hovered back to kNoRow.
void CRowStates::Clear()
{
    *this = CRowStates();
}

/*
 * Moves shown guests between two in-memory lists, keeps a list sorted by last name and then first
 * name, and finds which shown row covers a vertical content position. Move re-sorts its
 * destination through Sort, which orders by the text SortKey builds.
 */
#include "plan/guests/CGuestLists.h"

#include <string>
#include <utility>

int CGuestLists::Move(CArray<CGuestRecord>& from, CArray<CGuestRecord>& to, bool selectedOnly)
{
    int moved = 0;
    // i is not advanced after a removal, because the next entry has slid into place i.
    for (int i = 0; i < from.GetSize();) {
        const CGuestRecord& entry = from[i];
        // Hidden entries never move; with selectedOnly false, every shown entry moves.
        if (!entry.m_Shown || (selectedOnly && !entry.m_Selected)) {
            ++i;
            continue;
        }
        CGuestRecord copy = entry;
        // The flags are cleared so the entry arrives unselected and not highlighted.
        copy.m_Selected = false;
        copy.m_Hover = false;
        to.Add(copy);
        from.RemoveAt(i); // the walk goes on with the entry that took its place
        ++moved;
    }
    // The whole destination is re-sorted, even when nothing moved.
    Sort(to);
    return moved;
}

CString CGuestLists::SortKey(const CGuestRecord& guest)
{
    // For example, "Smith Jane" sorts before "Smith John". Keys are compared as UTF-8 bytes, so
    // upper case sorts before lower case.
    return guest.m_LastName + " " + guest.m_FirstName;
}

void CGuestLists::Sort(CArray<CGuestRecord>& list)
{
    int count = list.GetSize();
    // An exchange sort: after each pass of i, list[i] holds the smallest key of the rest.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (SortKey(list[i]).ToUtf8() > SortKey(list[j]).ToUtf8())
                std::swap(list[i], list[j]);
}

int CGuestLists::RowAt(const CArray<CGuestRecord>& list, int contentY)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        const CGuestRecord& entry = list[i];
        // Both bounds are inclusive, and the first shown entry covering the position wins.
        if (entry.m_Shown && entry.m_ListTop <= contentY && contentY <= entry.m_ListBottom)
            return i;
    }
    // -1 when no shown row covers the position.
    return -1;
}

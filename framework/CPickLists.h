#pragma once
// The two-list mechanics of the popups that pick records from one list
// into the other (the guests of a dietary category, the guests of a
// catering item): moving the shown entries, or only the selected ones, to
// the end of the other list in their order, the exchange sort by each
// entry's SortKey(), the rows laid one under another and which row a point
// of a list lies on.
//
// An entry is a plain record with an id (m_ID) and a SortKey(). What the
// popup shows of it (selected, hovered, filtered out, its row's place)
// lies in the popup's row states, one set for both lists, since an id
// stands in one list at a time.

#include "framework/CRowStates.h"

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <utility>

template <class Entry>
class CPickLists {
public:
    // Moves the shown entries (only the selected ones, or all) from one
    // list to the end of the other, in their order; they leave their
    // selection and hover behind. Then sorts the target. How many moved.
    static int Move(CArray<Entry>& from, CArray<Entry>& to, CRowStates& rows, bool selectedOnly)
    {
        int moved = 0;
        for (int i = 0; i < from.GetSize();) {
            const int id = from[i].m_ID;
            if (!rows.IsShown(id) || (selectedOnly && !rows.IsSelected(id))) {
                ++i;
                continue;
            }
            rows.LetGo(id);
            to.Add(from[i]);
            from.RemoveAt(i); // the walk goes on with the entry that took its place
            ++moved;
        }
        Sort(to);
        return moved;
    }

    // An exchange sort in place: for each position, every later entry whose
    // key is smaller (byte by byte, so capitals before small letters and
    // accented letters after z) is swapped in; equal keys never swap.
    static void Sort(CArray<Entry>& list)
    {
        const int count = list.GetSize();
        for (int i = 0; i + 1 < count; ++i)
            for (int j = i + 1; j < count; ++j)
                if (list[i].SortKey().ToUtf8() > list[j].SortKey().ToUtf8())
                    std::swap(list[i], list[j]);
    }

    // Places the shown rows one under another from 0, `pitch` apart and
    // `pitch` - 1 high (content positions); gives the height they take.
    static int LayOut(const CArray<Entry>& list, CRowStates& rows, int pitch)
    {
        int top = 0;
        for (int i = 0; i < list.GetSize(); ++i)
            if (rows.IsShown(list[i].m_ID)) {
                rows.SetSpan(list[i].m_ID, top, top + pitch - 1);
                top += pitch;
            }
        return top;
    }

    // The shown entry whose row, as last laid out, holds the content
    // position (both edges included); -1 for none.
    static int RowAt(const CArray<Entry>& list, const CRowStates& rows, int contentY)
    {
        for (int i = 0; i < list.GetSize(); ++i) {
            const int id = list[i].m_ID;
            const CRowStates::CSpan span = rows.Span(id);
            if (rows.IsShown(id) && span.m_Top <= contentY && contentY <= span.m_Bottom)
                return i;
        }
        return -1;
    }

    static int ShownCount(const CArray<Entry>& list, const CRowStates& rows)
    {
        int shown = 0;
        for (int i = 0; i < list.GetSize(); ++i)
            shown += rows.IsShown(list[i].m_ID) ? 1 : 0;
        return shown;
    }
};

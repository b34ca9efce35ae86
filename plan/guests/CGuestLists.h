#pragma once
// The two-list mechanics of the popups that pick guests (guests to include
// in a diet, guests to choose for a catering item): moving entries from one
// list to the other in their order, the exchange sort by "LastName
// FirstName", and which row a point of a list lies on.

#include "plan/guests/CGuestRecord.h"

#include "platform/text/CArray.h"

class CGuestLists {
public:
    // Moves the shown entries (only the selected ones, or all) from one
    // list to the end of the other, in their order; the copies lose their
    // selection and hover. Then sorts the target. How many moved.
    static int Move(CArray<CGuestRecord>& from, CArray<CGuestRecord>& to, bool selectedOnly);

    // "LastName FirstName": the key the lists sort by.
    static CString SortKey(const CGuestRecord& guest);
    // An exchange sort in place: for each position, every later entry whose
    // key is smaller (byte by byte, so capitals before small letters and
    // accented letters after z) is swapped in; equal keys never swap.
    static void Sort(CArray<CGuestRecord>& list);

    // The shown entry whose row (m_ListTop to m_ListBottom, content
    // positions) holds the content position; -1 for none.
    static int RowAt(const CArray<CGuestRecord>& list, int contentY);
};

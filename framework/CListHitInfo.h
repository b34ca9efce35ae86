#pragma once
// What a list screen's hit test found under the pointer: a code for the
// kind of box, the id of the row it belongs to (a family, a category, a
// check-list item) and, for a guest's row, the guest's id. A hit test that
// finds nothing sets the code 0 and leaves the ids as they were.

struct CListHitInfo {
    int m_HitCode = 0;
    int m_HitRowID = 0;
    int m_HitGuestID = 0;
};

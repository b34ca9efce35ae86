#pragma once
// Where a seated guest's name tag goes on the floor plan: a box beside the
// seat, away from the table, a pointer from the box to the seat, and the
// name inside (running downwards on the top and bottom sides). A tag that
// would cross the floor's edge turns to the seat's other side, over the
// table, so the floor's clip never cuts it; when neither side fits it stays
// where it belongs.

#include "platform/types/WinTypes.h"

struct CNameTag {
    int m_Side = 0;        // the side of the seat the tag shows on (CSeatingTable::ESide)
    CRect m_Box;           // drawn with Rectangle: right and bottom edges left out
    CPoint m_Pointer;      // where the pointer goes
    CSize m_PointerSize;
    CPoint m_PointerSource; // in the pointer mask and colour bitmaps
    CRect m_Text;

    // seatSide: the table side the seat is on; (x, y): the top-left pixel of
    // the seat's diamond; (width, height): the name's size measured unrotated.
    static CNameTag Place(int seatSide, int x, int y, int width, int height, const CRect& floor);
    // The tag on this side, wherever it lies.
    static CNameTag OnSide(int side, int x, int y, int width, int height);
    // Every pixel of the box lies on the floor.
    bool FitsOn(const CRect& floor) const;
};

/*
 * Works out where a seated guest's name tag sits and which side of the seat it goes on. OnSide
 * builds the box, pointer and text rectangles for one side from the seat's top-left pixel and the
 * name's unrotated size. On the top and bottom sides the box is h wide and w tall, so the name
 * runs along the vertical. Place tries the seat's own side first, then the opposite one. If
 * neither box lies inside the floor, it keeps the seat's own side.
 */
#include "seating/CNameTag.h"

#include "seating/CSeatingTable.h"

CNameTag CNameTag::OnSide(int side, int x, int y, int w, int h)
{
    CNameTag tag;
    tag.m_Side = side;
    switch (side) {
    case CSeatingTable::Top:
        tag.m_Box = CRect(x - 2, y - w - 17, x + h + 2, y - 10);
        tag.m_Pointer = CPoint(x - 2, y - 11);
        tag.m_PointerSize = CSize(18, 9);
        tag.m_PointerSource = CPoint(9, 0);
        // The left edge here is greater than the right (x + h against x), so the text rectangle is
        // given flipped from side to side; the bottom case does the same.
        tag.m_Text = CRect(x + h, y - 13 - w, x, y - 13);
        break;
    case CSeatingTable::Bottom:
        tag.m_Box = CRect(x - 2, y + 24, x + h + 2, y + w + 32);
        tag.m_Pointer = CPoint(x - 2, y + 16);
        tag.m_PointerSize = CSize(18, 9);
        tag.m_PointerSource = CPoint(9, 9);
        tag.m_Text = CRect(x + h, y + 29, x, y + w + 29);
        break;
    case CSeatingTable::Left:
        tag.m_Box = CRect(x - w - 18, y - 2, x - 10, y + h + 3);
        tag.m_Pointer = CPoint(x - 11, y - 2);
        tag.m_PointerSize = CSize(9, 18);
        tag.m_PointerSource = CPoint(0, 0);
        tag.m_Text = CRect(x - w - 14, y, x - 14, y + h);
        break;
    // Any side other than Top, Bottom or Left is laid out as Right, and m_Side is then stored as
    // Right.
    default:
        tag.m_Side = CSeatingTable::Right;
        tag.m_Box = CRect(x + 24, y - 2, x + w + 30, y + h + 3);
        tag.m_Pointer = CPoint(x + 16, y - 2);
        tag.m_PointerSize = CSize(9, 18);
        tag.m_PointerSource = CPoint(27, 0);
        tag.m_Text = CRect(x + 27, y, x + w + 27, y + h);
        break;
    }
    return tag;
}

bool CNameTag::FitsOn(const CRect& floor) const
{
    // Edges are compared inclusively, so a box that touches the floor's edge still counts as
    // fitting.
    return m_Box.left >= floor.left && m_Box.top >= floor.top && m_Box.right <= floor.right
        && m_Box.bottom <= floor.bottom;
}

CNameTag CNameTag::Place(int seatSide, int x, int y, int width, int height, const CRect& floor)
{
    const CNameTag own = OnSide(seatSide, x, y, width, height);
    if (own.FitsOn(floor))
        return own;
    // Each side turns to its opposite. Example: a top seat whose box would rise above floor.top is
    // tried on the bottom, and if that also falls off the floor, the top tag is kept.
    int other = CSeatingTable::Right;
    switch (seatSide) {
    case CSeatingTable::Top: other = CSeatingTable::Bottom; break;
    case CSeatingTable::Bottom: other = CSeatingTable::Top; break;
    case CSeatingTable::Left: other = CSeatingTable::Right; break;
    default: other = CSeatingTable::Left; break;
    }
    const CNameTag turned = OnSide(other, x, y, width, height);
    return turned.FitsOn(floor) ? turned : own;
}

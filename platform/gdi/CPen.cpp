/*
 * Pens held as shared immutable data; each Create call replaces the record, and stock indexes map
 * onto CreatePen.
 */
#include "platform/gdi/CPen.h"

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    // Only the low 24 bits of the colour are kept.
    m_data = std::make_shared<const CPenData>(CPenData{style, width, colour & 0x00FFFFFF});
    return TRUE;
}

BOOL CPen::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_PEN:
        return CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
        return CreatePen(PS_SOLID, 1, 0);
    case NULL_PEN:
        return CreatePen(PS_NULL, 1, 0);
    // Unknown index: FALSE, with the pen left as it was.
    default:
        return FALSE;
    }
}

BOOL CPen::DeleteObject()
{
    if (!m_data)
        return FALSE;
    m_data.reset();
    return TRUE;
}

/*
 * Rectangular regions held as a shared immutable RECT, normalised when made so left and top never
 * exceed right and bottom.
 */
#include "platform/gdi/CRgn.h"

#include <algorithm>

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    // Regions are kept normalised, as GDI does.
    RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    m_rect = std::make_shared<const RECT>(r);
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    if (!rect)
        return FALSE;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    if (!m_rect)
        return ERROR;
    if (rect)
        *rect = *m_rect;
    // A zero width or height gives NULLREGION, yet the box is still copied out; e.g. (5, 5, 5, 9)
    // is NULLREGION.
    return (m_rect->right > m_rect->left && m_rect->bottom > m_rect->top) ? SIMPLEREGION : NULLREGION;
}

BOOL CRgn::DeleteObject()
{
    if (!m_rect)
        return FALSE;
    m_rect.reset();
    return TRUE;
}

/*
 * Gives a brush shared data holding a colour or a null flag; the stock indices map to white, black
 * and three fixed greys.
 */
#include "platform/gdi/CBrush.h"

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    // The top byte is masked off: 0x01FF0000 is stored as 0x00FF0000.
    m_data = std::make_shared<const CBrushData>(CBrushData{false, colour & 0x00FFFFFF});
    return TRUE;
}

BOOL CBrush::CreateStockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH:
        return CreateSolidBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
        return CreateSolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH:
        return CreateSolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
        return CreateSolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH:
        return CreateSolidBrush(0);
    case NULL_BRUSH:
        // A null brush keeps colour 0; the fill code tests the null flag before the colour.
        m_data = std::make_shared<const CBrushData>(CBrushData{true, 0});
        return TRUE;
    default:
        // An unknown index leaves the brush's previous data as it was.
        return FALSE;
    }
}

BOOL CBrush::DeleteObject()
{
    if (!m_data)
        return FALSE;
    m_data.reset();
    return TRUE;
}

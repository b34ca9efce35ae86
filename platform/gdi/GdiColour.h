#pragma once
// The one conversion between COLORREF (0x00BBGGRR) and Qt colours.

#include "platform/types/WinTypes.h"

#include <QColor>

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline COLORREF FromQRgb(QRgb pixel)
{
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

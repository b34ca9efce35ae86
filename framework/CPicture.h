#pragma once
// A picture read from a file: its pixels, and its size in HIMETRIC units
// (hundredths of a millimetre) as a picture object gives it.

#include "platform/gdi/CBitmap.h"

constexpr int HIMETRIC_PER_INCH = 2540;
constexpr int PICTURE_PIXELS_PER_INCH = 96; // pictures are measured at screen resolution

class CPicture {
public:
    bool IsEmpty() const { return m_Bitmap.GetSafeHandle() == nullptr; }
    void Release()
    {
        m_Bitmap.DeleteObject();
        m_HimetricWidth = m_HimetricHeight = 0;
    }

    CBitmap m_Bitmap;
    int m_HimetricWidth = 0;
    int m_HimetricHeight = 0;
};

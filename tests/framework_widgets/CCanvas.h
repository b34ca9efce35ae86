#pragma once
// A memory DC on a bitmap filled with one colour, for painting an element
// and reading its pixels; and a numbered bitmap to compare them with.

#include "framework/CSharedFonts.h"
#include "platform/gdi/CDC.h"
#include "tests/support/CWndDriver.h"

constexpr COLORREF CANVAS_COLOUR = 0x123456;

class CCanvas {
public:
    CCanvas(int width, int height)
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_DC.CreateCompatibleDC(nullptr);
        m_Bitmap.CreateCompatibleBitmap(&m_DC, width, height);
        m_DC.SelectObject(&m_Bitmap);
        m_DC.FillSolidRect(0, 0, width, height, CANVAS_COLOUR);
    }
    CDC* DC() { return &m_DC; }
    COLORREF Pixel(int x, int y) const { return m_DC.GetPixel(x, y); }
    // Pixels of the rectangle that differ from the canvas colour.
    int Painted(const CRect& r) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += Pixel(x, y) != CANVAS_COLOUR;
        return count;
    }

private:
    CBitmap m_Bitmap;
    CDC m_DC;
};

class CResourceBitmap {
public:
    explicit CResourceBitmap(UINT id)
    {
        m_Bitmap.LoadBitmap(id);
        m_DC.CreateCompatibleDC(nullptr);
        m_DC.SelectObject(&m_Bitmap);
    }
    COLORREF Pixel(int x, int y) const { return m_DC.GetPixel(x, y); }

private:
    CBitmap m_Bitmap;
    CDC m_DC;
};

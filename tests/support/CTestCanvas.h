#pragma once
// Memory drawing surfaces for element tests: a canvas filled with one colour
// that elements paint into, and a numbered bitmap to compare pixels with.

#include "platform/gdi/CDC.h"

class CTestCanvas {
public:
    CTestCanvas(int width, int height, COLORREF fill) : m_Width(width), m_Height(height)
    {
        dc.CreateCompatibleDC(nullptr);
        m_Bitmap.CreateCompatibleBitmap(&dc, width, height);
        m_Old = dc.SelectObject(&m_Bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~CTestCanvas() { dc.SelectObject(m_Old); }
    CTestCanvas(const CTestCanvas&) = delete;
    CTestCanvas& operator=(const CTestCanvas&) = delete;

    COLORREF Pixel(int x, int y) const { return dc.GetPixel(x, y); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    CDC dc;

private:
    CBitmap m_Bitmap;
    CBitmap* m_Old = nullptr;
    int m_Width;
    int m_Height;
};

// A numbered bitmap selected into a DC of its own, for reading its pixels.
class CBitmapPixels {
public:
    explicit CBitmapPixels(UINT id)
    {
        m_Loaded = m_Bitmap.LoadBitmap(id);
        m_DC.CreateCompatibleDC(nullptr);
        m_DC.SelectObject(&m_Bitmap);
    }
    bool Loaded() const { return m_Loaded; }
    COLORREF Pixel(int x, int y) const { return m_DC.GetPixel(x, y); }
    CSize Size() const { return m_Bitmap.GetSize(); }

private:
    CBitmap m_Bitmap;
    CDC m_DC;
    bool m_Loaded = false;
};

/*
 * Gives drawing tests a memory DC with a bitmap of a chosen size, filled with one colour, and two
 * scans over its pixels: the bounding box of every pixel that differs from the fill, and the count
 * of pixels of one exact colour. The constructor selects the bitmap into the DC, and the
 * destructor selects the previous bitmap back.
 */
#include "tests/platform_gdi/GdiTestSupport.h"

#include <algorithm>

CTestCanvas::CTestCanvas(int width, int height, COLORREF fill) : m_width(width), m_height(height), m_fill(fill)
{
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    m_old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, fill);
}

CTestCanvas::~CTestCanvas()
{
    dc.SelectObject(m_old);
}

RECT CTestCanvas::InkBox() const
{
    // The box starts inverted, so a canvas with no ink returns a box whose left is greater than
    // its right.
    RECT box{m_width, m_height, 0, 0};
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (dc.GetPixel(x, y) != m_fill) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                // The +1 makes right and bottom exclusive: a single ink pixel at (5, 5) gives the
                // box (5, 5, 6, 6).
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

int CTestCanvas::CountOf(COLORREF colour) const
{
    int n = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            n += dc.GetPixel(x, y) == colour;
    return n;
}

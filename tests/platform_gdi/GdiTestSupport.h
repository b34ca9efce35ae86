#pragma once
// Drawing tests: a small memory canvas. The GUI application that fonts need
// comes from the platform tests' environment (see CMakeLists.txt).

#include "platform/gdi/CDC.h"

// A memory DC with a width x height bitmap filled with one colour.
class CTestCanvas {
public:
    CTestCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~CTestCanvas();
    CDC dc;
    CBitmap bitmap;
    // Pixels of a colour other than the fill, within (0,0)-(width,height).
    RECT InkBox() const;
    int CountOf(COLORREF colour) const;

private:
    CBitmap* m_old = nullptr;
    int m_width, m_height;
    COLORREF m_fill;
};

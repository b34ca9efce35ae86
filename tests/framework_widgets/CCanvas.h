#pragma once
// A test canvas in one known colour, with the program's fonts ready, for
// painting an element and reading its pixels.

#include "framework/CSharedFonts.h"
#include "tests/support/CTestCanvas.h"
#include "tests/support/CWndDriver.h"

constexpr COLORREF CANVAS_COLOUR = 0x123456;

class CCanvas : public CTestCanvas {
public:
    CCanvas(int width, int height) : CTestCanvas(width, height, CANVAS_COLOUR)
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
    }
    CDC* DC() { return &dc; }
    // Pixels of the rectangle that differ from the canvas colour.
    int Painted(const CRect& r) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += Pixel(x, y) != CANVAS_COLOUR;
        return count;
    }
};

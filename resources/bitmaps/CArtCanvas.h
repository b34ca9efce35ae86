#pragma once
// The drawing surface of the bitmap pictures. Shapes and text are laid on
// with soft one-pixel edges and then handed to a device context in one go.
// A canvas may show only a window of a larger picture (the lit-up tiles are
// parts of their pictures): it is then placed at an origin, and shapes are
// given in the whole picture's coordinates.

#include "resources/bitmaps/CArtPaint.h"
#include "resources/bitmaps/CArtShape.h"

#include <vector>

class CDC;

// How much of each pixel a piece of text covers (0 .. 1).
struct CArtCoverage {
    int width = 0;
    int height = 0;
    std::vector<double> alpha;

    double At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

class CArtCanvas {
public:
    CArtCanvas(int width, int height, COLORREF background, int originX = 0, int originY = 0);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    void Fill(const CArtShape& shape, const CArtPaint& paint, double opacity = 1.0);
    // An edge blurred over the given pixels: shadows and glows.
    void FillSoft(const CArtShape& shape, const CArtPaint& paint, double softness, double opacity = 1.0);
    // Text (or any coverage) with its top left at (x, y).
    void FillCoverage(const CArtCoverage& coverage, int x, int y, const CArtPaint& paint, double opacity = 1.0);

    // In canvas pixels (0 .. width - 1).
    COLORREF Pixel(int x, int y) const;
    double Coverage(int x, int y) const;

    // Every pixel, opaque, with the canvas's top left at (x, y).
    void DrawTo(CDC& dc, int x = 0, int y = 0) const;
    // Only the pixels the drawing covers at least half: the shape of a sprite.
    void DrawCoveredTo(CDC& dc, int x = 0, int y = 0) const;

private:
    void Blend(int x, int y, const CArtColour& colour, double alpha);
    template <typename CoverageAt>
    void FillWith(const CArtShape& shape, const CArtPaint& paint, double spread, double opacity, CoverageAt coverage);

    int m_Width;
    int m_Height;
    int m_OriginX;
    int m_OriginY;
    std::vector<CArtColour> m_Colour;
    std::vector<double> m_Alpha;
};

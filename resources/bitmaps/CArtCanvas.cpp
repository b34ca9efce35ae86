/*
 * Fills walk a shape's bounds in 8-pixel blocks, turn the signed distance to the shape's edge into
 * a coverage per pixel, and blend the paint into a colour buffer by that amount. A parallel buffer
 * accumulates how much of each pixel has been covered. Fill coordinates are the whole picture's,
 * and the origin shifts them into canvas pixels. DrawTo copies the colours as a bitmap;
 * DrawCoveredTo uses the coverage to set only the drawn pixels.
 */
#include "resources/bitmaps/CArtCanvas.h"

#include "platform/gdi/CDC.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The background fills every pixel but starts at zero coverage, so it never counts as drawn.
CArtCanvas::CArtCanvas(int width, int height, COLORREF background, int originX, int originY)
    : m_Width(width), m_Height(height), m_OriginX(originX), m_OriginY(originY),
      m_Colour(static_cast<size_t>(width) * height, CArtColour::From(background)),
      m_Alpha(static_cast<size_t>(width) * height, 0.0)
{
}

// Coverage combines as 1 - (1 - old)(1 - new), so two half fills give 0.75 and the total never
// passes 1. Callers keep x and y inside the canvas.
void CArtCanvas::Blend(int x, int y, const CArtColour& colour, double alpha)
{
    if (alpha <= 0)
        return;
    size_t i = static_cast<size_t>(y) * m_Width + x;
    CArtColour& c = m_Colour[i];
    c.r += (colour.r - c.r) * alpha;
    c.g += (colour.g - c.g) * alpha;
    c.b += (colour.b - c.b) * alpha;
    m_Alpha[i] = 1 - (1 - m_Alpha[i]) * (1 - alpha);
}

template <typename CoverageAt>
void CArtCanvas::FillWith(const CArtShape& shape, const CArtPaint& paint, double spread, double opacity,
                          CoverageAt coverage)
{
    // The shape's bounds are widened by spread, moved into canvas pixels and clamped to the
    // canvas. Right and bottom are exclusive, hence the + 1.
    int left = std::max(0, static_cast<int>(std::floor(shape.Left() - spread)) - m_OriginX);
    int top = std::max(0, static_cast<int>(std::floor(shape.Top() - spread)) - m_OriginY);
    int right = std::min(m_Width, static_cast<int>(std::ceil(shape.Right() + spread)) + 1 - m_OriginX);
    int bottom = std::min(m_Height, static_cast<int>(std::ceil(shape.Bottom() + spread)) + 1 - m_OriginY);
    // Distances change by at most one pixel per pixel, so a block whose
    // centre lies far enough from the edge is wholly inside or outside:
    // only blocks along the edge are measured pixel by pixel.
    const int block = 8;
    // For Fill, reach is 6 + 1 + 3 = 10. Half a block's diagonal is about 5.7, within the 6
    // allowed for it.
    const double reach = block * 0.75 + spread + 3;
    for (int by = top; by < bottom; by += block) {
        for (int bx = left; bx < right; bx += block) {
            int ex = std::min(bx + block, right);
            int ey = std::min(by + block, bottom);
            double centre = shape.DistanceAt(m_OriginX + (bx + ex) / 2.0, m_OriginY + (by + ey) / 2.0);
            if (centre > reach)
                continue;
            // Distances are negative inside the shape. A block whose centre lies deeper than reach
            // is filled fully without measuring its pixels.
            bool inside = centre < -reach;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    double px = x + m_OriginX + 0.5;
                    double py = y + m_OriginY + 0.5;
                    double c = inside ? 1.0 : coverage(shape.DistanceAt(px, py));
                    if (c > 0)
                        Blend(x, y, paint.At(px, py), c * opacity);
                }
            }
        }
    }
}

void CArtCanvas::Fill(const CArtShape& shape, const CArtPaint& paint, double opacity)
{
    // Coverage is 0.5 - d: a pixel centred on the edge gets half, and one half a pixel inside gets
    // all of it.
    FillWith(shape, paint, 1.0, opacity, [](double d) { return std::clamp(0.5 - d, 0.0, 1.0); });
}

void CArtCanvas::FillSoft(const CArtShape& shape, const CArtPaint& paint, double softness, double opacity)
{
    // Softness under one pixel is raised to one. The ramp spans s pixels and is smoothed by 3t² -
    // 2t³: with s = 4, a pixel at d = 1 gets t = 0.25 and coverage of about 0.16.
    double s = std::max(softness, 1.0);
    FillWith(shape, paint, s, opacity, [s](double d) {
        double t = std::clamp(0.5 - d / s, 0.0, 1.0);
        return t * t * (3 - 2 * t);
    });
}

void CArtCanvas::FillCoverage(const CArtCoverage& coverage, int x, int y, const CArtPaint& paint, double opacity)
{
    // Rows and columns outside the canvas are skipped, so text may hang over its edges.
    for (int cy = 0; cy < coverage.height; ++cy) {
        int ty = y + cy - m_OriginY;
        if (ty < 0 || ty >= m_Height)
            continue;
        for (int cx = 0; cx < coverage.width; ++cx) {
            int tx = x + cx - m_OriginX;
            if (tx < 0 || tx >= m_Width)
                continue;
            double a = coverage.At(cx, cy);
            if (a > 0)
                Blend(tx, ty, paint.At(x + cx + 0.5, y + cy + 0.5), a * opacity);
        }
    }
}

COLORREF CArtCanvas::Pixel(int x, int y) const
{
    return m_Colour[static_cast<size_t>(y) * m_Width + x].ToColorref();
}

double CArtCanvas::Coverage(int x, int y) const
{
    return m_Alpha[static_cast<size_t>(y) * m_Width + x];
}

void CArtCanvas::DrawTo(CDC& dc, int x, int y) const
{
    // COLORREF keeps red in its low byte, while 32-bit bitmap pixels want it in bits 16 to 23, so
    // each colour is repacked.
    std::vector<std::uint32_t> bits(m_Colour.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        COLORREF c = m_Colour[i].ToColorref();
        bits[i] = (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    CBitmap bitmap;
    bitmap.CreateBitmap(m_Width, m_Height, 1, 32, bits.data());
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* old = source.SelectObject(&bitmap);
    dc.BitBlt(x, y, m_Width, m_Height, &source, 0, 0, SRCCOPY);
    // The memory DC gets its old bitmap back before the local bitmap leaves scope.
    source.SelectObject(old);
}

void CArtCanvas::DrawCoveredTo(CDC& dc, int x, int y) const
{
    // Pixels below half coverage keep whatever the device context already holds.
    for (int cy = 0; cy < m_Height; ++cy)
        for (int cx = 0; cx < m_Width; ++cx)
            if (Coverage(cx, cy) >= 0.5)
                dc.SetPixel(x + cx, y + cy, Pixel(cx, cy));
}

#pragma once
// What a shape is filled with: one colour or a gradient, as a colour for
// each point of the picture.

#include "platform/types/WinTypes.h"

#include <functional>
#include <vector>

struct CArtColour {
    double r = 0;
    double g = 0;
    double b = 0;

    static CArtColour From(COLORREF colour);
    COLORREF ToColorref() const;
    CArtColour Mix(const CArtColour& other, double t) const;
};

struct CArtStop {
    double at; // 0 .. 1
    COLORREF colour;
};

class CArtPaint {
public:
    using Function = std::function<CArtColour(double x, double y)>;

    CArtPaint(COLORREF colour); // NOLINT: a plain colour is a paint
    explicit CArtPaint(Function function);

    CArtColour At(double x, double y) const { return m_Solid ? m_Colour : m_Function(x, y); }

    // Along the line from (x0, y0) to (x1, y1); the colours hold beyond its ends.
    static CArtPaint Linear(double x0, double y0, double x1, double y1, const std::vector<CArtStop>& stops);
    static CArtPaint Vertical(double top, double bottom, COLORREF from, COLORREF to);
    // From the centre outwards.
    static CArtPaint Radial(double cx, double cy, double radius, const std::vector<CArtStop>& stops);

private:
    // A plain colour skips the call: most fills are plain.
    bool m_Solid = false;
    CArtColour m_Colour;
    Function m_Function;
};

// A colour between two others, t from 0 (first) to 1 (second).
COLORREF MixColour(COLORREF first, COLORREF second, double t);

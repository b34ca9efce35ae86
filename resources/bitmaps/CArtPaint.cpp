/*
 * CArtColour keeps unrounded channels for blending. Gradient paints are closures that turn a point
 * into a position t, which ColourAlong looks up in a list of stops.
 */
#include "resources/bitmaps/CArtPaint.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Expects stops in ascending order. Positions outside them take the end colours, and two stops at
// one position jump to the later one. With stops at 0.45 and 1, t = 0.7 mixes 0.25 / 0.55, about
// 0.45 of the way.
CArtColour ColourAlong(const std::vector<CArtStop>& stops, double t)
{
    if (t <= stops.front().at)
        return CArtColour::From(stops.front().colour);
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            double span = stops[i].at - stops[i - 1].at;
            double local = span > 0 ? (t - stops[i - 1].at) / span : 1;
            return CArtColour::From(stops[i - 1].colour).Mix(CArtColour::From(stops[i].colour), local);
        }
    }
    return CArtColour::From(stops.back().colour);
}

} // namespace

CArtColour CArtColour::From(COLORREF colour)
{
    return {static_cast<double>(GetRValue(colour)), static_cast<double>(GetGValue(colour)),
            static_cast<double>(GetBValue(colour))};
}

COLORREF CArtColour::ToColorref() const
{
    // Clamping before rounding keeps blends that overshoot within 0 to 255.
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return RGB(channel(r), channel(g), channel(b));
}

CArtColour CArtColour::Mix(const CArtColour& other, double t) const
{
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
}

CArtPaint::CArtPaint(COLORREF colour) : m_Solid(true), m_Colour(CArtColour::From(colour)) {}

CArtPaint::CArtPaint(Function function) : m_Function(std::move(function)) {}

CArtPaint CArtPaint::Linear(double x0, double y0, double x1, double y1, const std::vector<CArtStop>& stops)
{
    double dx = x1 - x0;
    double dy = y1 - y0;
    double lengthSquared = dx * dx + dy * dy;
    // The stops are copied once, and every copy of the paint shares them.
    auto shared = std::make_shared<std::vector<CArtStop>>(stops);
    return CArtPaint([=](double x, double y) {
        // t is the point's projection onto the line: 0 at (x0, y0) and 1 at (x1, y1). A
        // zero-length line gives the first colour everywhere.
        double t = lengthSquared > 0 ? ((x - x0) * dx + (y - y0) * dy) / lengthSquared : 0;
        return ColourAlong(*shared, t);
    });
}

CArtPaint CArtPaint::Vertical(double top, double bottom, COLORREF from, COLORREF to)
{
    return Linear(0, top, 0, bottom, {{0, from}, {1, to}});
}

CArtPaint CArtPaint::Radial(double cx, double cy, double radius, const std::vector<CArtStop>& stops)
{
    auto shared = std::make_shared<std::vector<CArtStop>>(stops);
    // The last stop lands on the circle of the given radius.
    return CArtPaint([=](double x, double y) { return ColourAlong(*shared, std::hypot(x - cx, y - cy) / radius); });
}

COLORREF MixColour(COLORREF first, COLORREF second, double t)
{
    return CArtColour::From(first).Mix(CArtColour::From(second), t).ToColorref();
}

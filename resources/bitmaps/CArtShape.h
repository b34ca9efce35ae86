#pragma once
// A shape for the bitmap pictures: a signed distance (negative inside, in
// pixels) and the box outside which it is certainly empty. Edges drawn from
// distances get the same soft one-pixel border everywhere, and shapes
// combine by taking minima and maxima.

#include <functional>
#include <vector>

struct CArtPoint {
    double x = 0;
    double y = 0;
};

class CArtShape {
public:
    using Distance = std::function<double(double x, double y)>;

    CArtShape(Distance distance, double left, double top, double right, double bottom);

    double DistanceAt(double x, double y) const { return m_Distance(x, y); }
    double Left() const { return m_Left; }
    double Top() const { return m_Top; }
    double Right() const { return m_Right; }
    double Bottom() const { return m_Bottom; }

    static CArtShape Rect(double left, double top, double right, double bottom);
    static CArtShape RoundRect(double left, double top, double right, double bottom, double radius);
    static CArtShape Circle(double cx, double cy, double radius);
    static CArtShape Ellipse(double cx, double cy, double rx, double ry);
    static CArtShape Polygon(const std::vector<CArtPoint>& points);
    // A line through the points, width pixels wide, with round ends.
    static CArtShape Stroke(const std::vector<CArtPoint>& points, double width);
    // The points of a cubic curve, for Stroke or Polygon.
    static std::vector<CArtPoint> Curve(CArtPoint p0, CArtPoint p1, CArtPoint p2, CArtPoint p3, int steps = 24);

    // Grown (positive) or shrunk (negative) by the given pixels.
    CArtShape Inflated(double by) const;
    // Only the rim: a band of the given width centred on the edge.
    CArtShape Outline(double width) const;
    CArtShape Moved(double dx, double dy) const;
    CArtShape Union(const CArtShape& other) const;
    CArtShape Intersect(const CArtShape& other) const;
    CArtShape Minus(const CArtShape& other) const;

private:
    // Inside this shape and inside (or, with outsideOther, outside) the other.
    CArtShape Both(const CArtShape& other, bool outsideOther) const;
    CArtShape Bounded(double left, double top, double right, double bottom) const;

    Distance m_Distance;
    double m_Left;
    double m_Top;
    double m_Right;
    double m_Bottom;
};

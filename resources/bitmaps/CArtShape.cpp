/*
 * Builds shapes as signed-distance functions: a shape is a callable returning, for any point, its
 * distance in pixels to the edge (negative inside), plus a box. Rectangles, circles and ellipses
 * use closed formulas, while polygons and strokes go through a SegmentIndex that looks up only
 * nearby segments. Moving, growing, outlining and combining wrap copies of the operands' functions
 * in new lambdas and work out a new box, so the result does not depend on the operands staying
 * alive. Distances measured from segments are capped at FAR_AWAY.
 */
#include "resources/bitmaps/CArtShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Projects the point onto the segment, clamps the parameter t to [0, 1] so the nearest point stays
// between the ends, and returns the squared gap. For example, a=(0,0), b=(10,0), p=(15,3) gives
// t=1.5, clamped to 1, so the gap is (5,3) and the result is 34. A zero-length segment takes t=0
// and measures to a.
double SegmentDistanceSquared(double px, double py, const CArtPoint& a, const CArtPoint& b)
{
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    double ex = px - (a.x + t * dx);
    double ey = py - (a.y + t * dy);
    return ex * ex + ey * ey;
}

// Starts inverted (left and top at the largest double, right and bottom at the lowest), so the
// first point sets all four sides.
struct Bounds {
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();
};

Bounds BoundsOf(const std::vector<CArtPoint>& points)
{
    Bounds b;
    for (const CArtPoint& p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// Distances only matter near an edge: beyond this many pixels a shape made
// of segments reports this distance, which is still "far" for every use
// (soft edges and shadows reach less than half of it).
constexpr double FAR_AWAY = 48;

// The segments of a line or outline, filed by grid cell: each cell lists
// the segments that pass within FAR_AWAY of it, so a distance looks at a
// few segments instead of all of them.
class SegmentIndex {
public:
    // The grid covers the points' box grown by FAR_AWAY on every side. For points spanning x 0..32
    // this gives (32 + 96) / 16 + 1 = 9 columns.
    SegmentIndex(const std::vector<CArtPoint>& points, bool closed) : m_Points(points)
    {
        Bounds b = BoundsOf(points);
        m_Left = b.left - FAR_AWAY;
        m_Top = b.top - FAR_AWAY;
        m_Columns = static_cast<int>((b.right - b.left + 2 * FAR_AWAY) / CELL) + 1;
        m_Rows = static_cast<int>((b.bottom - b.top + 2 * FAR_AWAY) / CELL) + 1;
        m_Cells.resize(static_cast<size_t>(m_Columns) * m_Rows);
        // An open line stops at the last point, while a closed outline adds the segment from the
        // last point back to the first through the modulo below.
        size_t count = closed ? points.size() : points.size() - 1;
        for (size_t i = 0; i < count; ++i) {
            const CArtPoint& a = points[i];
            const CArtPoint& c = points[(i + 1) % points.size()];
            // A segment is filed in every cell that meets its own box grown by FAR_AWAY. A point
            // in a cell that does not list the segment therefore lies more than FAR_AWAY from it,
            // so the capped answer stays exact.
            int c0 = Column(std::min(a.x, c.x) - FAR_AWAY);
            int c1 = Column(std::max(a.x, c.x) + FAR_AWAY);
            int r0 = Row(std::min(a.y, c.y) - FAR_AWAY);
            int r1 = Row(std::max(a.y, c.y) + FAR_AWAY);
            for (int r = r0; r <= r1; ++r)
                for (int col = c0; col <= c1; ++col)
                    m_Cells[static_cast<size_t>(r) * m_Columns + col].push_back(static_cast<int>(i));
        }
        // A single point has no segments to file, so Distance measures straight to that point
        // instead.
        if (points.size() == 1)
            m_Single = true;
    }

    double Distance(double x, double y) const
    {
        const CArtPoint* p = m_Points.data();
        // This path is not capped at FAR_AWAY.
        if (m_Single)
            return std::sqrt((x - p[0].x) * (x - p[0].x) + (y - p[0].y) * (y - p[0].y));
        int col = Column(x);
        int row = Row(y);
        // A point outside the grid is more than FAR_AWAY from every segment.
        if (col < 0 || row < 0 || col >= m_Columns || row >= m_Rows)
            return FAR_AWAY;
        const std::vector<int>& cell = m_Cells[static_cast<size_t>(row) * m_Columns + col];
        // Starting at the cap squared keeps the result at or below FAR_AWAY, even when the cell
        // lists no segments.
        double best = FAR_AWAY * FAR_AWAY;
        const size_t n = m_Points.size();
        for (int i : cell) {
            double d = SegmentDistanceSquared(x, y, p[i], p[(i + 1) % n]);
            best = d < best ? d : best;
        }
        return std::sqrt(best);
    }

    // Even-odd: is the point inside the closed outline?
    bool Inside(double x, double y) const
    {
        const CArtPoint* p = m_Points.data();
        const size_t n = m_Points.size();
        bool inside = false;
        // Casts a ray towards +x and flips the answer at each edge it crosses. j trails i, so the
        // first edge checked runs from the last point to the first. The y test skips horizontal
        // edges, which also keeps the division below from dividing by zero.
        for (size_t i = 0, j = n - 1; i < n; j = i++)
            if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                inside = !inside;
        return inside;
    }

private:
    // FAR_AWAY is three cells, so each segment fills at least 7 by 7 cells.
    static constexpr double CELL = 16;
    // floor rather than truncation, so a point just left of or above the grid lands in column or
    // row -1, which Distance rejects.
    int Column(double x) const { return static_cast<int>(std::floor((x - m_Left) / CELL)); }
    int Row(double y) const { return static_cast<int>(std::floor((y - m_Top) / CELL)); }

    std::vector<CArtPoint> m_Points;
    std::vector<std::vector<int>> m_Cells;
    double m_Left = 0;
    double m_Top = 0;
    int m_Columns = 0;
    int m_Rows = 0;
    bool m_Single = false;
};

} // namespace

CArtShape::CArtShape(Distance distance, double left, double top, double right, double bottom)
    : m_Distance(std::move(distance)), m_Left(left), m_Top(top), m_Right(right), m_Bottom(bottom)
{
}

CArtShape CArtShape::Rect(double left, double top, double right, double bottom)
{
    return RoundRect(left, top, right, bottom, 0);
}

CArtShape CArtShape::RoundRect(double left, double top, double right, double bottom, double radius)
{
    double cx = (left + right) / 2;
    double cy = (top + bottom) / 2;
    // The half sizes are shrunk by the radius and the radius is subtracted again at the end, which
    // rounds the corners.
    double hx = (right - left) / 2 - radius;
    double hy = (bottom - top) / 2 - radius;
    return CArtShape(
        [=](double x, double y) {
            double qx = std::fabs(x - cx) - hx;
            double qy = std::fabs(y - cy) - hy;
            double ox = std::max(qx, 0.0);
            double oy = std::max(qy, 0.0);
            // Outside the shrunk box this is the Euclidean gap, and inside it is minus the nearer
            // side. For Rect(0, 0, 10, 4), the point (5, 2) gives qx=-5, qy=-2, so the result is
            // -2. The point (12, 2) gives ox=2, so the result is 2.
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
        },
        left, top, right, bottom);
}

CArtShape CArtShape::Circle(double cx, double cy, double radius)
{
    return CArtShape([=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; }, cx - radius,
                     cy - radius, cx + radius, cy + radius);
}

CArtShape CArtShape::Ellipse(double cx, double cy, double rx, double ry)
{
    return CArtShape(
        [=](double x, double y) {
            double px = x - cx;
            double py = y - cy;
            // An estimate scaled from the gradient. For rx = ry = r it reduces exactly to hypot -
            // r.
            double k0 = std::hypot(px / rx, py / ry);
            double k1 = std::hypot(px / (rx * rx), py / (ry * ry));
            // k1 is zero only at the centre, where the formula would divide by zero. The centre
            // takes minus the smaller radius.
            if (k1 == 0)
                return -std::min(rx, ry);
            return k0 * (k0 - 1.0) / k1;
        },
        cx - rx, cy - ry, cx + rx, cy + ry);
}

CArtShape CArtShape::Polygon(const std::vector<CArtPoint>& points)
{
    // Held through a shared pointer, so every copy of the returned shape and of any shape built
    // from it uses one index.
    auto index = std::make_shared<SegmentIndex>(points, true);
    Bounds b = BoundsOf(points);
    return CArtShape(
        [index](double x, double y) {
            double d = index->Distance(x, y);
            // The unsigned distance comes from the segments, and the even-odd test supplies the
            // sign. Deep inside, the value is therefore capped at -FAR_AWAY.
            return index->Inside(x, y) ? -d : d;
        },
        b.left, b.top, b.right, b.bottom);
}

CArtShape CArtShape::Stroke(const std::vector<CArtPoint>& points, double width)
{
    auto index = std::make_shared<SegmentIndex>(points, false);
    Bounds b = BoundsOf(points);
    double half = width / 2;
    // Distance to a segment includes its end points, so subtracting half the width gives round
    // ends and joins.
    return CArtShape([index, half](double x, double y) { return index->Distance(x, y) - half; }, b.left - half,
                     b.top - half, b.right + half, b.bottom + half);
}

std::vector<CArtPoint> CArtShape::Curve(CArtPoint p0, CArtPoint p1, CArtPoint p2, CArtPoint p3, int steps)
{
    std::vector<CArtPoint> points;
    // Produces steps + 1 points, so both end points are included. The default of 24 gives 25
    // points.
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double u = 1 - t;
        // These are the cubic Bernstein weights. They sum to 1, so t=0 yields p0 and t=1 yields
        // p3.
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    return points;
}

CArtShape CArtShape::Inflated(double by) const
{
    // The function is copied into the lambda, so the new shape keeps working after this one is
    // gone.
    Distance inner = m_Distance;
    return CArtShape([inner, by](double x, double y) { return inner(x, y) - by; }, m_Left - by, m_Top - by,
                     m_Right + by, m_Bottom + by);
}

CArtShape CArtShape::Outline(double width) const
{
    Distance inner = m_Distance;
    double half = width / 2;
    // |d| is the distance to the edge on either side, so the band reaches half the width inward
    // and half outward.
    return CArtShape([inner, half](double x, double y) { return std::fabs(inner(x, y)) - half; },
                     m_Left - half, m_Top - half, m_Right + half, m_Bottom + half);
}

CArtShape CArtShape::Moved(double dx, double dy) const
{
    Distance inner = m_Distance;
    // Sampling the original at the point shifted back moves the shape forward by (dx, dy).
    return CArtShape([inner, dx, dy](double x, double y) { return inner(x - dx, y - dy); }, m_Left + dx,
                     m_Top + dy, m_Right + dx, m_Bottom + dy);
}

CArtShape CArtShape::Union(const CArtShape& other) const
{
    Distance a = m_Distance;
    Distance b = other.m_Distance;
    // The minimum of two signed distances is negative wherever either shape is inside.
    return CArtShape([a, b](double x, double y) { return std::min(a(x, y), b(x, y)); },
                     std::min(m_Left, other.m_Left), std::min(m_Top, other.m_Top),
                     std::max(m_Right, other.m_Right), std::max(m_Bottom, other.m_Bottom));
}

CArtShape CArtShape::Intersect(const CArtShape& other) const
{
    // The maximum of the distances is inside only where both are. The box is the overlap of the
    // two boxes.
    return Both(other, false).Bounded(std::max(m_Left, other.m_Left), std::max(m_Top, other.m_Top),
                                      std::min(m_Right, other.m_Right), std::min(m_Bottom, other.m_Bottom));
}

CArtShape CArtShape::Minus(const CArtShape& other) const
{
    // Negating the other distance turns its outside into inside. Removing area cannot grow the
    // shape, so this shape's box is kept.
    return Both(other, true).Bounded(m_Left, m_Top, m_Right, m_Bottom);
}

CArtShape CArtShape::Both(const CArtShape& other, bool outsideOther) const
{
    Distance a = m_Distance;
    Distance b = other.m_Distance;
    double sign = outsideOther ? -1 : 1;
    // The zero box is always replaced by Bounded in the two callers.
    return CArtShape([a, b, sign](double x, double y) { return std::max(a(x, y), sign * b(x, y)); }, 0, 0, 0, 0);
}

CArtShape CArtShape::Bounded(double left, double top, double right, double bottom) const
{
    // Keeps the same function and swaps only the box.
    return CArtShape(m_Distance, left, top, right, bottom);
}

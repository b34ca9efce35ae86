// The big events hub: a ribbon winding through three round vignettes, the
// service, the reception and the honeymoon, each with a text panel. A lit
// tile is cut from the picture drawn with that panel brightened.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtMotifs.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

#include <cmath>

namespace {

// These give the whole picture's size, and the ribbon's diagonal gradient stretches across the
// same extent.
constexpr int HUB_WIDTH = 483;
constexpr int HUB_HEIGHT = 423;

// A vignette holds a medallion's centre and radius, a panel rectangle, the text column from
// textLeft to textRight, and the title and text it shows.
struct Vignette {
    CArtPoint centre;
    double radius;
    double left, top, right, bottom; // text panel
    double textLeft, textRight;
    const char* title;
    const char* text;
};

// This panel runs from 0 to 325 by 13 to 91, and the medallion spans x 277 to 429. The vignettes
// are drawn after the panels, so the medallion covers the panel's right end.
const Vignette SERVICE = {{353, 77}, 76, 0, 13, 325, 91, 16, 262, "SERVICE",
                          "Order of service, service music, vows and the wedding party. Find a photographer, "
                          "beautician and service venue."};
// This panel runs out to the picture's right edge at 483, and the medallion, spanning x 24 to 176,
// covers its left end at 74.
const Vignette RECEPTION = {{100, 185}, 76, 74, 179, 483, 254, 192, 468, "RECEPTION",
                            "Plan the catering, seating and itinerary. Find a caterer, entertainer, venue "
                            "and cake maker."};
// This medallion is larger, with radius 81, spanning x 217 to 379, and it covers the panel's right
// end at 280.
const Vignette HONEYMOON = {{298, 340}, 81, 19, 338, 280, 414, 32, 206, "HONEYMOON",
                            "Plan your honeymoon and find accommodation and flights."};

// The service: a gold ring resting on a white veil.
void PaintService(CArtCanvas& c, const CArtShape& inside, double cx, double cy)
{
    // The painter fills inside first, so every later layer sits on the scene's own backdrop, and
    // most later layers are clipped to inside.
    c.Fill(inside, CArtPaint::Radial(cx - 20, cy - 30, 100, {{0, RGB(252, 246, 255)}, {1, RGB(196, 204, 236)}}));
    // There are four folds, each 14 lower than the one before.
    for (int i = 0; i < 4; ++i) {
        double shift = i * 14.0;
        // Each fold is one closed polygon: a curve runs left to right, then a return curve runs
        // right to left and is appended to it.
        std::vector<CArtPoint> fold = CArtShape::Curve({cx - 90, cy - 40 + shift}, {cx - 30, cy - 70 + shift},
                                                       {cx + 10, cy + 10 + shift}, {cx + 90, cy - 20 + shift}, 30);
        std::vector<CArtPoint> back = CArtShape::Curve({cx + 90, cy + 10 + shift}, {cx + 20, cy + 40 + shift},
                                                       {cx - 20, cy - 30 + shift}, {cx - 90, cy - 10 + shift}, 30);
        fold.insert(fold.end(), back.begin(), back.end());
        c.FillSoft(CArtShape::Polygon(fold).Intersect(inside), PAL_WHITE, 3, 0.6);
        // The crease follows the fold's upper curve about 6 to 8 lower and is clipped like the
        // fold.
        std::vector<CArtPoint> crease = CArtShape::Curve({cx - 90, cy - 34 + shift}, {cx - 30, cy - 62 + shift},
                                                         {cx + 10, cy + 16 + shift}, {cx + 90, cy - 14 + shift}, 30);
        c.Fill(CArtShape::Stroke(crease, 1.4).Intersect(inside), RGB(176, 178, 220), 0.55);
    }
    // Lace dots along the veil's hem.
    for (int i = 0; i < 9; ++i)
        c.Fill(CArtShape::Circle(cx - 56 + 14 * i, cy + 36 + 6 * std::sin(i * 0.9), 1.6).Intersect(inside), PAL_WHITE, 0.9);
    // The ring, seen at a slant, with its stone.
    CArtShape band = CArtShape::Ellipse(cx + 4, cy + 12, 24, 12).Outline(5);
    // The soft shadow sits 8 below the ring's centre and is filled before the band, so the ring
    // covers it.
    c.FillSoft(CArtShape::Ellipse(cx + 6, cy + 20, 24, 8), RGB(120, 110, 150), 5, 0.35);
    // The band is inflated by 0.8 and filled dark first, then the band itself covers it and leaves
    // a dark rim; the stone uses the same two steps.
    c.Fill(band.Inflated(0.8), RGB(128, 86, 30));
    c.Fill(band, CArtPaint::Linear(cx - 20, cy, cx + 28, cy + 24,
                                   {{0, RGB(255, 236, 168)}, {0.5, PAL_GOLD}, {1, RGB(170, 112, 36)}}));
    CArtShape stone = CArtShape::Polygon({{cx - 6, cy - 8}, {cx + 14, cy - 8}, {cx + 18, cy - 2}, {cx + 4, cy + 10},
                                          {cx - 10, cy - 2}});
    c.Fill(stone.Inflated(0.8), RGB(110, 130, 170));
    c.Fill(stone, CArtPaint::Linear(cx - 10, cy - 8, cx + 18, cy + 10,
                                    {{0, PAL_WHITE}, {0.5, RGB(200, 226, 255)}, {1, RGB(150, 180, 230)}}));
    // The facet lines run from the stone's top corners to its lowest point.
    c.Fill(CArtShape::Stroke({{cx - 6, cy - 8}, {cx + 4, cy + 10}, {cx + 14, cy - 8}}, 0.8), RGB(140, 164, 210));
    c.FillSoft(CArtShape::Circle(cx + 1, cy - 5, 1.5), PAL_WHITE, 3, 1);
}

// The reception: a country house at dusk, a vintage car and two glasses.
void PaintReception(CArtCanvas& c, const CArtShape& inside, double cx, double cy)
{
    // The sky gradient spans cy - 76 to cy + 76, which is the medallion's height.
    c.Fill(inside, CArtPaint::Vertical(cy - 76, cy + 76, RGB(250, 206, 160), RGB(170, 186, 226)));
    CArtMotifs::Glow(c, cx + 30, cy - 30, 40, RGB(255, 240, 200), 0.8);
    // Lawn.
    CArtShape lawn = CArtShape::Ellipse(cx, cy + 90, 130, 62).Intersect(inside);
    c.Fill(lawn, CArtPaint::Vertical(cy + 28, cy + 76, RGB(150, 182, 150), RGB(96, 136, 110)));
    // The house.
    double hx = cx - 38;
    double hy = cy - 14;
    // The house is 72 wide and 44 tall with its top-left corner at (cx - 38, cy - 14). The roof
    // overhangs by 6 on each side and peaks 26 higher at hx + 36, and the chimney is drawn over
    // the roof.
    c.Fill(CArtShape::Rect(hx, hy, hx + 72, hy + 44), RGB(238, 226, 208));
    c.Fill(CArtShape::Polygon({{hx - 6, hy + 1}, {hx + 36, hy - 26}, {hx + 78, hy + 1}}), RGB(120, 92, 112));
    c.Fill(CArtShape::Rect(hx + 52, hy - 24, hx + 60, hy - 8), RGB(120, 92, 112));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            // The window at row 1, column 1 would cover x hx + 23 to 32 and y hy + 26 to 37. The
            // door occupies that spot, at x hx + 23 to 33 and y hy + 24 to 44, so the window is
            // skipped.
            if (row == 1 && col == 1)
                continue;
            double wx = hx + 7 + col * 16;
            double wy = hy + 8 + row * 18;
            // Each window is 9 by 11, with a 1-pixel mullion 4 in from its left.
            c.Fill(CArtShape::Rect(wx, wy, wx + 9, wy + 11), RGB(255, 214, 120));
            c.Fill(CArtShape::Rect(wx + 4, wy, wx + 5, wy + 11), RGB(200, 150, 90));
        }
    c.Fill(CArtShape::RoundRect(hx + 23, hy + 24, hx + 33, hy + 44, 4), RGB(112, 76, 62));
    // The car.
    double carX = cx - 62;
    double carY = cy + 44;
    // The car is a body 48 by 12 with a cabin 22 wide rising 10 above it. The wheels are centred
    // on the body's lower edge, and the headlight sits at the front, x + 46.
    CArtShape body = CArtShape::RoundRect(carX, carY, carX + 48, carY + 12, 4)
                         .Union(CArtShape::RoundRect(carX + 12, carY - 10, carX + 34, carY + 2, 4));
    c.Fill(body, RGB(40, 56, 100));
    c.Fill(CArtShape::Rect(carX + 16, carY - 7, carX + 31, carY - 1), RGB(200, 214, 240));
    for (double wheel : {carX + 10, carX + 38}) {
        c.Fill(CArtShape::Circle(wheel, carY + 12, 5.5), RGB(30, 34, 50));
        c.Fill(CArtShape::Circle(wheel, carY + 12, 2.2), RGB(210, 210, 220));
    }
    c.Fill(CArtShape::Circle(carX + 46, carY + 4, 1.8), RGB(255, 230, 150));
    // Two glasses, raised together.
    for (int side = 0; side < 2; ++side) {
        double gx = cx + 38 + side * 15;
        double gy = cy + 22 - side * 3;
        // lean shifts only the rim: the first glass's rim moves right and the second's moves left,
        // so the two tilt towards each other. The second glass also sits 15 further right and 3
        // higher.
        double lean = side == 0 ? 4 : -4;
        CArtShape bowl = CArtShape::Polygon({{gx - 6 + lean, gy - 22}, {gx + 6 + lean, gy - 22}, {gx + 3, gy}, {gx - 3, gy}});
        // The bowl inflated by 1 is filled at 0.6 behind the bowl, which is filled at 0.9, and
        // this gives it a soft outline.
        c.Fill(bowl.Inflated(1), RGB(120, 120, 150), 0.6);
        c.Fill(bowl, RGB(255, 250, 240), 0.9);
        // Intersecting with a rectangle from gy - 15 to gy fills only the lower 15 of the bowl's
        // 22 height with the drink.
        c.Fill(bowl.Intersect(CArtShape::Rect(gx - 10, gy - 15, gx + 10, gy)), RGB(246, 204, 110));
        c.Fill(CArtShape::Rect(gx - 0.8, gy, gx + 0.8, gy + 14), RGB(250, 248, 240));
        c.Fill(CArtShape::Ellipse(gx, gy + 15, 6, 1.8), RGB(250, 248, 240));
    }
    c.FillSoft(CArtShape::Circle(cx + 52, cy - 4, 2), PAL_WHITE, 4, 1);
}

// The honeymoon: a beach with a palm, the sun and an aeroplane.
void PaintHoneymoon(CArtCanvas& c, const CArtShape& inside, double cx, double cy)
{
    // The sky gradient ends at cy + 20, and the sea drawn next covers everything from cy + 4 down.
    c.Fill(inside, CArtPaint::Vertical(cy - 82, cy + 20, RGB(176, 220, 250), RGB(236, 248, 255)));
    CArtMotifs::Glow(c, cx + 30, cy - 18, 30, RGB(255, 232, 170), 0.9);
    c.Fill(CArtShape::Circle(cx + 30, cy - 18, 12).Intersect(inside), RGB(255, 214, 120));
    // Sea, then sand.
    c.Fill(CArtShape::Rect(cx - 90, cy + 4, cx + 90, cy + 90).Intersect(inside),
           CArtPaint::Vertical(cy + 4, cy + 34, RGB(70, 160, 206), RGB(120, 200, 220)));
    // Three wave dashes, each 16 wide and 1 tall, step 22 right and 7 down.
    for (int i = 0; i < 3; ++i)
        c.Fill(CArtShape::Rect(cx - 30 + 22 * i, cy + 12 + 7 * i, cx - 14 + 22 * i, cy + 13 + 7 * i).Intersect(inside),
               PAL_WHITE, 0.6);
    CArtShape sand = CArtShape::Ellipse(cx - 10, cy + 88, 120, 56).Intersect(inside);
    c.Fill(sand, CArtPaint::Vertical(cy + 32, cy + 82, RGB(250, 226, 178), RGB(232, 196, 140)));
    // The palm.
    std::vector<CArtPoint> trunk = CArtShape::Curve({cx - 40, cy + 50}, {cx - 36, cy + 20}, {cx - 40, cy - 10},
                                                    {cx - 24, cy - 34}, 20);
    c.Fill(CArtShape::Stroke(trunk, 6), RGB(150, 104, 64));
    // A bark tick goes on every third trunk point, starting at index 2.
    for (size_t i = 2; i < trunk.size(); i += 3)
        c.Fill(CArtShape::Stroke({{trunk[i].x - 3, trunk[i].y}, {trunk[i].x + 3, trunk[i].y - 1}}, 1), RGB(110, 76, 46));
    const double pi = 3.14159265358979;
    double topX = cx - 24;
    double topY = cy - 34;
    // Six fronds run at angles from -0.95π in steps of 0.38π up to 0.95π, and since y grows
    // downward a negative sine points up. For i = 0, cos is about -0.988 and sin about -0.156, so
    // the tip lands near (topX - 37.5, topY + 5.9) once the droop of 10 is added.
    for (int i = 0; i < 6; ++i) {
        double a = -pi * 0.95 + i * pi * 0.38;
        double ex = topX + 38 * std::cos(a);
        double ey = topY + 26 * std::sin(a) + 10;
        // The upper curve runs from the crown out to the tip and the lower curve returns to just
        // below the crown; joined, they make one leaf polygon.
        std::vector<CArtPoint> upper = CArtShape::Curve({topX, topY}, {topX + 18 * std::cos(a), topY - 14},
                                                        {ex - 4 * std::cos(a), ey - 10}, {ex, ey}, 12);
        std::vector<CArtPoint> lower = CArtShape::Curve({ex, ey}, {ex - 8 * std::cos(a), ey - 2},
                                                        {topX + 14 * std::cos(a), topY - 2}, {topX, topY + 2}, 12);
        upper.insert(upper.end(), lower.begin(), lower.end());
        c.Fill(CArtShape::Polygon(upper).Intersect(inside), RGB(52, 130, 104));
    }
    // The aeroplane with its trail.
    double px = cx + 36;
    double py = cy - 52;
    // The trail ends at the plane's tail point (px - 14, py + 2) and is drawn first, so the plane
    // covers the join.
    c.Fill(CArtShape::Stroke({{px - 60, py + 14}, {px - 14, py + 2}}, 2).Intersect(inside), PAL_WHITE, 0.8);
    // The fuselage, upper wing, lower wing and tail fin are joined into one union and filled in a
    // single pass.
    CArtShape plane = CArtShape::Polygon({{px - 14, py + 2}, {px + 14, py - 5}, {px + 17, py - 4}, {px + 14, py - 1},
                                          {px - 12, py + 5}})
                          .Union(CArtShape::Polygon({{px - 2, py - 1}, {px + 4, py - 12}, {px + 7, py - 12}, {px + 5, py}}))
                          .Union(CArtShape::Polygon({{px, py + 2}, {px + 8, py + 10}, {px + 11, py + 10}, {px + 6, py}}))
                          .Union(CArtShape::Polygon({{px - 13, py + 3}, {px - 16, py - 5}, {px - 13, py - 5}, {px - 9, py + 1}}));
    c.Fill(plane, RGB(40, 56, 100));
}

void DrawPanel(CArtCanvas& c, const Vignette& v, bool lit)
{
    // lit changes four things: the face fill state, the border colour, the title's second colour
    // and the underline colour.
    EFaceState state = lit ? EFaceState::Hover : EFaceState::Normal;
    // The shadow is offset 2 right and 3 down and reaches 2 below the panel.
    c.FillSoft(CArtShape::RoundRect(v.left + 2, v.top + 3, v.right, v.bottom + 2, 10), RGB(90, 112, 156), 5, 0.3);
    c.Fill(CArtShape::RoundRect(v.left, v.top, v.right, v.bottom, 10), lit ? PAL_WARM_EDGE : RGB(150, 174, 214));
    // The inset of 1 with radius 9 leaves a 1-pixel border in the outer colour, and the face fill
    // spans the panel's inner height.
    c.Fill(CArtShape::RoundRect(v.left + 1, v.top + 1, v.right - 1, v.bottom - 1, 9),
           CButtonFace::Fill(v.top + 1, v.bottom - 1, state));
    int x = static_cast<int>(v.textLeft);
    // The title starts 7 below the panel top at textLeft. Its underline is 1 tall, sits 2 below
    // the title and matches the title's width.
    int y = static_cast<int>(v.top) + 7;
    CArtCoverage title = CArtText("Tahoma Bold", 18).Line(v.title);
    DrawArtText(c, title, x, y, PAL_NAVY, lit ? PAL_WARM_TOP : PAL_WHITE);
    c.Fill(CArtShape::Rect(x, y + title.height + 2, x + title.width, y + title.height + 3), lit ? PAL_WARM_DEEP : PAL_GOLD);
    // The body text wraps to textRight - textLeft, which is 246 for SERVICE. It is left aligned
    // and starts 7 below the title, which is 4 below the underline.
    CArtCoverage body = CArtText("Tahoma", 11).Block(v.text, static_cast<int>(v.textRight - v.textLeft), DT_LEFT);
    c.FillCoverage(body, x, y + title.height + 7, RGB(60, 76, 116));
}

using Painter = void (*)(CArtCanvas&, const CArtShape&, double, double);

void DrawVignette(CArtCanvas& c, const Vignette& v, Painter paint)
{
    // The painter gets the medallion's inside shape so it can clip to it, and the sheen is clipped
    // to the same shape so it stays within the glass.
    CArtMotifs::Medallion(c, v.centre.x, v.centre.y, v.radius, PAL_WHITE);
    paint(c, CArtMotifs::MedallionInside(v.centre.x, v.centre.y, v.radius), v.centre.x, v.centre.y);
    // A soft sheen over the top of the glass.
    c.FillSoft(CArtShape::Ellipse(v.centre.x - v.radius * 0.2, v.centre.y - v.radius * 0.55, v.radius * 0.6, v.radius * 0.3)
                   .Intersect(CArtMotifs::MedallionInside(v.centre.x, v.centre.y, v.radius)),
               PAL_WHITE, 10, 0.25);
}

void DrawRibbon(CArtCanvas& c)
{
    // It starts and ends inside the picture, so no edge cuts it.
    const CArtPoint through[5] = {{452, 34}, SERVICE.centre, RECEPTION.centre, HONEYMOON.centre, {444, 396}};
    std::vector<CArtPoint> path;
    // The ribbon has four pieces, each running from through[i] to through[i + 1]. Its handles are
    // (next - previous) / 5 at each point, and at the ends previous and next are clamped to the
    // end point itself.
    for (int i = 0; i + 1 < 5; ++i) {
        const CArtPoint& p0 = through[i > 0 ? i - 1 : 0];
        const CArtPoint& p1 = through[i];
        const CArtPoint& p2 = through[i + 1];
        const CArtPoint& p3 = through[i + 2 < 5 ? i + 2 : 4];
        std::vector<CArtPoint> piece = CArtShape::Curve(
            p1, {p1.x + (p2.x - p0.x) / 5, p1.y + (p2.y - p0.y) / 5}, {p2.x - (p3.x - p1.x) / 5, p2.y - (p3.y - p1.y) / 5},
            p2, 30);
        // Every piece after the first skips its first point, which is where it meets the piece
        // before.
        path.insert(path.end(), piece.begin() + (i > 0 ? 1 : 0), piece.end());
    }
    // Four layers build the ribbon: a soft shadow moved (2, 4), a tan edge 26 wide, a gradient 24
    // wide that leaves a 1-pixel rim on each side, and a white stripe 8 wide at 0.55.
    c.FillSoft(CArtShape::Stroke(path, 26).Moved(2, 4), RGB(120, 140, 180), 6, 0.3);
    c.Fill(CArtShape::Stroke(path, 26), RGB(214, 170, 104));
    c.Fill(CArtShape::Stroke(path, 24), CArtPaint::Linear(0, 0, HUB_WIDTH, HUB_HEIGHT,
                                                          {{0, RGB(255, 236, 200)}, {0.5, RGB(250, 214, 160)}, {1, RGB(255, 232, 196)}}));
    c.Fill(CArtShape::Stroke(path, 8), PAL_WHITE, 0.55);
}

void DrawHub(CArtCanvas& c, int litTile)
{
    // Flat to its edges: the screen's own fill continues round it.
    c.Fill(CArtShape::Rect(0, 0, HUB_WIDTH, HUB_HEIGHT), PAL_FRAME_BAND);
    // The order matters: ribbon, then panels, then vignettes, so the medallions cover the ribbon
    // where it passes through their centres and also cover the panel ends.
    DrawRibbon(c);
    // A litTile of 0 lights no panel, and 1 to 3 light the service, reception or honeymoon panel.
    DrawPanel(c, SERVICE, litTile == 1);
    DrawPanel(c, RECEPTION, litTile == 2);
    DrawPanel(c, HONEYMOON, litTile == 3);
    DrawVignette(c, SERVICE, PaintService);
    DrawVignette(c, RECEPTION, PaintReception);
    DrawVignette(c, HONEYMOON, PaintHoneymoon);
}

void DrawHubWindow(CDC& dc, int litTile, int x, int y, int width, int height)
{
    // The canvas has the window's size and an x, y offset, while DrawHub always paints in the full
    // picture's coordinates.
    CArtCanvas canvas(width, height, PAL_FRAME_BAND, x, y);
    DrawHub(canvas, litTile);
    canvas.DrawTo(dc);
}

void DrawHubPicture(CDC& dc) { DrawHubWindow(dc, 0, 0, 0, HUB_WIDTH, HUB_HEIGHT); }
// The service tile runs from 0 to 431 by 0 to 155, taking in its panel and the medallion at x 277
// to 429, y 1 to 153.
void DrawServiceLit(CDC& dc) { DrawHubWindow(dc, 1, 0, 0, 431, 155); }
// The reception tile spans x 7 to 483 and y 107 to 262, which reaches the picture's right edge and
// holds the medallion at x 24 to 176.
void DrawReceptionLit(CDC& dc) { DrawHubWindow(dc, 2, 7, 107, 476, 155); }
void DrawHoneymoonLit(CDC& dc) { DrawHubWindow(dc, 3, 19, 263, 355, 160); }

} // namespace

// These sizes have to match the widths and heights that the draw functions pass to DrawHubWindow.
ORVANTA_BITMAP(945, 483, 423, BitmapKind::Opaque, "big events hub", DrawHubPicture);
ORVANTA_BITMAP(948, 431, 155, BitmapKind::Opaque, "hub: service, lit", DrawServiceLit);
ORVANTA_BITMAP(947, 476, 155, BitmapKind::Opaque, "hub: reception, lit", DrawReceptionLit);
ORVANTA_BITMAP(946, 355, 160, BitmapKind::Opaque, "hub: honeymoon, lit", DrawHoneymoonLit);

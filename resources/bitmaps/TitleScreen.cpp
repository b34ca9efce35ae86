// The title screen: five plan tiles along a curved path, the link panel,
// the logo and the first-run banner. Each lit tile is cut from its picture
// drawn with that tile lit, so it lies exactly over the unlit one.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtMotifs.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

#include <cmath>

namespace {

// Colour for the small lines under tile titles and link titles.
constexpr COLORREF INK_SOFT = RGB(76, 94, 134);
// Radius of each tile's disc, passed to CArtMotifs::Medallion.
constexpr double DISC_RADIUS = 39;

// One tile of the title screen: its disc centre, its caption panel rectangle, the x where its text
// starts, a title and up to two lines beneath it.
struct PlanTile {
    CArtPoint centre;
    double left, top, right, bottom; // caption panel
    double textX;
    const char* title;
    // A null line1 makes the title a single line centred in the panel; a null line2 leaves the
    // second small line out.
    const char* line1;
    const char* line2;
};

// Positions in the tiles picture (it is drawn at 38, 50 of the screen).
const PlanTile PLAN_TILES[5] = {
    {{40, 43}, 62, 37, 340, 96, 90, "Overview", "Your wedding at a glance: the summary,", "documents and addresses"},
    {{70, 154}, 98, 145, 372, 193, 120, "The Big Events", "Service, reception and honeymoon", nullptr},
    {{140, 255}, 169, 256, 321, 284, 188, "Guest List", nullptr, nullptr},
    {{247, 344}, 280, 340, 431, 368, 294, "Check List", nullptr, nullptr},
    {{360, 426}, 217, 429, 339, 457, 228, "Budget", nullptr, nullptr},
};

// Pictograms, white, about 36 pixels across round (cx, cy).
void PictogramOverview(CArtCanvas& c, double cx, double cy, COLORREF ink, COLORREF lines)
{
    c.Fill(CArtShape::RoundRect(cx - 11, cy - 13, cx + 11, cy + 15, 2.5), ink);
    c.Fill(CArtShape::RoundRect(cx - 6, cy - 16, cx + 6, cy - 10, 2), lines);
    // Four bars 5 pixels apart. Odd rows stop at cx + 3 and even rows at cx + 7, which gives
    // ragged text lines.
    for (int i = 0; i < 4; ++i)
        c.Fill(CArtShape::Rect(cx - 7, cy - 5 + 5 * i, cx + (i % 2 ? 3 : 7), cy - 3 + 5 * i), lines);
}

// The fourth colour is unused, so the rings use ink alone. They are two outlined circles 14 apart
// that overlap, with a diamond above the right one.
void PictogramRings(CArtCanvas& c, double cx, double cy, COLORREF ink, COLORREF)
{
    CArtShape left = CArtShape::Circle(cx - 7, cy + 3, 10).Outline(3.2);
    CArtShape right = CArtShape::Circle(cx + 7, cy + 3, 10).Outline(3.2);
    c.Fill(left.Union(right), ink);
    c.Fill(CArtShape::Polygon({{cx + 7, cy - 13}, {cx + 11, cy - 9}, {cx + 7, cy - 5}, {cx + 3, cy - 9}}), ink);
}

void PictogramGuests(CArtCanvas& c, double cx, double cy, COLORREF ink, COLORREF lines)
{
    // The back figure is drawn first at 75% strength, so the front figure covers it where they
    // overlap.
    c.Fill(CArtShape::Circle(cx + 7, cy - 6, 5.5), ink, 0.75);
    c.Fill(CArtShape::Ellipse(cx + 7, cy + 10, 10, 8).Intersect(CArtShape::Rect(cx - 4, cy, cx + 18, cy + 11)), ink,
           0.75);
    // Each front part is first drawn inflated by 1.5 in the lines colour, which leaves a rim
    // parting it from the back figure.
    c.Fill(CArtShape::Circle(cx - 4, cy - 4, 6.5).Inflated(1.5), lines);
    c.Fill(CArtShape::Circle(cx - 4, cy - 4, 6.5), ink);
    CArtShape shoulders = CArtShape::Ellipse(cx - 4, cy + 14, 12, 10).Intersect(CArtShape::Rect(cx - 17, cy + 3, cx + 9, cy + 14));
    c.Fill(shoulders.Inflated(1.5), lines);
    c.Fill(shoulders, ink);
}

void PictogramChecklist(CArtCanvas& c, double cx, double cy, COLORREF ink, COLORREF lines)
{
    c.Fill(CArtShape::RoundRect(cx - 12, cy - 14, cx + 12, cy + 15, 2.5), ink);
    for (int i = 0; i < 3; ++i) {
        double y = cy - 7 + 8 * i;
        // Three rows 8 apart starting at cy - 7, each a tick stroke with a bar to its right.
        c.Fill(CArtShape::Stroke({{cx - 8, y}, {cx - 6, y + 2.5}, {cx - 2, y - 2.5}}, 1.8), lines);
        c.Fill(CArtShape::Rect(cx + 1, y - 1, cx + 8, y + 1), lines);
    }
}

void PictogramBudget(CArtCanvas& c, double cx, double cy, COLORREF ink, COLORREF lines)
{
    // Three coins stacked upward 5 apart from cy + 10. Each gets a one-pixel rim in the lines
    // colour so the upper coin stands off the lower one.
    for (int i = 0; i < 3; ++i) {
        double y = cy + 10 - 5 * i;
        c.Fill(CArtShape::Ellipse(cx - 5, y, 10, 4).Inflated(1), lines);
        c.Fill(CArtShape::Ellipse(cx - 5, y, 10, 4), ink);
    }
    // The big coin at (cx + 6, cy - 3) gets the same kind of rim, then an inner ring of radius 7.
    c.Fill(CArtShape::Circle(cx + 6, cy - 3, 10).Inflated(1.2), lines);
    c.Fill(CArtShape::Circle(cx + 6, cy - 3, 10), ink);
    c.Fill(CArtShape::Circle(cx + 6, cy - 3, 7).Outline(1.2), lines);
    // A small star stamped on the coin.
    std::vector<CArtPoint> star;
    // Ten points 36 degrees apart, starting straight up at -1.5708 radians and alternating radius
    // 4.2 and 1.8, make a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        double a = -1.5708 + i * 3.14159265 / 5;
        double r = i % 2 == 0 ? 4.2 : 1.8;
        star.push_back({cx + 6 + r * std::cos(a), cy - 3 + r * std::sin(a)});
    }
    c.Fill(CArtShape::Polygon(star), lines);
}

using Pictogram = void (*)(CArtCanvas&, double, double, COLORREF, COLORREF);
// Indexed by tile index, so its order must match PLAN_TILES: entry i draws the pictogram of tile
// i.
const Pictogram PICTOGRAMS[5] = {PictogramOverview, PictogramRings, PictogramGuests, PictogramChecklist,
                                 PictogramBudget};

// A radial fill with radius 50, centred 10 left of and 14 above the given point. It is warm when
// lit and blue otherwise, and both the tile discs and the link icons use it.
CArtPaint DiscFill(const CArtPoint& c, bool lit)
{
    if (lit)
        return CArtPaint::Radial(c.x - 10, c.y - 14, 50, {{0, RGB(255, 238, 196)}, {0.6, RGB(246, 186, 96)}, {1, RGB(214, 136, 52)}});
    return CArtPaint::Radial(c.x - 10, c.y - 14, 50, {{0, RGB(196, 218, 248)}, {0.6, RGB(132, 162, 210)}, {1, RGB(92, 122, 176)}});
}

// Joins the five disc centres with one smooth line made of four pieces, each a cubic curve from
// one centre to the next.
void DrawPath(CArtCanvas& c)
{
    std::vector<CArtPoint> path;
    for (int i = 0; i + 1 < 5; ++i) {
        // At the ends the missing neighbour is the end centre itself: for i 0, p0 is tile 0, and
        // for i 3, p3 is tile 4.
        CArtPoint p0 = PLAN_TILES[i > 0 ? i - 1 : 0].centre;
        CArtPoint p1 = PLAN_TILES[i].centre;
        CArtPoint p2 = PLAN_TILES[i + 1].centre;
        // The curve below uses control points p1 + (p2 - p0) / 6 and p2 - (p3 - p1) / 6.
        // Neighbouring pieces therefore share a tangent at each centre and meet smoothly.
        CArtPoint p3 = PLAN_TILES[i + 2 < 5 ? i + 2 : 4].centre;
        // Catmull-Rom through the disc centres.
        std::vector<CArtPoint> piece = CArtShape::Curve(
            p1, {p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6}, {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6},
            p2, 20);
        // Every piece after the first drops its first point, which repeats the last point of the
        // piece before.
        path.insert(path.end(), piece.begin() + (i > 0 ? 1 : 0), piece.end());
    }
    c.Fill(CArtShape::Stroke(path, 18), RGB(204, 222, 246));
    c.Fill(CArtShape::Stroke(path, 4), PAL_WHITE, 0.9);
}

// Draws one tile in this order: soft shadow, edge, face, text, disc, pictogram. Later steps cover
// earlier ones, so the disc lies over the left end of the panel; for tile 0 the disc reaches x 79
// and the panel starts at 62.
void DrawPlanTile(CArtCanvas& c, int index, bool lit)
{
    const PlanTile& t = PLAN_TILES[index];
    EFaceState state = lit ? EFaceState::Hover : EFaceState::Normal;
    // The shadow is offset 1 right and 2 down from the panel, so it reaches 1 pixel below it.
    c.FillSoft(CArtShape::RoundRect(t.left + 1, t.top + 2, t.right, t.bottom + 1, 8), RGB(90, 112, 156), 4, 0.25);
    c.Fill(CArtShape::RoundRect(t.left, t.top, t.right, t.bottom, 8), lit ? PAL_WARM_EDGE : RGB(156, 180, 218));
    c.Fill(CArtShape::RoundRect(t.left + 1, t.top + 1, t.right - 1, t.bottom - 1, 7),
           CButtonFace::Fill(t.top + 1, t.bottom - 1, state));

    bool single = t.line1 == nullptr;
    CArtCoverage title = CArtText("Tahoma Bold", single ? 16 : 17).Line(t.title);
    // A single title is centred vertically. For Guest List (top 256, bottom 284) and a title 20
    // high, (256 + 284 - 20) / 2 = 260. Otherwise the title starts 5 below the panel top.
    int titleY = single ? static_cast<int>((t.top + t.bottom - title.height) / 2) : static_cast<int>(t.top) + 5;
    DrawArtText(c, title, static_cast<int>(t.textX), titleY, PAL_NAVY, lit ? PAL_WARM_TOP : PAL_WHITE);
    CArtText small("Tahoma", 12);
    // The two small lines fall 21 and 35 below the top of the title.
    if (t.line1)
        c.FillCoverage(small.Line(t.line1), static_cast<int>(t.textX), titleY + 21, INK_SOFT);
    if (t.line2)
        c.FillCoverage(small.Line(t.line2), static_cast<int>(t.textX), titleY + 35, INK_SOFT);

    CArtMotifs::Medallion(c, t.centre.x, t.centre.y, DISC_RADIUS, DiscFill(t.centre, lit));
    if (lit)
        CArtMotifs::Glow(c, t.centre.x, t.centre.y - 8, 22, PAL_WHITE, 0.45);
    // The pictogram's separating lines use the outer colour of the disc's fill, so they match the
    // disc they sit on.
    PICTOGRAMS[index](c, t.centre.x + 0.5, t.centre.y + 0.5, PAL_WHITE, lit ? RGB(214, 136, 52) : RGB(92, 122, 176));
}

// The whole tiles picture with one tile lit (0 for none), seen through the
// canvas's window.
void DrawPlanTiles(CArtCanvas& c, int litTile)
{
    // Fills the whole 432 x 485 picture in the band colour first, so every window cut from it
    // starts on the same ground.
    c.Fill(CArtShape::Rect(0, 0, 432, 485), PAL_FRAME_BAND);
    DrawPath(c);
    // litTile is one-based: tile i is lit when litTile equals i + 1, so 0 lights none.
    for (int i = 0; i < 5; ++i)
        DrawPlanTile(c, i, litTile == i + 1);
}

// Paints the whole tiles picture and keeps only the width x height window at offset (x, y). Each
// registration repeats that window size.
void DrawTilesWindow(CDC& dc, int litTile, int x, int y, int width, int height)
{
    CArtCanvas canvas(width, height, PAL_FRAME_BAND, x, y);
    DrawPlanTiles(canvas, litTile);
    canvas.DrawTo(dc);
}

void DrawTiles(CDC& dc) { DrawTilesWindow(dc, 0, 0, 0, 432, 485); }
// Tile 1's window spans x 0 to 342 and y 0 to 96. Its disc reaches x 1 to 79, and its panel ends
// at x 340 and y 96.
void DrawTile1Lit(CDC& dc) { DrawTilesWindow(dc, 1, 0, 0, 342, 96); }
// Tile 2's window spans x 30 to 374 and y 111 to 197. That holds its disc (x 31 to 109, y 115 to
// 193) and its panel, whose right edge is 372.
void DrawTile2Lit(CDC& dc) { DrawTilesWindow(dc, 2, 30, 111, 344, 86); }
void DrawTile3Lit(CDC& dc) { DrawTilesWindow(dc, 3, 100, 212, 221, 93); }
void DrawTile4Lit(CDC& dc) { DrawTilesWindow(dc, 4, 207, 301, 225, 86); }
// Tile 5's window spans x 217 to 422 and y 383 to 485, ending at the bottom edge of the picture.
void DrawTile5Lit(CDC& dc) { DrawTilesWindow(dc, 5, 217, 383, 205, 102); }

// The link panel: four rows, 47 high and 53 apart.
struct LinkRow {
    const char* title;
    const char* line;
};

// The row order also sets each icon, because LinkIcon picks its glyph by the same index.
const LinkRow LINK_ROWS[4] = {
    {"Forum", "Talk with other couples"},
    {"Web Site", "Visit the Orvanta web site"},
    {"Load & Save", "Back up or restore your plan"},
    {"Local Suppliers", "Find suppliers near you"},
};

// Row 0 draws speech bubbles, 1 a globe and 2 arrows; any other row falls to the map pin.
void LinkIcon(CArtCanvas& c, int row, double cx, double cy)
{
    const COLORREF ink = PAL_WHITE;
    switch (row) {
    case 0: // two speech bubbles
        c.Fill(CArtShape::RoundRect(cx - 9, cy - 8, cx + 4, cy + 1, 3)
                   .Union(CArtShape::Polygon({{cx - 6, cy}, {cx - 7, cy + 5}, {cx - 2, cy}})),
               ink);
        c.Fill(CArtShape::RoundRect(cx - 2, cy - 3, cx + 10, cy + 6, 3)
                   .Union(CArtShape::Polygon({{cx + 5, cy + 5}, {cx + 8, cy + 9}, {cx + 8, cy + 5}})),
               ink, 0.8);
        break;
    case 1: { // a globe
        CArtShape globe = CArtShape::Circle(cx, cy, 9);
        c.Fill(globe.Outline(1.8), ink);
        c.Fill(CArtShape::Ellipse(cx, cy, 4, 9).Outline(1.5), ink);
        c.Fill(CArtShape::Rect(cx - 9, cy - 0.75, cx + 9, cy + 0.75), ink);
        // The two latitude bars are clipped to the globe's disc so they end on its outline.
        c.Fill(CArtShape::Rect(cx - 8, cy - 5, cx + 8, cy - 4).Intersect(globe), ink);
        c.Fill(CArtShape::Rect(cx - 8, cy + 4, cx + 8, cy + 5).Intersect(globe), ink);
        break;
    }
    case 2: // two arrows, up and down
        c.Fill(CArtShape::Polygon({{cx - 5, cy - 10}, {cx - 10, cy - 4}, {cx - 7, cy - 4}, {cx - 7, cy + 9},
                                   {cx - 3, cy + 9}, {cx - 3, cy - 4}, {cx, cy - 4}}),
               ink);
        c.Fill(CArtShape::Polygon({{cx + 5, cy + 10}, {cx + 10, cy + 4}, {cx + 7, cy + 4}, {cx + 7, cy - 9},
                                   {cx + 3, cy - 9}, {cx + 3, cy + 4}, {cx, cy + 4}}),
               ink);
        break;
    default: // a map pin
        // A circle joined to a downward triangle, with a hole cut from the circle's centre.
        c.Fill(CArtShape::Circle(cx, cy - 3, 7).Union(CArtShape::Polygon({{cx - 6, cy}, {cx, cy + 10}, {cx + 6, cy}}))
                   .Minus(CArtShape::Circle(cx, cy - 3, 2.8)),
               ink);
        break;
    }
}

void DrawLinkPanel(CArtCanvas& c, int litRow)
{
    c.Fill(CArtShape::RoundRect(0, 0, 233, 206, 8), RGB(150, 174, 212));
    c.Fill(CArtShape::RoundRect(1, 1, 232, 205, 7), CArtPaint::Vertical(1, 205, RGB(236, 244, 253), RGB(212, 227, 247)));
    CArtText title("Tahoma Bold", 14);
    CArtText small("Tahoma", 11);
    for (int row = 0; row < 4; ++row) {
        // litRow is one-based like litTile: a row is lit when litRow equals its index + 1.
        bool lit = row + 1 == litRow;
        double y0 = 53.0 * row;
        // Rows start 53 apart. Each face runs from y0 + 3 to y0 + 44, and the icon centre at y0 +
        // 23.5 sits midway between them.
        CButtonFace::Draw(c, 4, y0 + 3, 229, y0 + 44, 6, lit ? EFaceState::Hover : EFaceState::Normal);
        CArtPoint icon{26, y0 + 23.5};
        c.Fill(CArtShape::Circle(icon.x, icon.y, 15), DiscFill(icon, lit));
        LinkIcon(c, row, icon.x, icon.y);
        DrawArtText(c, title.Line(LINK_ROWS[row].title), 50, static_cast<int>(y0) + 8, PAL_NAVY, CLR_INVALID);
        c.FillCoverage(small.Line(LINK_ROWS[row].line), 50, static_cast<int>(y0) + 26, INK_SOFT);
        // A chevron at the right edge, warm on the lit row.
        c.Fill(CArtShape::Stroke({{212, y0 + 18.5}, {217, y0 + 23.5}, {212, y0 + 28.5}}, 2.2),
               lit ? PAL_WARM_EDGE : PAL_STEEL_DARK);
    }
}

void DrawLinkWindow(CDC& dc, int litRow)
{
    // A lit row gets a window 47 high that starts at 53 * (litRow - 1); for litRow 4 that is 159
    // to 206, the foot of the panel. With 0 the window is the whole panel, 206 high.
    int top = litRow > 0 ? 53 * (litRow - 1) : 0;
    CArtCanvas canvas(233, litRow > 0 ? 47 : 206, PAL_WHITE, 0, top);
    DrawLinkPanel(canvas, litRow);
    canvas.DrawTo(dc);
}

void DrawLinks(CDC& dc) { DrawLinkWindow(dc, 0); }
void DrawForumLit(CDC& dc) { DrawLinkWindow(dc, 1); }
void DrawWebSiteLit(CDC& dc) { DrawLinkWindow(dc, 2); }
void DrawLoadSaveLit(CDC& dc) { DrawLinkWindow(dc, 3); }
void DrawSuppliersLit(CDC& dc) { DrawLinkWindow(dc, 4); }

// The logo: the rings and the name on a quiet card.
void DrawLogo(CDC& dc)
{
    CArtCanvas c(191, 83, PAL_WHITE);
    c.Fill(CArtShape::Rect(0, 0, 191, 83), RGB(170, 190, 224));
    c.Fill(CArtShape::Rect(1, 1, 190, 82), CArtPaint::Vertical(1, 82, PAL_WHITE, RGB(230, 241, 253)));
    CArtMotifs::Glow(c, 38, 42, 30, PAL_PALE_CYAN, 0.9);
    CArtMotifs::Rings(c, 38, 44, 15, 4.2);
    DrawArtText(c, CArtText("Tahoma Bold", 27).Line("Orvanta"), 70, 13, PAL_NAVY, RGB(190, 206, 232));
    c.FillCoverage(CArtText("Tahoma", 14).Line("Wedding Planner"), 75, 50, PAL_STEEL_DARK);
    c.Fill(CArtShape::Rect(75, 47, 178, 48), PAL_GOLD);
    c.DrawTo(dc);
}

// The first-run banner: two frames, bright and dim, pointing at the Help
// button to its left. Its top five rows repeat the foot of the caption bar.
void DrawBannerFrame(CArtCanvas& c, int top, bool bright)
{
    // The first five rows copy the foot of the caption bar, from top to bottom.
    const COLORREF bar[5] = {PAL_CAPTION_BAR, PAL_CAPTION_BAR, PAL_CAPTION_LINE1, PAL_CAPTION_LINE2,
                             PAL_CAPTION_LINE3};
    for (int i = 0; i < 5; ++i)
        c.Fill(CArtShape::Rect(0, top + i, 347, top + i + 1), bar[i]);
    c.Fill(CArtShape::Rect(0, top + 5, 347, top + 25), PAL_FRAME_BAND);
    COLORREF edge = bright ? PAL_WARM_EDGE : RGB(222, 176, 112);
    // A rounded pill joined to a triangle whose tip at x 1 points left, toward the Help button.
    CArtShape pill = CArtShape::RoundRect(12, top + 6, 346, top + 25, 9.5)
                         .Union(CArtShape::Polygon({{1.0, top + 5.5}, {20.0, top + 9.0}, {14.0, top + 19.0}}));
    c.Fill(pill, edge);
    // Filling the pill shrunk by one pixel over the edge-coloured pill leaves a one-pixel border.
    c.Fill(pill.Inflated(-1), bright ? CArtPaint::Vertical(top + 6, top + 25, PAL_WARM_TOP, PAL_WARM_BOTTOM)
                                     : CArtPaint::Vertical(top + 6, top + 25, RGB(255, 251, 242), RGB(255, 234, 198)));
    CArtCoverage text = CArtText("Tahoma Bold", 12).Line("New here? Click the Help icon to get started");
    // Centres the words across x 24 to 346, which is 322 wide, and down the pill's 19 rows from
    // top + 6.
    DrawArtText(c, text, 24 + (322 - text.width) / 2, top + 6 + (19 - text.height) / 2,
                bright ? PAL_NAVY : PAL_NAVY_SOFT, CLR_INVALID);
}

void DrawBanner(CDC& dc)
{
    // Two 25-row frames stacked one above the other: bright at 0 and dim at 25.
    CArtCanvas c(347, 50, PAL_FRAME_BAND);
    DrawBannerFrame(c, 0, true);
    DrawBannerFrame(c, 25, false);
    c.DrawTo(dc);
}

} // namespace

// Each registration repeats the size its drawing function uses: the window sizes for the tiles and
// links, and the canvas sizes for the logo and banner.
ORVANTA_BITMAP(939, 432, 485, BitmapKind::Opaque, "title screen: plan tiles", DrawTiles);
ORVANTA_BITMAP(941, 342, 96, BitmapKind::Opaque, "overview tile, lit", DrawTile1Lit);
ORVANTA_BITMAP(940, 344, 86, BitmapKind::Opaque, "big events tile, lit", DrawTile2Lit);
ORVANTA_BITMAP(757, 221, 93, BitmapKind::Opaque, "guest list tile, lit", DrawTile3Lit);
ORVANTA_BITMAP(756, 225, 86, BitmapKind::Opaque, "check list tile, lit", DrawTile4Lit);
ORVANTA_BITMAP(759, 205, 102, BitmapKind::Opaque, "budget tile, lit", DrawTile5Lit);
ORVANTA_BITMAP(938, 233, 206, BitmapKind::Opaque, "title screen: link panel", DrawLinks);
ORVANTA_BITMAP(942, 233, 47, BitmapKind::Opaque, "forum link, lit", DrawForumLit);
ORVANTA_BITMAP(944, 233, 47, BitmapKind::Opaque, "web site link, lit", DrawWebSiteLit);
ORVANTA_BITMAP(943, 233, 47, BitmapKind::Opaque, "load and save link, lit", DrawLoadSaveLit);
ORVANTA_BITMAP(967, 233, 47, BitmapKind::Opaque, "suppliers link, lit", DrawSuppliersLit);
ORVANTA_BITMAP(1011, 191, 83, BitmapKind::Opaque, "logo", DrawLogo);
ORVANTA_BITMAP(991, 347, 50, BitmapKind::Opaque, "first-run banner, two frames", DrawBanner);

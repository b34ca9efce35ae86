// The splash picture and its progress dot. The dots land in sockets drawn
// on a flat panel, so each copied dot covers its socket exactly.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtMotifs.h"
#include "resources/bitmaps/CArtText.h"

namespace {

constexpr COLORREF PROGRESS_PANEL = RGB(246, 250, 255);
constexpr int DOT_X = 488; // first dot; each next one 7 pixels right
constexpr int DOT_Y = 244;
constexpr int DOT_COUNT = 9;

void DrawSplash(CDC& dc)
{
    CArtCanvas c(560, 360, PAL_WHITE);
    c.Fill(CArtShape::Rect(0, 0, 560, 360),
           CArtPaint::Linear(0, 0, 560, 360, {{0, RGB(240, 250, 255)}, {0.5, RGB(200, 222, 248)}, {1, RGB(136, 164, 212)}}));
    CArtMotifs::Glow(c, 470, 70, 120, PAL_WHITE, 0.45);
    CArtMotifs::Glow(c, 80, 320, 140, PAL_WHITE, 0.35);
    CArtMotifs::Glow(c, 300, 180, 60, PAL_WHITE, 0.25);

    // Ribbons sweeping across the picture.
    std::vector<CArtPoint> sweep = CArtShape::Curve({-20, 300}, {160, 200}, {360, 330}, {580, 230}, 60);
    c.FillSoft(CArtShape::Stroke(sweep, 34), PAL_WHITE, 6, 0.35);
    c.Fill(CArtShape::Stroke(sweep, 2), PAL_GOLD, 0.9);
    std::vector<CArtPoint> second = CArtShape::Curve({-20, 330}, {200, 250}, {380, 360}, {580, 270}, 60);
    c.Fill(CArtShape::Stroke(second, 1.2), PAL_WHITE, 0.8);

    // The rings and the name.
    CArtMotifs::Glow(c, 140, 150, 70, PAL_WHITE, 0.8);
    CArtMotifs::Rings(c, 140, 152, 40, 9);
    DrawArtText(c, CArtText("Tahoma Bold", 64).Line("Orvanta"), 226, 92, CArtPaint::Vertical(100, 160, RGB(44, 66, 128), PAL_NAVY),
                RGB(210, 226, 248));
    c.Fill(CArtShape::Rect(232, 172, 500, 174), CArtPaint::Linear(232, 0, 500, 0, {{0, PAL_GOLD}, {1, RGB(232, 184, 82)}}));
    c.FillCoverage(CArtText("Tahoma", 24).Line("Wedding Planner"), 232, 182, PAL_STEEL_DARK);
    c.FillCoverage(CArtText("Tahoma", 13).Line("Every part of the big day, in one plan."), 24, 326, PAL_NAVY_SOFT);

    // Progress: a flat panel with a socket for each dot.
    c.FillSoft(CArtShape::RoundRect(426, 235, 558, 261, 13), RGB(90, 112, 156), 4, 0.3);
    c.Fill(CArtShape::RoundRect(424, 233, 556, 259, 13), RGB(170, 190, 224));
    c.Fill(CArtShape::RoundRect(425, 234, 555, 258, 12), PROGRESS_PANEL);
    c.FillCoverage(CArtText("Tahoma Bold", 11).Line("Loading"), 436, 240, PAL_NAVY_SOFT);
    for (int i = 0; i < DOT_COUNT; ++i)
        c.Fill(CArtShape::Circle(DOT_X + 7 * i + 3, DOT_Y + 3, 2.3).Outline(1), RGB(190, 204, 230));
    c.DrawTo(dc);
}

void DrawProgressDot(CDC& dc)
{
    CArtCanvas c(6, 6, PROGRESS_PANEL);
    c.Fill(CArtShape::Circle(3, 3, 3), PAL_WARM_EDGE);
    c.Fill(CArtShape::Circle(3, 3, 2.2), CArtPaint::Radial(2.2, 2.2, 3, {{0, RGB(255, 236, 170)}, {1, PAL_WARM_DEEP}}));
    c.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(804, 560, 360, BitmapKind::Opaque, "splash", DrawSplash);
ORVANTA_BITMAP(435, 6, 6, BitmapKind::Opaque, "progress dot", DrawProgressDot);

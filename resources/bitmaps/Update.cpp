// The updater popup's face and its band picture in full colour, which is
// uncovered from the left over the faded band as the download goes on.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtMotifs.h"
#include "resources/bitmaps/CArtText.h"

namespace {

constexpr int BAND_X = 2;
constexpr int BAND_Y = 44;
constexpr int BAND_WIDTH = 356;
constexpr int BAND_HEIGHT = 123;

// The band's scene: sky, ribbons and the rings, at the band's own origin.
void PaintBand(CArtCanvas& c, double x, double y)
{
    c.Fill(CArtShape::Rect(x, y, x + BAND_WIDTH, y + BAND_HEIGHT),
           CArtPaint::Linear(x, y, x + BAND_WIDTH, y + BAND_HEIGHT,
                             {{0, RGB(240, 250, 255)}, {0.5, RGB(196, 218, 248)}, {1, RGB(120, 150, 206)}}));
    CArtMotifs::Glow(c, x + 290, y + 30, 70, PAL_WHITE, 0.5);
    std::vector<CArtPoint> sweep =
        CArtShape::Curve({x - 10, y + 100}, {x + 100, y + 40}, {x + 220, y + 120}, {x + 370, y + 50}, 50);
    c.FillSoft(CArtShape::Stroke(sweep, 24), PAL_WHITE, 5, 0.4);
    c.Fill(CArtShape::Stroke(sweep, 2), PAL_GOLD, 0.9);
    CArtMotifs::Rings(c, x + 178, y + 62, 30, 7);
}

void DrawUpdateFace(CDC& dc)
{
    CArtCanvas c(360, 256, PAL_FRAME_BACKGROUND);
    c.Fill(CArtShape::Rect(0, 0, 360, 44), PAL_STEEL_BLUE);
    c.FillCoverage(CArtText("Tahoma Bold", 12).Line("A critical update is being downloaded."), 12, 6, PAL_WHITE);
    c.FillCoverage(CArtText("Tahoma", 11).Line("It will install itself once it has been downloaded."), 12, 24,
                   PAL_WHITE);
    PaintBand(c, BAND_X, BAND_Y);
    // Faded until the download uncovers the colour.
    c.Fill(CArtShape::Rect(BAND_X, BAND_Y, BAND_X + BAND_WIDTH, BAND_Y + BAND_HEIGHT), PAL_WHITE, 0.65);
    CArtMotifs::Rings(c, 150, 212, 16, 4);
    c.FillCoverage(CArtText("Tahoma Bold", 18).Line("Orvanta"), 176, 198, PAL_NAVY);
    c.DrawTo(dc);
}

void DrawUpdateBand(CDC& dc)
{
    CArtCanvas c(BAND_WIDTH, BAND_HEIGHT, PAL_WHITE);
    PaintBand(c, 0, 0);
    c.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(927, 360, 256, BitmapKind::Opaque, "updater face", DrawUpdateFace);
ORVANTA_BITMAP(926, 356, 123, BitmapKind::Opaque, "updater band in colour", DrawUpdateBand);

// Smaller pictures: the rights notice, the invitation to advertisers, the
// debug window's backgrounds and the program's icon.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtMotifs.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// The notice picture: a grey band, a large eye, four centred lines.
void DrawNotice(CDC& dc)
{
    // The white background is wholly covered by the gradient band drawn next.
    CArtCanvas c(340, 68, PAL_WHITE);
    c.Fill(CArtShape::Rect(0, 0, 340, 68), CArtPaint::Vertical(0, 68, RGB(226, 229, 236), RGB(186, 192, 205)));
    // A lighter top row and a darker bottom row edge the band.
    c.Fill(CArtShape::Rect(0, 0, 340, 1), RGB(246, 247, 250));
    c.Fill(CArtShape::Rect(0, 67, 340, 68), RGB(150, 156, 170));
    // The eye: the lids as two arcs meeting at the corners.
    double cx = 46;
    double cy = 34;
    // Two circles of radius 36 whose centres lie 26 above and below the eye meet in a lens 10 rows
    // each side of the centre and about 25 pixels each side across (the square root of 36 squared
    // minus 26 squared).
    CArtShape lids = CArtShape::Circle(cx, cy + 26, 36).Intersect(CArtShape::Circle(cx, cy - 26, 36));
    // The order matters: a soft shadow offset down and right, then a lid outline 1.2 pixels wider,
    // then the white of the eye over both.
    c.FillSoft(lids.Moved(1, 2), RGB(90, 96, 112), 4, 0.4);
    c.Fill(lids.Inflated(1.2), RGB(60, 66, 84));
    c.Fill(lids, CArtPaint::Vertical(cy - 12, cy + 12, RGB(236, 238, 244), PAL_WHITE));
    // The iris's radius of 11 exceeds the lens's half-height of 10, so it is clipped to the lids.
    CArtShape iris = CArtShape::Circle(cx, cy, 11).Intersect(lids);
    c.Fill(iris, CArtPaint::Radial(cx - 2, cy - 3, 12, {{0, RGB(150, 190, 240)}, {0.7, RGB(70, 110, 180)}, {1, RGB(40, 64, 120)}}));
    c.Fill(CArtShape::Circle(cx, cy, 5), RGB(20, 26, 44));
    c.FillSoft(CArtShape::Circle(cx - 3.5, cy - 4, 1.8), PAL_WHITE, 2, 1);
    // The brow arcs above the eye, from 27 pixels left of its centre to 27 right.
    c.Fill(CArtShape::Stroke(CArtShape::Curve({cx - 27, cy - 2}, {cx - 12, cy - 22}, {cx + 12, cy - 22}, {cx + 27, cy - 2}), 1.6),
           RGB(60, 66, 84));
    const char* lines[4] = {"Orvanta wedding planner", "Copyright of its authors. All rights reserved.",
                            "Licensed to its user for personal use only.", "Copying or selling it is not permitted."};
    CArtText title("Tahoma Bold", 11);
    CArtText text("Tahoma", 11);
    for (int i = 0; i < 4; ++i) {
        // Only the first line is in bold, as a title.
        CArtCoverage line = i == 0 ? title.Line(lines[i]) : text.Line(lines[i]);
        // Each line is centred in a column 236 wide from x 96, on rows 6, 20, 34 and 48.
        c.FillCoverage(line, 96 + (236 - line.width) / 2, 6 + 14 * i, RGB(36, 40, 52));
    }
    c.DrawTo(dc);
}

// The invitation to advertisers at the foot of the sponsored links.
void DrawAdvertisers(CDC& dc)
{
    CArtCanvas c(246, 88, PAL_WHITE);
    // The gradient fill is inset by 1 pixel, leaving a 1-pixel dark border with a matching rounded
    // corner.
    c.Fill(CArtShape::RoundRect(0, 0, 246, 88, 8), PAL_STEEL_DARK);
    c.Fill(CArtShape::RoundRect(1, 1, 245, 87, 7),
           CArtPaint::Linear(0, 0, 246, 88, {{0, RGB(120, 152, 206)}, {1, RGB(62, 90, 150)}}));
    CArtMotifs::Glow(c, 214, 22, 50, PAL_WHITE, 0.25);
    CArtMotifs::Rings(c, 214, 26, 11, 3.0);
    DrawArtText(c, CArtText("Tahoma Bold", 17).Line("Advertise here"), 14, 10, PAL_WHITE, RGB(30, 48, 96));
    c.FillCoverage(CArtText("Tahoma", 12).Block("Reach couples while they plan their wedding.", 150, DT_LEFT), 14, 32,
                   RGB(226, 236, 252));
    // The button face is drawn lit, and its words are centred in its 110 x 20 box.
    CButtonFace::Draw(c, 14, 60, 124, 80, 10, EFaceState::Hover);
    CArtCoverage more = CArtText("Tahoma Bold", 11).Line("Find out more");
    c.FillCoverage(more, 14 + (110 - more.width) / 2, 60 + (20 - more.height) / 2, PAL_NAVY);
    c.DrawTo(dc);
}

// The debug window's backgrounds: its caption bar and a white log area.
void DrawDebugBackground(CDC& dc, int height)
{
    // The layers go from back to front: the band down to row 40, the 23-row caption bar with three
    // 1-pixel lines under it, the heading strip at rows 40 to 68, and then a log area bordered by
    // 1 pixel that stops 12 pixels short of the bottom.
    CArtCanvas c(300, height, PAL_FRAME_BACKGROUND);
    c.Fill(CArtShape::Rect(0, 0, 300, height), PAL_FRAME_BACKGROUND);
    c.Fill(CArtShape::Rect(0, 0, 300, 40), PAL_FRAME_BAND);
    c.Fill(CArtShape::Rect(0, 0, 300, 23), PAL_CAPTION_BAR);
    c.Fill(CArtShape::Rect(0, 23, 300, 24), PAL_CAPTION_LINE1);
    c.Fill(CArtShape::Rect(0, 24, 300, 25), PAL_CAPTION_LINE2);
    c.Fill(CArtShape::Rect(0, 25, 300, 26), PAL_CAPTION_LINE3);
    c.Fill(CArtShape::Rect(12, 40, 288, 68), PAL_HEADING_STRIP);
    DrawArtText(c, CArtText("Tahoma Bold", 14).Line("Debug log"), 22, 46, PAL_WHITE, RGB(40, 62, 112));
    c.Fill(CArtShape::Rect(12, 74, 288, height - 12), PAL_STEEL_DARK);
    c.Fill(CArtShape::Rect(13, 75, 287, height - 13), PAL_WHITE);
    c.DrawTo(dc);
}

void DrawDebugShort(CDC& dc) { DrawDebugBackground(dc, 200); }
void DrawDebugTall(CDC& dc) { DrawDebugBackground(dc, 600); }

// The program's icon: the rings on a steel-blue tile. Windows show it as
// it is, without transparency, so the tile fills the square.
void DrawIcon(CDC& dc)
{
    // The navy background is left as a 1-pixel border around the gradient tile, which spans 1 to
    // 31 each way.
    CArtCanvas c(32, 32, PAL_NAVY);
    c.Fill(CArtShape::Rect(1, 1, 31, 31), CArtPaint::Vertical(1, 31, RGB(190, 212, 244), RGB(96, 126, 184)));
    CArtMotifs::Glow(c, 16, 13, 14, PAL_WHITE, 0.5);
    CArtMotifs::Rings(c, 16, 17, 7.5, 2.6);
    c.DrawTo(dc);
}

} // namespace

// The sizes given here must agree with the canvases that the draw functions make.
ORVANTA_BITMAP(1002, 340, 68, BitmapKind::Opaque, "notice picture", DrawNotice);
ORVANTA_BITMAP(937, 246, 88, BitmapKind::Opaque, "advertisers picture", DrawAdvertisers);
ORVANTA_BITMAP(202, 300, 200, BitmapKind::Opaque, "debug window background", DrawDebugShort);
ORVANTA_BITMAP(285, 300, 600, BitmapKind::Opaque, "debug window background, tall", DrawDebugTall);
ORVANTA_BITMAP(1018, 32, 32, BitmapKind::Opaque, "program icon", DrawIcon);

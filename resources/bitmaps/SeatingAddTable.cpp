// The add-table popup's face: its heading band, the name label, the note
// on the table's size, the width and height labels beside their spin boxes
// (at x 231, y 176 and 204) and the box in which the table's cells are
// previewed (from x 32, y 176, up to six cells each way).

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"

#include <utility>

namespace {

void DrawAddTable(CDC& dc)
{
    CArtCanvas canvas(293, 317, PAL_FRAME_BAND);
    canvas.Fill(CArtShape::Rect(0, 0, 293, 40), PAL_CAPTION_BAR);
    canvas.Fill(CArtShape::Rect(0, 40, 293, 317).Outline(2), PAL_STEEL_DARK);
    DrawArtText(canvas, CArtText("Tahoma Bold", 18).Line("ADD A TABLE"), 20, 11, PAL_WHITE, PAL_NAVY);
    CArtText bold("Tahoma Bold", 13);
    CArtText body("Tahoma", 12);
    DrawArtText(canvas, bold.Line("Table Name:"), 26, 78, PAL_NAVY);
    DrawArtText(canvas, bold.Line("Initial Size of Table"), 26, 128, PAL_NAVY);
    DrawArtText(canvas, body.Line("(Note: This can be changed at any time)"), 26, 145, PAL_NAVY_SOFT);
    // The labels end a few pixels before the spin boxes.
    for (const auto& [label, y] : {std::pair<const char*, int>{"Width:", 180}, {"Height:", 208}}) {
        CArtCoverage text = bold.Line(label);
        DrawArtText(canvas, text, 225 - text.width, y, PAL_NAVY);
    }
    // The preview's box holds a table of up to 6 by 6 cells of 20 pixels.
    canvas.Fill(CArtShape::Rect(26, 170, 158, 302), PAL_WHITE);
    canvas.Fill(CArtShape::Rect(26, 170, 158, 302).Outline(1), PAL_STEEL_DARK);
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(660, 293, 317, BitmapKind::Opaque, "add-table popup: heading, labels and preview box", DrawAddTable);

// Tool-bar buttons that several list screens share: edit, delete, move up
// and down, print and print to a text file. Each is a button face on the
// caption bar with its glyph; lit faces are warm, disabled ones grey.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CButtonFace.h"

namespace {

// Selects the glyph that DrawTool paints on the face.
enum class ETool { Edit, Delete, Up, Down, Print, PrintToFile };

// Every glyph except PrintToFile is placed round the button centre (w / 2, h / 2). PrintToFile
// uses fixed x from 4 to 35, which fits its 38-wide button.
CArtShape ToolGlyph(ETool tool, double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    switch (tool) {
    case ETool::Edit: // a pencil
        // Cutting a 1-wide stroke out of the 3.2-wide one leaves a hollow pencil.
        return CArtShape::Stroke({{cx - 5, cy + 5}, {cx + 5, cy - 5}}, 3.2)
            .Minus(CArtShape::Stroke({{cx - 3.6, cy + 3.6}, {cx + 4.2, cy - 4.2}}, 1.0));
    case ETool::Delete: // a cross
        return CArtShape::Stroke({{cx - 4.5, cy - 4.5}, {cx + 4.5, cy + 4.5}}, 2.4)
            .Union(CArtShape::Stroke({{cx + 4.5, cy - 4.5}, {cx - 4.5, cy + 4.5}}, 2.4));
    case ETool::Up:
        // A triangle on a 4-wide shaft; Down draws the same shape mirrored.
        return CArtShape::Polygon({{cx - 5.5, cy + 1}, {cx, cy - 5.5}, {cx + 5.5, cy + 1}})
            .Union(CArtShape::Rect(cx - 2, cy, cx + 2, cy + 5.5));
    case ETool::Down:
        return CArtShape::Polygon({{cx - 5.5, cy - 1}, {cx, cy + 5.5}, {cx + 5.5, cy - 1}})
            .Union(CArtShape::Rect(cx - 2, cy - 5.5, cx + 2, cy));
    case ETool::Print: { // a printer with its sheet
        CArtShape body = CArtShape::RoundRect(cx - 7, cy - 2, cx + 7, cy + 4, 1.2);
        CArtShape sheet = CArtShape::Rect(cx - 4, cy - 7, cx + 4, cy - 1);
        CArtShape slot = CArtShape::Rect(cx - 4, cy + 1, cx + 4, cy + 2);
        // The slot is cut from the body, and the sheet above and the page below are added as
        // 1.2-wide outlines, all united into one shape.
        return body.Minus(slot).Union(sheet.Outline(1.2)).Union(CArtShape::Rect(cx - 4, cy + 3, cx + 4, cy + 7).Outline(1.2));
    }
    case ETool::PrintToFile: { // a printer, an arrow and a page of text
        CArtShape body = CArtShape::RoundRect(4, cy - 3, 14, cy + 4, 1.2);
        CArtShape arrow = CArtShape::Stroke({{16, cy}, {22, cy}}, 1.6)
                              .Union(CArtShape::Polygon({{21, cy - 3}, {25, cy}, {21, cy + 3}}));
        CArtShape page = CArtShape::Rect(27, cy - 7, 35, cy + 7).Outline(1.2);
        CArtShape lines = CArtShape::Rect(29, cy - 4, 33, cy - 3)
                              .Union(CArtShape::Rect(29, cy - 1, 33, cy))
                              .Union(CArtShape::Rect(29, cy + 2, 33, cy + 3));
        return body.Union(arrow).Union(page).Union(lines);
    }
    }
    // Reached only for a value outside the enum; it returns a zero-size rectangle.
    return CArtShape::Rect(0, 0, 0, 0);
}

// Draws the face, then the glyph in the state's ink, on the caption-bar colour. The sprite flag
// picks DrawCoveredTo instead of DrawTo.
void DrawTool(CDC& dc, int w, int h, ETool tool, EFaceState state, bool sprite)
{
    CArtCanvas canvas(w, h, PAL_CAPTION_BAR);
    CButtonFace::Draw(canvas, 0, 0, w, h, 4, state);
    canvas.Fill(ToolGlyph(tool, w, h), CButtonFace::Ink(state));
    if (sprite)
        canvas.DrawCoveredTo(dc);
    else
        canvas.DrawTo(dc);
}

// Print buttons are never disabled: they have no grey state.
#define TOOL_LIT_STATES(Name, w, h, tool, sprite)                                                                \
    void Draw##Name##Normal(CDC& dc) { DrawTool(dc, w, h, tool, EFaceState::Normal, sprite); }                \
    void Draw##Name##Hover(CDC& dc) { DrawTool(dc, w, h, tool, EFaceState::Hover, sprite); }
// Adds a Disabled function to the Normal and Hover ones from TOOL_LIT_STATES, giving three
// functions per tool.
#define TOOL_STATES(Name, w, h, tool, sprite)                                                                    \
    TOOL_LIT_STATES(Name, w, h, tool, sprite)                                                                    \
    void Draw##Name##Disabled(CDC& dc) { DrawTool(dc, w, h, tool, EFaceState::Disabled, sprite); }

// These widths must match the registrations below. Only Up and Down pass true for sprite.
TOOL_STATES(Edit, 24, 19, ETool::Edit, false)
TOOL_STATES(Delete, 26, 19, ETool::Delete, false)
TOOL_STATES(Up, 25, 19, ETool::Up, true)
TOOL_STATES(Down, 23, 19, ETool::Down, true)
TOOL_LIT_STATES(Print, 22, 19, ETool::Print, false)
TOOL_LIT_STATES(PrintToFile, 38, 19, ETool::PrintToFile, false)

} // namespace

ORVANTA_BITMAP(399, 24, 19, BitmapKind::Opaque, "edit", DrawEditNormal);
ORVANTA_BITMAP(397, 24, 19, BitmapKind::Opaque, "edit, lit", DrawEditHover);
ORVANTA_BITMAP(400, 24, 19, BitmapKind::Opaque, "edit, disabled", DrawEditDisabled);
ORVANTA_BITMAP(405, 26, 19, BitmapKind::Opaque, "delete", DrawDeleteNormal);
ORVANTA_BITMAP(403, 26, 19, BitmapKind::Opaque, "delete, lit", DrawDeleteHover);
ORVANTA_BITMAP(406, 26, 19, BitmapKind::Opaque, "delete, disabled", DrawDeleteDisabled);
// Each sprite state has two entries, an image and a mask. Both are drawn by the same function, so
// each pair comes from one drawing.
ORVANTA_BITMAP(445, 25, 19, BitmapKind::SpriteImage, "move up", DrawUpNormal);
ORVANTA_BITMAP(446, 25, 19, BitmapKind::SpriteMask, "mask of move up 445", DrawUpNormal);
ORVANTA_BITMAP(443, 25, 19, BitmapKind::SpriteImage, "move up, lit", DrawUpHover);
ORVANTA_BITMAP(444, 25, 19, BitmapKind::SpriteMask, "mask of move up 443", DrawUpHover);
ORVANTA_BITMAP(441, 25, 19, BitmapKind::SpriteImage, "move up, disabled", DrawUpDisabled);
ORVANTA_BITMAP(442, 25, 19, BitmapKind::SpriteMask, "mask of move up 441", DrawUpDisabled);
ORVANTA_BITMAP(451, 23, 19, BitmapKind::SpriteImage, "move down", DrawDownNormal);
ORVANTA_BITMAP(447, 23, 19, BitmapKind::SpriteMask, "mask of move down 451", DrawDownNormal);
ORVANTA_BITMAP(449, 23, 19, BitmapKind::SpriteImage, "move down, lit", DrawDownHover);
ORVANTA_BITMAP(450, 23, 19, BitmapKind::SpriteMask, "mask of move down 449", DrawDownHover);
ORVANTA_BITMAP(452, 23, 19, BitmapKind::SpriteImage, "move down, disabled", DrawDownDisabled);
ORVANTA_BITMAP(448, 23, 19, BitmapKind::SpriteMask, "mask of move down 452", DrawDownDisabled);
// Print and print-to-file have only plain and lit entries, matching the two functions
// TOOL_LIT_STATES makes.
ORVANTA_BITMAP(860, 22, 19, BitmapKind::Opaque, "print", DrawPrintNormal);
ORVANTA_BITMAP(861, 22, 19, BitmapKind::Opaque, "print, lit", DrawPrintHover);
ORVANTA_BITMAP(898, 38, 19, BitmapKind::Opaque, "print to text file", DrawPrintToFileNormal);
ORVANTA_BITMAP(897, 38, 19, BitmapKind::Opaque, "print to text file, lit", DrawPrintToFileHover);

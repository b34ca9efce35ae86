// The planning menus' panels: item bars (normal and lit) and the letters of
// panel titles and items, drawn on the exact colours they are copied onto.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CButtonFace.h"
#include "resources/bitmaps/CLetterSheet.h"
#include "resources/bitmaps/LetterGlyphTables.h"

namespace {

// The bar is 221 x 34; the item bar bitmap carries it one row down with a
// shadow below and right, the lit bar is drawn exactly over it.
constexpr int BAR_WIDTH = 221;
constexpr int BAR_HEIGHT = 34;
// Item letters are copied 12 rows below the bar's top.
constexpr int LETTER_ROW = 12;

EFaceState BarState(bool lit) { return lit ? EFaceState::Hover : EFaceState::Normal; }

void DrawBar(CArtCanvas& canvas, int top, bool lit)
{
    CButtonFace::Draw(canvas, 0, top, BAR_WIDTH, top + BAR_HEIGHT, 5, BarState(lit));
    // A small chevron leads into the text.
    // Level with the middle of the item's capitals.
    double cy = top + LETTER_ROW + 6.5;
    COLORREF bullet = lit ? PAL_WARM_EDGE : PAL_STEEL_DARK;
    canvas.Fill(CArtShape::Stroke({{9.5, cy - 4}, {13.5, cy}, {9.5, cy + 4}}, 2.2), bullet);
}

void DrawItemBar(CDC& dc)
{
    CArtCanvas canvas(224, 38, PAL_MENU_PANEL);
    canvas.FillSoft(CArtShape::RoundRect(2, 3, BAR_WIDTH + 2, BAR_HEIGHT + 3, 5), RGB(118, 130, 168), 2.5, 0.8);
    DrawBar(canvas, 1, false);
    canvas.DrawTo(dc);
}

void DrawLitBar(CDC& dc)
{
    CArtCanvas canvas(BAR_WIDTH, BAR_HEIGHT, PAL_MENU_PANEL);
    DrawBar(canvas, 0, true);
    canvas.DrawTo(dc);
}

// Capitals 12 rows tall: item texts start 13 rows into their bar and titles
// 9 rows into the 32-row panel header, so capitals at the top of the letters
// (one row down for titles) sit in the middle.
CLetterSheet MenuLetters(int capTop)
{
    return CLetterSheet({316, 18, MENU_LETTERS, MENU_LETTER_X, MENU_LETTER_WIDTH, MENU_LETTER_COUNT}, 12, capTop);
}

// The bar's face as it lies under the letters' rows.
CArtPaint FaceUnderLetters(bool lit)
{
    CArtPaint face = CButtonFace::Fill(1, BAR_HEIGHT - 1, BarState(lit));
    return CArtPaint([face](double x, double y) { return face.At(x, y + LETTER_ROW); });
}

void DrawTitleLetters(CDC& dc) { MenuLetters(1).Draw(dc, PAL_MENU_HEADER, PAL_WHITE, RGB(72, 80, 108)); }
void DrawItemLetters(CDC& dc) { MenuLetters(0).Draw(dc, FaceUnderLetters(false), PAL_NAVY, PAL_WHITE); }
void DrawLitItemLetters(CDC& dc) { MenuLetters(0).Draw(dc, FaceUnderLetters(true), PAL_NAVY, RGB(255, 250, 236)); }

} // namespace

ORVANTA_BITMAP(696, 224, 38, BitmapKind::Opaque, "menu item bar", DrawItemBar);
ORVANTA_BITMAP(697, 221, 34, BitmapKind::Opaque, "menu item bar, lit", DrawLitBar);
ORVANTA_BITMAP(933, 316, 18, BitmapKind::Opaque, "menu title letters", DrawTitleLetters);
ORVANTA_BITMAP(935, 316, 18, BitmapKind::Opaque, "menu item letters", DrawItemLetters);
ORVANTA_BITMAP(934, 316, 18, BitmapKind::Opaque, "menu item letters, lit", DrawLitItemLetters);

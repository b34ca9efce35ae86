#pragma once
// Recipes of the numbered bitmaps. Every bitmap the code loads by id is
// drawn at build time by a recipe (tools/BitmapGenerator.cpp writes
// <id>.png, which the programs load with CBitmap::LoadBitmap(id)).
//
// Format. A recipe file is any resources/bitmaps/*.cpp; it is found by
// the build on its own (no central list). Each recipe is one line:
//
//     ORVANTA_BITMAP(id, width, height, kind, "role", DrawFunction);
//
//   id        the resource id the code loads
//   width,    the bitmap's size in pixels
//   height
//   kind      BitmapKind::Opaque      copied as it is (SRCCOPY); the canvas
//                                     starts white and the drawing covers it
//             BitmapKind::SpriteImage the image of a mask pair (SRCPAINT):
//                                     what the drawing leaves untouched is
//                                     transparent and comes out black
//             BitmapKind::SpriteMask  the mask of a mask pair (SRCAND):
//                                     untouched pixels white, drawn ones black
//   "role"    a few words saying what it is, shown on the preview sheet
//   DrawFunction  void Draw(CDC& dc): draws the picture with the CDC API at
//             (0, 0)-(width, height). Pure drawing: no Qt, no state.
//
// A mask and its image name the same drawing function, so they always
// match; several images may share one mask drawing. Transparency is found
// by drawing twice (on black and on white), so any colour, black included,
// may be used, and anti-aliased text edges are decided at half coverage.
//
// Example:
//     static void DrawTick(CDC& dc) { ... }
//     ORVANTA_BITMAP(466, 14, 10, BitmapKind::SpriteImage, "tick", DrawTick);
//     ORVANTA_BITMAP(465, 14, 10, BitmapKind::SpriteMask, "mask of tick 466", DrawTick);
//
// Palette: take colours from the code (steel blue RGB(144,171,212), pale
// cyan RGB(221,245,255), white, navy text, warm accents for highlights);
// crisp one-pixel edges; the forms' fonts.

#include "platform/gdi/CDC.h"

#include <vector>

enum class BitmapKind { Opaque, SpriteImage, SpriteMask };

using BitmapDrawFunction = void (*)(CDC& dc);

struct BitmapRecipe {
    UINT id = 0;
    int width = 0;
    int height = 0;
    BitmapKind kind = BitmapKind::Opaque;
    const char* role = "";
    BitmapDrawFunction draw = nullptr;
};

// Every registered recipe, in id order.
std::vector<BitmapRecipe> AllBitmapRecipes();

// Renders one recipe into a bitmap of its size, following its kind.
void RenderBitmapRecipe(const BitmapRecipe& recipe, CBitmap& bitmap);

class CBitmapRecipeRegistrar {
public:
    explicit CBitmapRecipeRegistrar(const BitmapRecipe& recipe);
};

#define ORVANTA_BITMAP_CONCAT2(a, b) a##b
#define ORVANTA_BITMAP_CONCAT(a, b) ORVANTA_BITMAP_CONCAT2(a, b)
#define ORVANTA_BITMAP(id, width, height, kind, role, draw)                                                      \
    static const CBitmapRecipeRegistrar ORVANTA_BITMAP_CONCAT(s_BitmapRecipe, id)(                               \
        BitmapRecipe{static_cast<UINT>(id), width, height, kind, role, draw})

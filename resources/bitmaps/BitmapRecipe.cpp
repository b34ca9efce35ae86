/*
 * Collects bitmap recipes and renders them. Each ORVANTA_BITMAP line adds its recipe to a static
 * list during static initialisation, and AllBitmapRecipes hands out a copy sorted by id. An opaque
 * recipe is drawn once on white. A sprite is drawn once on black and once on white, and each
 * pixel's difference between the two decides whether it is transparent.
 */
#include "resources/bitmaps/BitmapRecipe.h"

#include <algorithm>
#include <cstdio>

namespace {

std::vector<BitmapRecipe>& Registry()
{
    // A function-local static is constructed on first use, so registrars in other files find it
    // ready whatever their initialisation order.
    static std::vector<BitmapRecipe> recipes;
    return recipes;
}

void DrawOnCanvas(const BitmapRecipe& recipe, CBitmap& bitmap, COLORREF background)
{
    bitmap.CreateCompatibleBitmap(nullptr, recipe.width, recipe.height);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, recipe.width, recipe.height, background);
    dc.SetBkColor(background);
    recipe.draw(dc);
    // Reselecting the previous object releases the bitmap from the device context.
    dc.SelectObject(old);
}

// A sprite pixel is part of the picture when the drawing covers it at least
// half: drawn on black and on white, the two differ by the uncovered share.
int Uncovered(COLORREF onBlack, COLORREF onWhite)
{
    // An untouched pixel gives 765 (black against white), and a fully covered one gives 0.
    return (GetRValue(onWhite) - GetRValue(onBlack)) + (GetGValue(onWhite) - GetGValue(onBlack)) +
           (GetBValue(onWhite) - GetBValue(onBlack));
}

// The colour of a partly covered pixel, taken out of its blend with black.
COLORREF Unblended(COLORREF onBlack, int uncovered)
{
    // For example, an on-black channel of 100 with 255 uncovered gives covered 510, so the channel
    // is 100 * 765 / 510 = 150. Callers pass only pixels under half uncovered, so covered is never
    // zero.
    const int covered = 3 * 255 - uncovered;
    auto channel = [&](int c) { return std::min(255, c * 3 * 255 / covered); };
    return RGB(channel(GetRValue(onBlack)), channel(GetGValue(onBlack)), channel(GetBValue(onBlack)));
}

} // namespace

CBitmapRecipeRegistrar::CBitmapRecipeRegistrar(const BitmapRecipe& recipe)
{
    Registry().push_back(recipe);
}

std::vector<BitmapRecipe> AllBitmapRecipes()
{
    // Registration order follows static initialisation, which is why the copy is sorted.
    std::vector<BitmapRecipe> recipes = Registry();
    std::sort(recipes.begin(), recipes.end(),
              [](const BitmapRecipe& a, const BitmapRecipe& b) { return a.id < b.id; });
    return recipes;
}

void RenderBitmapRecipe(const BitmapRecipe& recipe, CBitmap& bitmap)
{
    if (recipe.kind == BitmapKind::Opaque) {
        DrawOnCanvas(recipe, bitmap, RGB(255, 255, 255));
        return;
    }
    CBitmap onWhite;
    // The black-canvas drawing goes straight into the output and is then rewritten in place.
    DrawOnCanvas(recipe, bitmap, RGB(0, 0, 0));
    DrawOnCanvas(recipe, onWhite, RGB(255, 255, 255));

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    CDC whiteDC;
    whiteDC.CreateCompatibleDC(nullptr);
    CBitmap* oldWhite = whiteDC.SelectObject(&onWhite);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const COLORREF black = dc.GetPixel(x, y);
            const int uncovered = Uncovered(black, whiteDC.GetPixel(x, y));
            // The pixel counts as covered when less than half of the 765 differs, that is, below
            // 382.5.
            const bool covered = uncovered * 2 < 3 * 255;
            if (recipe.kind == BitmapKind::SpriteMask)
                dc.SetPixel(x, y, covered ? RGB(0, 0, 0) : RGB(255, 255, 255));
            else if (!covered)
                dc.SetPixel(x, y, RGB(0, 0, 0));
            else if (uncovered > 0)
                dc.SetPixel(x, y, Unblended(black, uncovered));
        }
    }
    whiteDC.SelectObject(oldWhite);
    dc.SelectObject(old);
}

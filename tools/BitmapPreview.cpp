// Developer tool: draws every numbered bitmap, as the programs load it, on
// one sheet with its id, size and role, so a person can look at the set.
// Usage: BitmapPreview <sheet.png>

#include "resources/bitmaps/BitmapRecipe.h"
#include "tools/CBitmapTool.h"

#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

const int kSheetWidth = 1600;
const int kGap = 12;
const int kLabelHeight = 30;
const COLORREF kSheetColour = RGB(190, 190, 190);

// Placement of one bitmap; width is the larger of the framed bitmap and its label.
struct Cell {
    BitmapRecipe recipe;
    int x = 0, y = 0, width = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const CBitmapTool tool(argc, argv, "BitmapPreview <sheet.png>");
    if (!tool.HasArgument())
        return 2;

    // The measuring context uses the same font as the sheet, so measured label widths match the
    // drawn text.
    CFont font;
    font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    measure.SelectObject(&font);

    // Flow the bitmaps into rows.
    std::vector<Cell> cells;
    int x = kGap, y = kGap, rowHeight = 0, sheetWidth = kSheetWidth;
    for (const BitmapRecipe& recipe : AllBitmapRecipes()) {
        // The role text counts for at most 160 pixels, so a long role does not widen its cell past
        // that unless the id and size line is wider.
        const int labelWidth = std::max(measure.GetTextExtent(CString::Formatted("%u  %d x %d", recipe.id,
                                                                                 recipe.width, recipe.height)).cx,
                                        std::min(160, measure.GetTextExtent(recipe.role).cx));
        const int width = std::max(recipe.width + 2, labelWidth);
        // Wrap only when the row already holds a cell (x > kGap), so a cell wider than the sheet
        // sits alone on its row and widens the sheet at the next step; e.g. with width 1600, x =
        // 1500 and a 200-pixel cell, 1700 > 1588 wraps.
        if (x > kGap && x + width > sheetWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({recipe, x, y, width});
        sheetWidth = std::max(sheetWidth, x + width + kGap);
        x += width + kGap;
        // Row height covers the bitmap, its 2-pixel frame and the label band.
        rowHeight = std::max(rowHeight, recipe.height + 2 + kLabelHeight);
    }
    const int sheetHeight = y + rowHeight + kGap;

    CBitmap sheet;
    sheet.CreateCompatibleBitmap(nullptr, sheetWidth, sheetHeight);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* oldSheet = dc.SelectObject(&sheet);
    dc.FillSolidRect(0, 0, sheetWidth, sheetHeight, kSheetColour);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    // With the null brush, Rectangle draws only the outline, leaving the sheet colour inside.
    dc.SelectStockObject(NULL_BRUSH);

    int missing = 0;
    for (const Cell& cell : cells) {
        const BitmapRecipe& r = cell.recipe;
        // The frame is one pixel wider on each side; the bitmap is copied inside it at offset 1.
        dc.Rectangle(cell.x, cell.y, cell.x + r.width + 2, cell.y + r.height + 2);
        CBitmap bitmap;
        if (bitmap.LoadBitmap(r.id)) {
            CDC source;
            source.CreateCompatibleDC(&dc);
            CBitmap* old = source.SelectObject(&bitmap);
            dc.BitBlt(cell.x + 1, cell.y + 1, r.width, r.height, &source, 0, 0, SRCCOPY);
            // The old bitmap goes back in before the source context is destroyed.
            source.SelectObject(old);
        } else {
            ++missing;
            std::fprintf(stderr, "BitmapPreview: bitmap %u is not in the resources\n", r.id);
        }
        // The label starts 2 pixels below the frame's bottom edge.
        RECT label{cell.x, cell.y + r.height + 4, cell.x + cell.width, cell.y + r.height + 4 + kLabelHeight};
        dc.DrawText(CString::Formatted("%u  %d x %d\n", r.id, r.width, r.height) + r.role, &label, DT_NOPREFIX);
    }
    // The sheet is deselected before its pixels are read for saving.
    dc.SelectObject(oldSheet);

    if (!sheet.GetImage().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "BitmapPreview: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("BitmapPreview: %zu bitmaps, %d missing\n", cells.size(), missing);
    // A missing bitmap still fails the run, even though the sheet was written.
    return missing ? 1 : 0;
}

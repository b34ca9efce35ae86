// The budget sheet's pictures: the cost rows (plain and lit, whose cells
// also light one value at a time), the column strips with and without
// their captions, the rule above the totals, and the view chooser's
// picture with its radio dot.

#include "resources/bitmaps/BitmapPalette.h"
#include "resources/bitmaps/BitmapRecipe.h"
#include "resources/bitmaps/CArtText.h"
#include "resources/bitmaps/ViewChoiceLayout.h"

namespace {

// Cell edges of a cost row, from its left end (x 60 on the screen): the
// name, then BUDGET, COSTS, DIFFERENCE and PAID.
constexpr int ROW_CELLS[] = {194, 249, 304, 359, 363, 418};

void DrawCostRow(CDC& dc, COLORREF top, COLORREF bottom, COLORREF line)
{
    CArtCanvas canvas(418, 17, PAL_WHITE);
    canvas.Fill(CArtShape::Rect(0, 0, 418, 17), CArtPaint::Vertical(0, 17, top, bottom));
    canvas.DrawTo(dc);
    for (int x : ROW_CELLS)
        for (int y = 0; y < 17; ++y)
            dc.SetPixel(x, y, line);
    for (int x = 0; x < 418; ++x)
        dc.SetPixel(x, 16, line);
}

void DrawCostRowPlain(CDC& dc) { DrawCostRow(dc, PAL_WHITE, PAL_PALE_CYAN, PAL_STEEL_LIGHT); }
void DrawCostRowLit(CDC& dc) { DrawCostRow(dc, PAL_WARM_TOP, PAL_WARM_BOTTOM, PAL_GOLD); }

// Four cells over the value columns; the gap at 166 to 169 stands between
// the difference and the amount paid.
void DrawStrip(CDC& dc, int height, bool captions)
{
    CArtCanvas canvas(224, height, PAL_STEEL_BLUE);
    const int lefts[4] = {0, 55, 110, 169};
    const int rights[4] = {53, 108, 163, 224};
    const char* names[4] = {"Budget", "Cost", "Diff", "Paid"};
    CArtText font("Tahoma Bold", 11);
    for (int i = 0; i < 4; ++i) {
        canvas.Fill(CArtShape::Rect(lefts[i], 0, rights[i], height),
                    CArtPaint::Vertical(0, height, PAL_STEEL_DARK, PAL_NAVY_SOFT));
        if (captions) {
            CArtCoverage text = font.Line(names[i]);
            DrawArtText(canvas, text, (lefts[i] + rights[i] - text.width) / 2, (height - text.height) / 2, PAL_WHITE);
        }
    }
    canvas.DrawTo(dc);
}

void DrawStripCaptions(CDC& dc) { DrawStrip(dc, 19, true); }
void DrawStripPlain(CDC& dc) { DrawStrip(dc, 17, false); }

void DrawTotalsRule(CDC& dc)
{
    dc.FillSolidRect(0, 0, 495, 1, PAL_NAVY_SOFT);
    dc.FillSolidRect(0, 1, 495, 1, PAL_WHITE);
}

// The radio dot of the view chooser.
void DrawDot(CDC& dc)
{
    dc.FillSolidRect(1, 0, 4, 5, RGB(142, 169, 198));
    dc.FillSolidRect(0, 1, 6, 3, RGB(142, 169, 198));
    dc.FillSolidRect(1, 1, 4, 3, RGB(47, 88, 119));
}

// A small picture of the sheet with the given value columns: a category
// bar and two cost rows.
constexpr int SAMPLE_WIDTH = 300;
constexpr int SAMPLE_ROWS = 2;
constexpr int SAMPLE_HEIGHT = 26 + 17 * SAMPLE_ROWS + 5;

void DrawSheetSample(CArtCanvas& canvas, int left, int top, int columns)
{
    canvas.Fill(CArtShape::RoundRect(left, top, left + SAMPLE_WIDTH, top + SAMPLE_HEIGHT, 4), PAL_STEEL_BLUE);
    CArtText small("Tahoma Bold", 11);
    DrawArtText(canvas, small.Line("Flowers"), left + 8, top + 5, PAL_WHITE);
    const char* captions[4] = {"Budget", "Cost", "Paid", "Diff"};
    const char* single[1] = {"Cost"};
    for (int c = 0; c < columns; ++c) {
        const int x = left + SAMPLE_WIDTH - (columns - c) * 46 - 6;
        canvas.Fill(CArtShape::Rect(x, top + 6, x + 44, top + 20), PAL_NAVY_SOFT);
        CArtCoverage text = small.Line(columns == 1 ? single[0] : captions[c]);
        DrawArtText(canvas, text, x + (44 - text.width) / 2, top + 7, PAL_WHITE);
    }
    for (int r = 0; r < SAMPLE_ROWS; ++r) {
        const int y = top + 26 + 17 * r;
        canvas.Fill(CArtShape::Rect(left + 14, y, left + 294, y + 15),
                    CArtPaint::Vertical(y, y + 15, PAL_WHITE, PAL_PALE_CYAN));
        for (int c = 0; c < columns; ++c) {
            const int x = left + SAMPLE_WIDTH - (columns - c) * 46 - 6;
            canvas.Fill(CArtShape::Rect(x + 12, y + 6, x + 40, y + 9), PAL_NAVY_SOFT, 0.5);
        }
        canvas.Fill(CArtShape::Rect(left + 22, y + 6, left + 90, y + 9), PAL_NAVY_SOFT, 0.5);
    }
}

// The view chooser's words. The view is chosen once: nothing in the
// planner changes it afterwards, so the words promise no later choice.
const char* const INTRODUCTION = "How would you like your budget to show its money? Your budget keeps the view you "
                                 "choose here.";
struct CChoiceText {
    const char* title;
    const char* text;
    int columns;
};
const CChoiceText CHOICES[2] = {
    {"Budget, costs, paid and difference",
     "Plan a budget for each item and follow what it costs and what you have paid.", 4},
    {"Costs only", "Simply note what each item costs.", 1},
};
constexpr int CHOICE_Y[2] = {165, 295}; // the click squares' tops
constexpr int TEXT_X = 88;
constexpr int TEXT_WIDTH = 380;

CArtText ChooserBody() { return CArtText("Tahoma", 13); }

void DrawViewChoice(CDC& dc)
{
    const CViewChoiceLayout layout = LayOutViewChoice();
    CArtCanvas canvas(494, 467, PAL_FRAME_BAND);
    canvas.Fill(CArtShape::Rect(0, 0, 494, 40), PAL_CAPTION_BAR);
    canvas.Fill(CArtShape::Rect(0, 40, 494, 467).Outline(2), PAL_STEEL_DARK);
    DrawArtText(canvas, CArtText("Tahoma Bold", 18).Line("CHOOSE YOUR BUDGET VIEW"), 20, 11, PAL_WHITE, PAL_NAVY);
    const CArtText body = ChooserBody();
    const CArtText bold("Tahoma Bold", 13);
    DrawArtText(canvas, body.Block(INTRODUCTION, 450, DT_LEFT), layout.m_Introduction.left, layout.m_Introduction.top,
                PAL_NAVY);
    for (int i = 0; i < 2; ++i) {
        const int y = CHOICE_Y[i];
        canvas.Fill(CArtShape::Circle(71.5, y + 7, 6.2), PAL_NAVY);
        canvas.Fill(CArtShape::Circle(71.5, y + 7, 5), PAL_WHITE);
        DrawArtText(canvas, bold.Line(CHOICES[i].title), TEXT_X, y - 1, PAL_NAVY);
        DrawArtText(canvas, body.Block(CHOICES[i].text, TEXT_WIDTH, DT_LEFT), layout.m_Description[i].left,
                    layout.m_Description[i].top, PAL_NAVY_SOFT);
        DrawSheetSample(canvas, layout.m_Sample[i].left, layout.m_Sample[i].top, CHOICES[i].columns);
    }
    canvas.DrawTo(dc);
}

} // namespace

// Each description as long as its words wrap, and its picture of the sheet
// below it, clear of it.
CViewChoiceLayout LayOutViewChoice()
{
    const CArtText body = ChooserBody();
    CViewChoiceLayout layout;
    const CArtCoverage introduction = body.Block(INTRODUCTION, 450, DT_LEFT);
    layout.m_Introduction = CRect(22, 62, 22 + introduction.width, 62 + introduction.height);
    for (int i = 0; i < 2; ++i) {
        const CArtCoverage text = body.Block(CHOICES[i].text, TEXT_WIDTH, DT_LEFT);
        const int top = CHOICE_Y[i] + 16;
        layout.m_Description[i] = CRect(TEXT_X, top, TEXT_X + text.width, top + text.height);
        const int sampleTop = layout.m_Description[i].bottom + 6;
        layout.m_Sample[i] = CRect(TEXT_X, sampleTop, TEXT_X + SAMPLE_WIDTH, sampleTop + SAMPLE_HEIGHT);
    }
    return layout;
}

ORVANTA_BITMAP(987, 418, 17, BitmapKind::Opaque, "budget cost row", DrawCostRowPlain);
ORVANTA_BITMAP(688, 418, 17, BitmapKind::Opaque, "budget cost row, lit", DrawCostRowLit);
ORVANTA_BITMAP(892, 224, 19, BitmapKind::Opaque, "budget column strip: Budget, Cost, Diff, Paid", DrawStripCaptions);
ORVANTA_BITMAP(684, 224, 17, BitmapKind::Opaque, "budget column strip without captions", DrawStripPlain);
ORVANTA_BITMAP(373, 495, 2, BitmapKind::Opaque, "rule above the budget totals", DrawTotalsRule);
ORVANTA_BITMAP(492, 494, 467, BitmapKind::Opaque, "budget view chooser", DrawViewChoice);
ORVANTA_BITMAP(496, 6, 5, BitmapKind::SpriteImage, "radio dot", DrawDot);
ORVANTA_BITMAP(497, 6, 5, BitmapKind::SpriteMask, "mask of radio dot 496", DrawDot);

namespace {

// The budget options: the heading, a "View" box and the two options, each
// behind a diamond into which the radio dot is drawn (at x 44, y 124 / 144).
void DrawOptions(CDC& dc)
{
    CArtCanvas canvas(419, 320, PAL_FRAME_BAND);
    canvas.Fill(CArtShape::Rect(0, 0, 419, 40), PAL_CAPTION_BAR);
    canvas.Fill(CArtShape::Rect(0, 40, 419, 320).Outline(2), PAL_STEEL_DARK);
    DrawArtText(canvas, CArtText("Tahoma Bold", 18).Line("OPTIONS"), 20, 11, PAL_WHITE, PAL_NAVY);
    canvas.Fill(CArtShape::RoundRect(22, 84, 397, 180, 4).Outline(1.2), PAL_STEEL_DARK);
    DrawArtText(canvas, CArtText("Tahoma Bold", 13).Line("View"), 32, 90, PAL_NAVY);
    CArtText body("Tahoma", 13);
    const struct {
        int y;
        const char* text;
    } options[] = {{124, "Specify a budget and a cost for each item"}, {144, "Specify only the cost of each item"}};
    for (const auto& option : options) {
        const double cx = 47;
        const double cy = option.y + 2.5;
        canvas.Fill(CArtShape::Polygon({{cx, cy - 6}, {cx + 6, cy}, {cx, cy + 6}, {cx - 6, cy}}), PAL_NAVY);
        canvas.Fill(CArtShape::Polygon({{cx, cy - 4.6}, {cx + 4.6, cy}, {cx, cy + 4.6}, {cx - 4.6, cy}}), PAL_WHITE);
        DrawArtText(canvas, body.Line(option.text), 60, option.y - 4, PAL_NAVY);
    }
    canvas.DrawTo(dc);
}

} // namespace

ORVANTA_BITMAP(495, 419, 320, BitmapKind::Opaque, "budget options", DrawOptions);

// The numbered bitmaps as the programs load them: each at the size the code
// copies from it, masks that fit their images, letters where the glyph
// tables look for them, lit pictures that lie exactly over their pictures,
// and edges in the colours the forms paint around them.

#include "platform/gdi/CDC.h"
#include "resources/bitmaps/LetterGlyphTables.h"
#include "resources/bitmaps/ViewChoiceLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A loaded bitmap, read pixel by pixel.
class Picture {
public:
    explicit Picture(UINT id) : m_Id(id)
    {
        m_Loaded = m_Bitmap.LoadBitmap(id);
        m_DC.CreateCompatibleDC(nullptr);
        if (m_Loaded)
            m_DC.SelectObject(&m_Bitmap);
    }
    bool Loaded() const { return m_Loaded; }
    int Width() const { return m_Bitmap.GetSize().cx; }
    int Height() const { return m_Bitmap.GetSize().cy; }
    COLORREF At(int x, int y) const { return m_DC.GetPixel(x, y); }
    UINT Id() const { return m_Id; }

private:
    UINT m_Id;
    bool m_Loaded = false;
    CBitmap m_Bitmap;
    CDC m_DC;
};

struct Size {
    UINT id;
    int width;
    int height;
};

// Every bitmap the code loads, at the size it copies from it.
const Size CATALOGUE[] = {
    // caption and tool buttons
    {426, 19, 19}, {427, 19, 19}, {424, 19, 19}, {425, 19, 19}, {965, 19, 19}, {964, 19, 19},
    {378, 18, 19}, {380, 18, 19}, {979, 18, 19}, {377, 18, 19}, {379, 18, 19}, {978, 18, 19},
    {997, 18, 18}, {996, 18, 18}, {995, 18, 18}, {998, 19, 18}, {1000, 19, 18}, {1001, 19, 18},
    {960, 14, 20}, {961, 14, 20}, {1107, 24, 18}, {1106, 24, 18}, {168, 21, 19}, {169, 21, 19},
    {196, 21, 19}, {166, 21, 19}, {167, 21, 19}, {197, 21, 19}, {731, 2, 24}, {851, 24, 19},
    // letters
    {936, 300, 20}, {933, 316, 18}, {935, 316, 18}, {934, 316, 18},
    // skin strips
    {718, 507, 100}, {768, 533, 100}, {1028, 533, 100}, {767, 533, 100}, {802, 500, 100},
    {900, 533, 100}, {905, 533, 100},
    // widgets
    {466, 14, 10}, {465, 14, 10}, {494, 10, 11}, {1044, 942, 22}, {185, 17, 17}, {183, 7, 5},
    {184, 7, 5}, {658, 28, 4}, {838, 800, 2}, {837, 2, 800}, {555, 40, 461}, {556, 17, 459},
    {557, 17, 459}, {707, 113, 17}, {706, 113, 17}, {705, 113, 17}, {708, 85, 21},
    // menu panels
    {696, 224, 38}, {697, 221, 34},
    // pictures
    {804, 560, 360}, {435, 6, 6}, {939, 432, 485}, {938, 233, 206}, {941, 342, 96}, {940, 344, 86},
    {757, 221, 93}, {756, 225, 86}, {759, 205, 102}, {942, 233, 47}, {944, 233, 47}, {943, 233, 47},
    {967, 233, 47}, {991, 347, 50}, {1011, 191, 83}, {945, 483, 423}, {948, 431, 155},
    {947, 476, 155}, {946, 355, 160}, {1002, 340, 68}, {937, 246, 88}, {202, 300, 200},
    {285, 300, 600}, {239, 280, 240}, {241, 280, 240}, {238, 257, 233}, {237, 257, 233},
    {236, 257, 233}, {243, 257, 233}, {242, 257, 233}, {244, 257, 233}, {245, 257, 233},
    {240, 257, 233},
    // catering's guest chooser
    {876, 456, 20}, {877, 78, 16}, {1007, 104, 17},
    // the seating plan's add-table popup
    {660, 293, 317},
    // the window icon
    {1018, 32, 32},
    // dietary requirements: tool buttons and the guests popup's arrows
    {766, 41, 22}, {765, 41, 22}, {764, 41, 22}, {151, 23, 19}, {152, 23, 19}, {194, 23, 19},
    {149, 23, 19}, {150, 23, 19}, {192, 23, 19}, {399, 24, 19}, {397, 24, 19}, {400, 24, 19},
    {405, 26, 19}, {403, 26, 19}, {406, 26, 19}, {445, 25, 19}, {443, 25, 19}, {441, 25, 19},
    {446, 25, 19}, {444, 25, 19}, {442, 25, 19}, {451, 23, 19}, {449, 23, 19}, {452, 23, 19},
    {447, 23, 19}, {450, 23, 19}, {448, 23, 19}, {860, 22, 19}, {861, 22, 19}, {898, 38, 19},
    {897, 38, 19}, {876, 456, 20},
    // the seating plan
    {630, 40, 20}, {653, 16, 8}, {640, 56, 14}, {885, 224, 14}, {886, 35, 5}, {661, 100, 20},
    {633, 36, 18}, {634, 36, 18}, {655, 147, 16}, {656, 24, 14}, {884, 715, 444}, {849, 270, 19},
    {850, 270, 19}, {669, 270, 19}, {667, 270, 19},
    // the scroll arrows of the wedding party and the seating plan
    {647, 160, 20}, {646, 160, 20},
};

TEST(BitmapSetTest, EveryBitmapTheCodeLoadsHasItsSize)
{
    for (const Size& s : CATALOGUE) {
        Picture p(s.id);
        ASSERT_TRUE(p.Loaded()) << s.id;
        EXPECT_EQ(p.Width(), s.width) << s.id;
        EXPECT_EQ(p.Height(), s.height) << s.id;
    }
}

// A mask and the part of an image it belongs to.
struct MaskPair {
    UINT image;
    int imageX;
    UINT mask;
    int maskX;
    int width; // 0: the whole bitmap
};

const MaskPair MASK_PAIRS[] = {
    {426, 0, 424, 0, 0}, {427, 0, 425, 0, 0}, {168, 0, 166, 0, 0}, {169, 0, 167, 0, 0},
    {196, 0, 197, 0, 0}, {466, 0, 465, 0, 0}, {557, 0, 556, 0, 0}, {184, 0, 183, 0, 0},
    {658, 1, 658, 8, 5}, {658, 15, 658, 22, 5},
    // dietary requirements' masked tool buttons
    {151, 0, 149, 0, 0}, {152, 0, 150, 0, 0}, {194, 0, 192, 0, 0}, {445, 0, 446, 0, 0},
    {443, 0, 444, 0, 0}, {441, 0, 442, 0, 0}, {451, 0, 447, 0, 0}, {449, 0, 450, 0, 0},
    {452, 0, 448, 0, 0},
    // the seating plan: its tool strips and name-tag pointers, and
    // the seat diamonds (the plain mask over the empty seat and each option)
    {849, 0, 669, 0, 0}, {850, 0, 667, 0, 0}, {634, 0, 633, 0, 0},
    {885, 0, 640, 0, 14}, {885, 28, 640, 0, 14}, {885, 56, 640, 14, 14}, {885, 196, 640, 0, 14},
    // the scroll arrows, each cell on its own
    {647, 0, 646, 0, 20}, {647, 20, 646, 20, 20}, {647, 40, 646, 40, 20}, {647, 60, 646, 60, 20},
    {647, 80, 646, 80, 20}, {647, 100, 646, 100, 20}, {647, 120, 646, 120, 20}, {647, 140, 646, 140, 20},
};

TEST(BitmapSetTest, MasksAreBlackAndWhiteAndImagesAreBlackOutsideTheirShape)
{
    for (const MaskPair& pair : MASK_PAIRS) {
        Picture image(pair.image);
        Picture mask(pair.mask);
        ASSERT_TRUE(image.Loaded() && mask.Loaded()) << pair.image;
        const int width = pair.width ? pair.width : image.Width();
        if (pair.width == 0) {
            EXPECT_EQ(image.Width(), mask.Width()) << pair.image;
            EXPECT_EQ(image.Height(), mask.Height()) << pair.image;
        }
        int shown = 0;
        int hidden = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const COLORREF m = mask.At(pair.maskX + x, y);
                ASSERT_TRUE(m == RGB(0, 0, 0) || m == RGB(255, 255, 255)) << pair.mask << " at " << x << "," << y;
                if (m == RGB(255, 255, 255)) {
                    ++hidden;
                    EXPECT_EQ(image.At(pair.imageX + x, y), RGB(0, 0, 0)) << pair.image << " at " << x << "," << y;
                } else {
                    ++shown;
                }
            }
        }
        // A mask that hides nothing or everything has lost its shape.
        EXPECT_GT(shown, 0) << pair.mask;
        EXPECT_GT(hidden, 0) << pair.mask;
    }
}

// The colour of row y beneath a letter bitmap: what the form paints there.
struct LetterSheet {
    UINT id;
    const int* glyphX;
    const int* glyphWidth;
    int count;
    UINT under;   // the bitmap the letters are copied onto (0: a flat colour)
    int underX;   // where a letter row lies in it
    int underRow; // row of the letters' first row
    COLORREF flat;
};

const LetterSheet LETTER_SHEETS[] = {
    // the heading strip: 0xD4AB90
    {936, HEADING_LETTER_X, HEADING_LETTER_WIDTH, HEADING_LETTER_COUNT, 0, 0, 0, RGB(0x90, 0xAB, 0xD4)},
    // the menu panel header: 0xAA8E84
    {933, MENU_LETTER_X, MENU_LETTER_WIDTH, MENU_LETTER_COUNT, 0, 0, 0, RGB(0x84, 0x8E, 0xAA)},
    // item texts from 22, 13 of the item bar; lit texts from 22, 12 of the lit bar
    {935, MENU_LETTER_X, MENU_LETTER_WIDTH, MENU_LETTER_COUNT, 696, 120, 13, 0},
    {934, MENU_LETTER_X, MENU_LETTER_WIDTH, MENU_LETTER_COUNT, 697, 120, 12, 0},
};

TEST(BitmapSetTest, LettersFillTheirCellsAndLeaveTheRestAsTheStripBeneath)
{
    for (const LetterSheet& sheet : LETTER_SHEETS) {
        Picture letters(sheet.id);
        ASSERT_TRUE(letters.Loaded()) << sheet.id;
        std::unique_ptr<Picture> under;
        if (sheet.under)
            under = std::make_unique<Picture>(sheet.under);
        auto background = [&](int y) { return under ? under->At(sheet.underX, sheet.underRow + y) : sheet.flat; };

        std::vector<int> owner(letters.Width(), -1);
        for (int i = 0; i < sheet.count; ++i)
            for (int x = sheet.glyphX[i]; x < sheet.glyphX[i] + sheet.glyphWidth[i]; ++x)
                owner[x] = i;
        std::vector<int> ink(sheet.count, 0);
        for (int y = 0; y < letters.Height(); ++y) {
            for (int x = 0; x < letters.Width(); ++x) {
                const bool inked = letters.At(x, y) != background(y);
                if (owner[x] >= 0)
                    ink[owner[x]] += inked ? 1 : 0;
                else
                    EXPECT_FALSE(inked) << sheet.id << ": ink between letters at " << x << "," << y;
            }
        }
        for (int i = 0; i < sheet.count; ++i) {
            // Even "." covers a couple of pixels; letters many more.
            const int least = sheet.glyphWidth[i] <= 2 ? 2 : 20;
            EXPECT_GE(ink[i], least) << sheet.id << ": letter " << i << " is missing";
        }
    }
}

// A lit picture is its part of the picture with one tile lit up: cut at
// the right place, it differs from the picture only round that tile (its
// pointer rectangles, in the picture's own coordinates, and a little
// around them for edges and glows).
struct LitPart {
    UINT lit;
    UINT picture;
    int x;
    int y;
    std::vector<CRect> tile;
};

const LitPart LIT_PARTS[] = {
    {941, 939, 0, 0, {{0, 0, 80, 86}, {62, 37, 340, 96}}},
    {940, 939, 30, 111, {{30, 111, 110, 197}, {98, 145, 376, 193}}},
    {757, 939, 100, 212, {{100, 212, 180, 298}, {169, 256, 321, 284}}},
    {756, 939, 207, 301, {{207, 301, 287, 387}, {280, 340, 432, 368}}},
    {759, 939, 217, 383, {{320, 383, 400, 469}, {217, 429, 339, 457}}},
    // link rows: all but the panel's edge round them
    {942, 938, 0, 0, {{2, 2, 231, 45}}},
    {944, 938, 0, 53, {{2, 55, 231, 98}}},
    {943, 938, 0, 106, {{2, 108, 231, 151}}},
    {967, 938, 0, 159, {{2, 161, 231, 204}}},
    {948, 945, 0, 0, {{0, 13, 325, 91}, {276, 0, 431, 155}}},
    {947, 945, 7, 107, {{74, 179, 485, 254}, {7, 108, 194, 262}}},
    {946, 945, 19, 263, {{216, 258, 380, 422}, {19, 338, 280, 414}}},
};

// Where a picture has an edge: a sharp step to the right or below.
bool EdgeAt(const Picture& p, int x, int y)
{
    if (x < 0 || y < 0 || x + 1 >= p.Width() || y + 1 >= p.Height())
        return false;
    auto step = [](COLORREF a, COLORREF b) {
        return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                         std::abs(GetBValue(a) - GetBValue(b))}) > 48;
    };
    const COLORREF c = p.At(x, y);
    return step(c, p.At(x + 1, y)) || step(c, p.At(x, y + 1));
}

// How many edges of the lit part meet edges of the picture when it is laid at (x0, y0).
int MatchingEdges(const Picture& lit, const Picture& picture, int x0, int y0)
{
    int matching = 0;
    for (int y = 0; y < lit.Height(); ++y)
        for (int x = 0; x < lit.Width(); ++x)
            if (EdgeAt(lit, x, y) && EdgeAt(picture, x0 + x, y0 + y))
                ++matching;
    return matching;
}

TEST(BitmapSetTest, LitPartsDifferFromTheirPicturesOnlyRoundTheirTile)
{
    for (const LitPart& part : LIT_PARTS) {
        Picture lit(part.lit);
        Picture picture(part.picture);
        ASSERT_TRUE(lit.Loaded() && picture.Loaded()) << part.lit;
        const int reach = part.picture == 938 ? 0 : 10;
        auto nearTile = [&](int px, int py) {
            for (const CRect& r : part.tile)
                if (px >= r.left - reach && px < r.right + reach && py >= r.top - reach && py < r.bottom + reach)
                    return true;
            return false;
        };
        int changed = 0;
        for (int y = 0; y < lit.Height(); ++y) {
            for (int x = 0; x < lit.Width(); ++x) {
                const int px = part.x + x;
                const int py = part.y + y;
                if (lit.At(x, y) == picture.At(px, py))
                    continue;
                ++changed;
                ASSERT_TRUE(nearTile(px, py)) << part.lit << " differs from " << part.picture << " at " << px << ","
                                              << py;
            }
        }
        EXPECT_GT(changed, lit.Width() * lit.Height() / 20) << part.lit << " lights nothing up";
        // Laid where the form draws it, its outlines meet the picture's.
        const int inPlace = MatchingEdges(lit, picture, part.x, part.y);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) {
                    EXPECT_GT(inPlace, MatchingEdges(lit, picture, part.x + dx, part.y + dy))
                        << part.lit << " fits better shifted by " << dx << "," << dy;
                }
            }
        }
    }
}

// Opaque bitmaps show the colour beneath them at their edges: the frame's
// caption bar (0xC8AA96) and its lines, the popup background (0xECCBB3),
// the bands (0xFDF0DF), the input fill (0xFFF8EF), the menu panel
// (0xCAA99D), the drop-down button (0xE4C9AC).
struct EdgePixel {
    UINT id;
    int x;
    int y;
    COLORREF colour;
};

const COLORREF CAPTION = RGB(0x96, 0xAA, 0xC8);
const EdgePixel EDGE_PIXELS[] = {
    {965, 0, 0, CAPTION}, {964, 18, 18, CAPTION}, {378, 0, 18, CAPTION}, {979, 17, 0, CAPTION},
    {377, 0, 0, CAPTION}, {997, 0, 0, CAPTION}, {998, 18, 17, CAPTION}, {1000, 0, 0, CAPTION},
    {1107, 0, 0, CAPTION}, {1106, 23, 17, CAPTION}, {960, 0, 0, CAPTION}, {961, 13, 19, CAPTION},
    {731, 0, 21, RGB(0x85, 0x98, 0xB4)}, {731, 1, 23, RGB(0x3D, 0x51, 0x6C)},
    {991, 0, 0, CAPTION}, {991, 0, 4, RGB(0x3D, 0x51, 0x6C)}, {991, 0, 25, CAPTION},
    {991, 346, 20, RGB(0xDF, 0xF0, 0xFD)},
    {1044, 0, 0, RGB(0xB3, 0xCB, 0xEC)}, {1044, 941, 21, RGB(0xB3, 0xCB, 0xEC)},
    {708, 0, 0, RGB(0xB3, 0xCB, 0xEC)},
    {494, 0, 0, RGB(0xEF, 0xF8, 0xFF)}, {707, 21, 8, RGB(0xEF, 0xF8, 0xFF)}, {705, 44, 8, RGB(0xEF, 0xF8, 0xFF)},
    {706, 91, 8, RGB(0xEF, 0xF8, 0xFF)}, {185, 8, 8, RGB(0xAC, 0xC9, 0xE4)},
    {696, 0, 0, RGB(0x9D, 0xA9, 0xCA)}, {697, 0, 0, RGB(0x9D, 0xA9, 0xCA)},
    {939, 431, 0, RGB(0xDF, 0xF0, 0xFD)}, {939, 0, 484, RGB(0xDF, 0xF0, 0xFD)},
};

TEST(BitmapSetTest, EdgesShowTheColourTheFormPaintsBeneath)
{
    for (const EdgePixel& e : EDGE_PIXELS) {
        Picture p(e.id);
        ASSERT_TRUE(p.Loaded()) << e.id;
        EXPECT_EQ(p.At(e.x, e.y), e.colour) << e.id << " at " << e.x << "," << e.y;
    }
}

TEST(BitmapSetTest, TiledAndCutBitmapsHaveNoSeams)
{
    // Skin strips are tiled in pieces of 100 rows: the last row runs on
    // into the first.
    for (UINT id : {718u, 768u, 1028u, 767u, 802u, 900u, 905u}) {
        Picture strip(id);
        ASSERT_TRUE(strip.Loaded()) << id;
        for (int x = 0; x < strip.Width(); x += 7)
            EXPECT_EQ(strip.At(x, 0), strip.At(x, 99)) << id << " at " << x;
    }
    // Push buttons take any width from the 300-pixel middles.
    Picture button(1044);
    for (int s : {0, 314, 628})
        for (int y = 0; y < 22; ++y)
            for (int x = s + 8; x < s + 307; ++x)
                ASSERT_EQ(button.At(x, y), button.At(s + 7, y)) << "strip " << s << " at " << x << "," << y;
    // Scroll tracks are copied as long as the track is.
    Picture track(555);
    for (int x = 0; x < 40; ++x)
        for (int y = 1; y < 461; y += 5)
            ASSERT_EQ(track.At(x, y), track.At(x, 0)) << x << "," << y;
    // The thumb's body is cut at any length from its top.
    Picture thumb(557);
    for (int x = 0; x < 17; ++x)
        for (int y = 8; y < 450; y += 3)
            ASSERT_EQ(thumb.At(x, y), thumb.At(x, 8)) << x << "," << y;
}

TEST(BitmapSetTest, ProgressDotsLandOnTheSplashsPanel)
{
    Picture splash(804);
    Picture dot(435);
    for (int i = 0; i < 9; ++i) {
        const int x = 488 + 7 * i;
        EXPECT_EQ(splash.At(x, 244), dot.At(0, 0)) << "dot " << i;
        EXPECT_EQ(splash.At(x + 5, 249), dot.At(5, 5)) << "dot " << i;
    }
}

// The budget view chooser shows each view's whole description clear of its
// picture of the sheet, and both within the view's band: above the next
// view's mark, or above the button row.
TEST(BitmapSetTest, TheViewChoosersDescriptionsStandClearOfTheirPictures)
{
    const CViewChoiceLayout layout = LayOutViewChoice();
    const int bandEnds[2] = {295 - 1, 419}; // the second view's title; the buttons
    EXPECT_LT(layout.m_Introduction.bottom, 165 - 1);
    Picture chooser(492);
    const COLORREF background = chooser.At(10, 100);
    for (int i = 0; i < 2; ++i) {
        const CRect& text = layout.m_Description[i];
        const CRect& sample = layout.m_Sample[i];
        EXPECT_GT(text.Height(), 0) << i;
        EXPECT_LE(text.bottom, sample.top) << "view " << i + 1 << ": the picture covers its words";
        EXPECT_LE(sample.bottom, bandEnds[i]) << "view " << i + 1;
        EXPECT_LE(text.right, 494 - 14) << "view " << i + 1;
        // As drawn: the words' last line shows, and the picture begins below it.
        int ink = 0;
        for (int x = text.left; x < text.right; ++x)
            for (int y = text.bottom - 8; y < text.bottom; ++y)
                ink += chooser.At(x, y) != background;
        EXPECT_GT(ink, 10) << "view " << i + 1;
        EXPECT_NE(chooser.At((sample.left + sample.right) / 2, sample.top + 2), background) << "view " << i + 1;
        for (int x = text.left; x < sample.right; ++x)
            ASSERT_EQ(chooser.At(x, sample.top - 1), background) << "view " << i + 1 << " at x " << x;
    }
}

} // namespace

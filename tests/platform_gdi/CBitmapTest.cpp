// Resource bitmaps and the recipes they are drawn from.

#include "resources/bitmaps/BitmapRecipe.h"
#include "platform/gdi/CBitmapCache.h"
#include "tests/platform_gdi/GdiTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

TEST(CBitmapTest, LoadedBitmapsHaveTheirRecipesSize)
{
    // Each id must have a recipe. Loading it gives a bitmap of that recipe's width and height at
    // 32 bits per pixel.
    for (UINT id : {465u, 466u, 424u, 425u, 426u, 427u}) {
        const auto recipes = AllBitmapRecipes();
        const auto it = std::find_if(recipes.begin(), recipes.end(), [&](const BitmapRecipe& r) { return r.id == id; });
        ASSERT_NE(it, recipes.end()) << id;
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id)) << id;
        BITMAP info;
        bitmap.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, it->width) << id;
        EXPECT_EQ(info.bmHeight, it->height) << id;
        EXPECT_EQ(info.bmBitsPixel, 32);
    }
    // An id with no recipe fails to load and leaves the handle null.
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(99999));
    EXPECT_EQ(missing.GetSafeHandle(), nullptr);
}

// Bitmaps decoded beside the caller's work, and asked for by several
// threads at once, are decoded once and shared; a missing one stays missing.
TEST(CBitmapTest, PreloadedAndConcurrentLoadsShareOneDecodedImage)
{
    // 99998 has no recipe. Six threads then load 767 (even i) and 804 (odd i), and each also tries
    // the missing id.
    CBitmap::Preload({804, 767, 99998});
    std::vector<const uchar*> bits(6);
    std::vector<char> missing(6); // not vector<bool>: each thread writes its own element
    std::vector<std::thread> loaders;
    for (size_t i = 0; i < bits.size(); ++i)
        loaders.emplace_back([&, i] {
            // The QImage is const and only constBits is read, so the pointer is the shared pixel
            // buffer itself.
            const QImage image = CBitmapCache::Load(i % 2 ? 804 : 767);
            bits[i] = image.constBits();
            CBitmap absent;
            missing[i] = !absent.LoadBitmap(99998);
        });
    for (std::thread& loader : loaders)
        loader.join();
    for (size_t i = 0; i < bits.size(); ++i) {
        ASSERT_NE(bits[i], nullptr) << i;
        // Every thread asking for the same id gets the buffer of the first thread that asked for
        // it, while the two ids differ.
        EXPECT_EQ(bits[i], bits[i % 2]) << i;
        EXPECT_TRUE(missing[i]) << i;
    }
    EXPECT_NE(bits[0], bits[1]);
}

TEST(CBitmapTest, DrawingOnALoadedBitmapLeavesTheResourceAlone)
{
    CBitmap first;
    ASSERT_TRUE(first.LoadBitmap(426));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&first);
    const COLORREF before = dc.GetPixel(9, 9);
    // The fill changes only this loaded copy. A fresh load of 426 still reads the old colour at
    // (9, 9).
    dc.FillSolidRect(0, 0, 19, 19, RGB(1, 2, 3));
    dc.SelectObject(old);

    CBitmap again;
    again.LoadBitmap(426);
    CDC check;
    check.CreateCompatibleDC(nullptr);
    check.SelectObject(&again);
    EXPECT_EQ(check.GetPixel(9, 9), before);
    // The fill colour must differ from the original, or the check above proves nothing.
    EXPECT_NE(before, RGB(1, 2, 3));
}

TEST(CBitmapTest, TickAndItsMaskDrawATransparentTick)
{
    CBitmap tick, mask;
    ASSERT_TRUE(tick.LoadBitmap(466));
    ASSERT_TRUE(mask.LoadBitmap(465));
    CDC tickDC, maskDC;
    tickDC.CreateCompatibleDC(nullptr);
    maskDC.CreateCompatibleDC(nullptr);
    tickDC.SelectObject(&tick);
    maskDC.SelectObject(&mask);

    const COLORREF row = RGB(238, 202, 170);
    CTestCanvas canvas(14, 10, row);
    // SRCAND with the mask blackens the opaque pixels and keeps the rest. SRCPAINT then ORs in the
    // tick, whose black elsewhere leaves the row colour.
    canvas.dc.BitBlt(0, 0, 14, 10, &maskDC, 0, 0, SRCAND);
    canvas.dc.BitBlt(0, 0, 14, 10, &tickDC, 0, 0, SRCPAINT);
    int shown = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x) {
            const bool opaque = maskDC.GetPixel(x, y) == RGB(0, 0, 0);
            // The mask is black or white, and the image black wherever the mask is white.
            EXPECT_TRUE(opaque || maskDC.GetPixel(x, y) == RGB(255, 255, 255));
            EXPECT_EQ(canvas.dc.GetPixel(x, y), opaque ? tickDC.GetPixel(x, y) : row) << x << "," << y;
            shown += opaque;
        }
    // Between 11 and 69 of the 140 pixels are opaque: the tick is neither empty nor a filled
    // block.
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 14 * 10 / 2);
}

namespace {

// Touches three pixels: black, orange and a half-covered blend; leaves the rest.
void DrawThreeDots(CDC& dc)
{
    dc.SetPixel(0, 0, RGB(0, 0, 0));
    dc.SetPixel(1, 0, RGB(250, 140, 20));
    // 3 of 4 covered: on black a quarter lighter than on white would be.
    const COLORREF bk = dc.GetBkColor();
    // The fourth pixel is never touched, so it shows whatever background the recipe was drawn on.
    dc.SetPixel(2, 0, bk == 0 ? RGB(150, 150, 150) : RGB(214, 214, 214));
}

} // namespace

TEST(CBitmapTest, RecipeKindsDecideWhatIsTransparent)
{
    struct Case {
        BitmapKind kind;
        COLORREF pixels[4];
    };
    // Opaque is drawn on white: the blend is 214 and the untouched pixel is white. SpriteImage
    // leaves the untouched pixel black, and its blend, 200, is neither the value drawn on black
    // nor the one on white. SpriteMask turns every touched pixel black and the untouched one
    // white.
    const Case cases[] = {
        {BitmapKind::Opaque, {RGB(0, 0, 0), RGB(250, 140, 20), RGB(214, 214, 214), RGB(255, 255, 255)}},
        {BitmapKind::SpriteImage, {RGB(0, 0, 0), RGB(250, 140, 20), RGB(200, 200, 200), RGB(0, 0, 0)}},
        {BitmapKind::SpriteMask, {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)}},
    };
    for (const Case& c : cases) {
        // A 4 x 1 recipe drawn by DrawThreeDots.
        const BitmapRecipe recipe{1, 4, 1, c.kind, "test", DrawThreeDots};
        CBitmap bitmap;
        RenderBitmapRecipe(recipe, bitmap);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dc.GetPixel(x, 0), c.pixels[x]) << static_cast<int>(c.kind) << " " << x;
    }
}

TEST(CBitmapTest, CreatedBitmapsTakeTheirBits)
{
    // Monochrome rows padded to 16 bits, a set bit white; 32-bit pixels 0x00RRGGBB.
    const unsigned char mono[] = {0xA0, 0x00, 0x40, 0x00};
    const std::uint32_t colour[] = {0x00FF8000, 0x000000FF};
    CBitmap a, b;
    // Row 0 is 0xA0, bits 1010: pixels 0 and 2 white, 1 black. Row 1 is 0x40, bits 0100: only
    // pixel 1 white. Each row takes two bytes.
    ASSERT_TRUE(a.CreateBitmap(3, 2, 1, 1, mono));
    ASSERT_TRUE(b.CreateBitmap(2, 1, 1, 32, colour));
    // A depth of 8 bits per pixel is refused.
    EXPECT_FALSE(CBitmap().CreateBitmap(2, 1, 1, 8, colour));
    CDC dcA, dcB;
    dcA.CreateCompatibleDC(nullptr);
    dcB.CreateCompatibleDC(nullptr);
    dcA.SelectObject(&a);
    dcB.SelectObject(&b);
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    EXPECT_EQ(dcA.GetPixel(0, 0), white);
    EXPECT_EQ(dcA.GetPixel(1, 0), black);
    EXPECT_EQ(dcA.GetPixel(2, 0), white);
    EXPECT_EQ(dcA.GetPixel(1, 1), white);
    EXPECT_EQ(dcA.GetPixel(0, 1), black);
    // 0x00FF8000 splits into red FF, green 80 and blue 00, so RGB(255, 128, 0).
    EXPECT_EQ(dcB.GetPixel(0, 0), RGB(255, 128, 0));
    EXPECT_EQ(dcB.GetPixel(1, 0), RGB(0, 0, 255));
}

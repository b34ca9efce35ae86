/*
 * Tests CPictureLoader, which reads a picture file into a CPicture, reports its size in pixels and
 * draws it stretched into a rectangle. Load returns an empty message on success or a failure text,
 * and a failed load leaves the picture empty. PixelSize turns the stored himetric size back into
 * pixels. Each test writes its files from byte fixtures into a CTempFolder first.
 */
#include "framework/CPictureLoader.h"
#include "platform/gdi/CDC.h"
#include "tests/framework_output/TestPictures.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct FormatCase {
    const char* file;
    std::string bytes;
};

} // namespace

TEST(CPictureLoaderTest, ReadsEachFormatAtItsPixelSize)
{
    CTempFolder temp;
    const FormatCase cases[] = {
        {"banner.bmp", MakeBmp(3, 2, RGB(255, 0, 0))},
        {"banner.gif", std::string(Bytes(GIF_3X2))},
        {"banner.jpg", std::string(Bytes(JPEG_3X2))},
        {"banner.png", std::string(Bytes(PNG_3X2))},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.file);
        WriteBytes(temp.File(c.file), c.bytes);
        CPicture picture;
        EXPECT_EQ(CPictureLoader::Load(temp.File(c.file).c_str(), picture).ToUtf8(), "");
        // Picture objects measure in hundredths of a millimetre at 96 per inch.
        EXPECT_EQ(picture.m_HimetricWidth, 79);
        // For the 3 x 2 picture, 2 pixels make 2 × 2540 / 96 = 52.9 and 3 pixels make 79.4, stored
        // as 53 and 79, so the sizes are rounded to the nearest unit.
        EXPECT_EQ(picture.m_HimetricHeight, 53);
        EXPECT_EQ(CPictureLoader::PixelSize(picture), CSize(3, 2));
    }
}

TEST(CPictureLoaderTest, MeasuresTheHimetricSizeBackInScreenPixels)
{
    CTempFolder temp;
    WriteBytes(temp.File("wide.png"), Bytes(PNG_96X48));
    CPicture picture;
    ASSERT_EQ(CPictureLoader::Load(temp.File("wide.png").c_str(), picture).ToUtf8(), "");
    // 96 pixels are exactly one inch, 2540, and 48 pixels half of that, so PixelSize gives back 96
    // x 48 with nothing lost to rounding.
    EXPECT_EQ(picture.m_HimetricWidth, 2540);
    EXPECT_EQ(picture.m_HimetricHeight, 1270);
    EXPECT_EQ(CPictureLoader::PixelSize(picture), CSize(96, 48));
}

TEST(CPictureLoaderTest, GivesTheMessageForEachFailureAndLeavesTheSlotEmpty)
{
    CTempFolder temp;
    WriteBytes(temp.File("empty.png"), "");
    WriteBytes(temp.File("text.png"), "this is no picture");
    std::filesystem::create_directory(temp.File("folder.png"));
    WriteBytes(temp.File("good.png"), Bytes(PNG_3X2));

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"missing.png", "Could not read file"},
        {"folder.png", "Could not read file"},
        {"empty.png", "Could not load image (hr failure)"},
        {"text.png", "Could not load image (hr failure)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        CPicture picture;
        // Loading a good picture first means each failing load starts with a full slot.
        ASSERT_EQ(CPictureLoader::Load(temp.File("good.png").c_str(), picture).ToUtf8(), "");
        EXPECT_EQ(CPictureLoader::Load(temp.File(c.file).c_str(), picture).ToUtf8(), c.message);
        EXPECT_TRUE(picture.IsEmpty()) << "the picture held before is released";
        EXPECT_EQ(CPictureLoader::PixelSize(picture), CSize(0, 0));
    }
}

TEST(CPictureLoaderTest, RendersTheWholePictureStretchedIntoTheRectangle)
{
    CTempFolder temp;
    WriteBytes(temp.File("pic.png"), Bytes(PNG_3X2));
    CPicture picture;
    ASSERT_EQ(CPictureLoader::Load(temp.File("pic.png").c_str(), picture).ToUtf8(), "");

    CBitmap canvas;
    canvas.CreateBitmap(20, 10, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 20, 10, RGB(1, 2, 3));
    // The target runs from (4,2) to (10,6), 6 x 4, so the 3 x 2 picture is scaled by two both
    // ways.
    ASSERT_TRUE(CPictureLoader::Render(picture, &dc, CRect(4, 2, 10, 6)));

    // Each source pixel becomes a 2 x 2 block, upright.
    EXPECT_EQ(dc.GetPixel(4, 2), RGB(255, 0, 0));
    // (7,3) falls in block (7−4)/2 = 1, (3−2)/2 = 0, so it shows source pixel (1,0); the later
    // checks test the bottom row in the same way.
    EXPECT_EQ(dc.GetPixel(7, 3), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(9, 3), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(4, 5), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(6, 4), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(9, 5), RGB(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(3, 2), RGB(1, 2, 3)) << "nothing outside the rectangle";
    // Column 10 is the rectangle's right edge, which is outside it, so it keeps the fill colour.
    EXPECT_EQ(dc.GetPixel(10, 5), RGB(1, 2, 3));

    CPicture empty;
    // An empty picture or a null device context makes Render return false.
    EXPECT_FALSE(CPictureLoader::Render(empty, &dc, CRect(0, 0, 4, 4)));
    EXPECT_FALSE(CPictureLoader::Render(picture, nullptr, CRect(0, 0, 4, 4)));
}

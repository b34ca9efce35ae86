// The shared fonts are the same whether start-up prepared them on a thread
// of their own or the first CreateSharedFonts made them: the same
// description, metrics, widths and pixels.

#include "framework/CSharedFonts.h"
#include "tests/support/CTestCanvas.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CFont* const SHARED[] = {
    &g_FontArial85,
    &g_FontArial85Bold,
    &g_FontArial9,
    &g_FontArial9Bold,
    &g_FontTahoma85,
    &g_FontTahoma85Bold,
    &g_FontTahoma16,
    &g_FontTahoma16Bold,
    &g_FontTahoma16Italic,
    &g_FontTahoma16Underline,
    &g_FontTahoma16BoldItalic,
    &g_FontTahoma16BoldUnderline,
    &g_FontArial20BoldUnderline,
    &g_FontTahoma16ItalicUnderline,
    &g_FontTahoma16BoldItalicUnderline,
    &g_FontTahoma13Underline,
    &g_FontTahoma13BoldUnderline,
};

constexpr int WIDTH = 220;
constexpr int HEIGHT = 28;
constexpr const char* SAMPLE = "Wedding Plan: 12 Guests, Menu & Vows";

// What one font is as the screens use it.
struct CFontLook {
    std::string logFont;
    TEXTMETRIC metrics;
    CSize extent;
    std::vector<COLORREF> pixels;
};

CFontLook LookOf(CFont& font)
{
    CFontLook look;
    LOGFONT lf;
    EXPECT_NE(font.GetLogFont(&lf), 0);
    look.logFont.assign(reinterpret_cast<const char*>(&lf), sizeof lf);
    CTestCanvas canvas(WIDTH, HEIGHT, RGB(255, 255, 255));
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    CFont* old = canvas.dc.SelectObject(&font);
    canvas.dc.GetTextMetrics(&look.metrics);
    look.extent = canvas.dc.GetTextExtent(SAMPLE);
    canvas.dc.TextOut(2, 2, SAMPLE);
    canvas.dc.SelectObject(old);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            look.pixels.push_back(canvas.Pixel(x, y));
    return look;
}

std::vector<LONG> Fields(const TEXTMETRIC& m)
{
    return {m.tmHeight,      m.tmAscent,       m.tmDescent, m.tmInternalLeading, m.tmExternalLeading,
            m.tmAveCharWidth, m.tmMaxCharWidth, m.tmWeight,  m.tmItalic,          m.tmUnderlined,
            m.tmStruckOut};
}

// The shared fonts made afresh, prepared first or not.
std::vector<CFontLook> MadeFonts(bool prepared)
{
    for (CFont* font : SHARED)
        font->DeleteObject();
    if (prepared)
        PrepareSharedFonts();
    CreateSharedFonts();
    std::vector<CFontLook> looks;
    for (CFont* font : SHARED)
        looks.push_back(LookOf(*font));
    return looks;
}

TEST(SharedFonts, PreparedOnAThreadOfTheirOwnTheyAreTheFontsMadeOnFirstUse)
{
    CWndDriver::EnsureApp();
    const std::vector<CFontLook> direct = MadeFonts(false);
    const std::vector<CFontLook> prepared = MadeFonts(true);
    ASSERT_EQ(direct.size(), prepared.size());
    for (std::size_t i = 0; i < direct.size(); ++i) {
        SCOPED_TRACE("shared font " + std::to_string(i));
        EXPECT_EQ(direct[i].logFont, prepared[i].logFont);
        EXPECT_EQ(Fields(direct[i].metrics), Fields(prepared[i].metrics));
        EXPECT_EQ(direct[i].extent, prepared[i].extent);
        EXPECT_EQ(direct[i].pixels, prepared[i].pixels);
        // A text was drawn at all.
        EXPECT_GT(direct[i].extent.cx, 0);
    }
}

// Preparing again while the fonts exist, or waiting with nothing under way,
// leaves the fonts as they are.
TEST(SharedFonts, PreparingOnceTheyExistChangesNothing)
{
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    std::vector<HGDIOBJ> handles;
    for (CFont* font : SHARED)
        handles.push_back(font->GetSafeHandle());
    PrepareSharedFonts();
    FinishPreparingSharedFonts();
    CreateSharedFonts();
    for (std::size_t i = 0; i < std::size(SHARED); ++i)
        EXPECT_EQ(SHARED[i]->GetSafeHandle(), handles[i]) << "shared font " << i;
}

} // namespace

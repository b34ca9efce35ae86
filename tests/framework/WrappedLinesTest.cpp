// A description drawn line by line from its kept lines looks exactly as
// DrawText's word break draws it, whatever the text holds.

#include "framework/CWrappedLines.h"
#include "framework/CSharedFonts.h"
#include "tests/support/CTestCanvas.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;
constexpr int LINE_WIDTH = 120;

// The text drawn by one of the two ways on a fresh canvas.
template <class DrawWay>
std::vector<COLORREF> Drawn(DrawWay draw)
{
    CTestCanvas canvas(WIDTH, HEIGHT, RGB(221, 245, 255));
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    CFont* old = canvas.dc.SelectObject(&g_FontTahoma85);
    draw(canvas.dc);
    canvas.dc.SelectObject(old);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

TEST(WrappedLines, DrawTheSamePixelsAsAWordBreakInTheirRectangle)
{
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    const char* texts[] = {
        "",
        "A walk",
        "A visit long enough to take two lines, with the tickets booked ahead and dinner afterwards.",
        "First line\r\nSecond line\nThird\rFourth\r\n",
        "Two breaks\r\n\r\nbetween paragraphs",
        "   leading spaces and   runs of    spaces   at the   end   ",
        "     ",
        "Tabs\tbetween\twords that\tbreak the line somewhere",
        "Averyveryverylongwordthatispastthewidthofthelineallbyitself and more",
        "Fish & chips on the pier",
        "Caf\xc3\xa9 cr\xc3\xa8me br\xc3\xbbl\xc3\xa9" "e na\xc3\xafve \xc3\x85ngstr\xc3\xb6m \xc3\xa0 la carte",
    };
    CWrappedLines kept;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const CString description(text);
        const auto byWordBreak = Drawn([&](CDC& dc) {
            CRect rect(10, 20, 10 + LINE_WIDTH, 110);
            dc.DrawText(description, &rect, DT_WORDBREAK);
        });
        // Twice: as the lines are made, and from the kept lines.
        for (int paint = 0; paint < 2; ++paint)
            EXPECT_TRUE(Drawn([&](CDC& dc) { kept.Draw(&dc, description, 10, 20, LINE_WIDTH, 110); }) == byWordBreak)
                << "paint " << paint;
    }
    // A new width breaks the text again.
    const CString text(texts[2]);
    const auto narrow = Drawn([&](CDC& dc) {
        CRect rect(10, 20, 70, 110);
        dc.DrawText(text, &rect, DT_WORDBREAK);
    });
    EXPECT_TRUE(Drawn([&](CDC& dc) { kept.Draw(&dc, text, 10, 20, 60, 110); }) == narrow);
    // Lines past the rectangle's bottom are cut off there.
    const auto low = Drawn([&](CDC& dc) {
        CRect rect(10, 20, 70, 40);
        dc.DrawText(text, &rect, DT_WORDBREAK);
    });
    EXPECT_TRUE(Drawn([&](CDC& dc) { kept.Draw(&dc, text, 10, 20, 60, 40); }) == low);
}

} // namespace

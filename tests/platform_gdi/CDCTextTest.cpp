// DrawText: measuring, line breaking, alignment, clipping and prefixes.

#include "tests/platform_gdi/GdiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test gets a 200 by 100 white canvas with 16-pixel Tahoma selected and its metrics read, so
// every expected size comes from the same font that DrawText uses.
class CDCTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The negative height asks for a character height of 16 pixels rather than the cell, so
        // tmHeight also includes the internal leading.
        font.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
        canvas.dc.SelectObject(&font);
        // The metrics are read after the select, so they describe Tahoma and not the DC's previous
        // font.
        canvas.dc.GetTextMetrics(&metrics);
    }
    // Expected widths come from the single-line extent on the same DC, not from fixed pixel
    // counts, so the tests hold for any glyph widths.
    int Width(const char* text) { return canvas.dc.GetTextExtent(text).cx; }
    // The rectangle is taken by value, so the caller's rectangle stays as it was; DT_CALCRECT
    // makes DrawText write the size it needs into the copy instead of drawing.
    CRect Measure(const char* text, CRect rect, UINT format)
    {
        canvas.dc.DrawText(text, &rect, format | DT_CALCRECT);
        return rect;
    }

    CTestCanvas canvas{200, 100};
    CFont font;
    TEXTMETRIC metrics;
};

} // namespace

TEST_F(CDCTextTest, MeasuringSetsRightAndBottomAndReturnsTheHeight)
{
    // The given right 500 and bottom 50 are replaced: right becomes 10 plus the text's width and
    // bottom becomes 20 plus one line height.
    CRect rect(10, 20, 500, 50);
    const int height = canvas.dc.DrawText("Seating plan", &rect, DT_CALCRECT);
    EXPECT_EQ(height, metrics.tmHeight);
    EXPECT_EQ(rect, CRect(10, 20, 10 + Width("Seating plan"), 20 + metrics.tmHeight));
}

TEST_F(CDCTextTest, LinesBreakAtWordsOnlyWithWordBreak)
{
    // The rectangle is 3 pixels wider than "aaa bbb", so those two words fit on one line but "aaa
    // bbb ccc" does not; the height of 1000 sets no limit.
    const int both = Width("aaa bbb");
    const CRect narrow(0, 0, both + 3, 1000);
    const int h = metrics.tmHeight;
    struct Case {
        const char* text;
        UINT format;
        int width, height;
    };
    // Word breaking gives "aaa bbb" and "ccc" on two lines; without it the one line is wider than
    // the rectangle; DT_SINGLELINE overrides DT_WORDBREAK. CR LF breaks a line even without
    // DT_WORDBREAK, so the widest line "bbb ccc" sets the width, but DT_SINGLELINE drops the break
    // and joins the text into "aaabbb ccc". A trailing newline adds no line, while an empty line
    // in the middle counts, giving 3 lines. Empty text measures 0 by 0, but as a single line it is
    // still one line high.
    const Case cases[] = {
        {"aaa bbb ccc", DT_WORDBREAK, both, 2 * h},
        {"aaa bbb ccc", 0, Width("aaa bbb ccc"), h},
        {"aaa bbb ccc", DT_WORDBREAK | DT_SINGLELINE, Width("aaa bbb ccc"), h},
        {"aaa\r\nbbb ccc", 0, Width("bbb ccc"), 2 * h},
        {"aaa\r\nbbb ccc", DT_SINGLELINE, Width("aaabbb ccc"), h},
        {"aaa\nbbb\n", 0, std::max(Width("aaa"), Width("bbb")), 2 * h},
        {"aaa\n\nbbb", 0, std::max(Width("aaa"), Width("bbb")), 3 * h},
        // A word wider than the line stays whole and widens the result.
        {"Ajlmnoppqrstuvwxyz aaa", DT_WORDBREAK, Width("Ajlmnoppqrstuvwxyz"), 2 * h},
        {"", 0, 0, 0},
        {"", DT_SINGLELINE, 0, h},
    };
    // Every case starts from the same narrow rectangle because Measure works on a copy.
    for (const Case& c : cases) {
        const CRect r = Measure(c.text, narrow, c.format);
        // The text and format are streamed so that a failing case can be told apart.
        EXPECT_EQ(r.Width(), c.width) << '"' << c.text << "\" " << c.format;
        EXPECT_EQ(r.Height(), c.height) << '"' << c.text << "\" " << c.format;
    }
}

TEST_F(CDCTextTest, PrefixesUnderlineUnlessNoPrefix)
{
    const CRect wide(0, 0, 1000, 100);
    // A single & is a prefix and is not drawn, so only "Save" is measured.
    EXPECT_EQ(Measure("&Save", wide, 0).Width(), Width("Save"));
    // With DT_NOPREFIX the & is an ordinary character and is measured.
    EXPECT_EQ(Measure("&Save", wide, DT_NOPREFIX).Width(), Width("&Save"));
    // A doubled && draws one &.
    EXPECT_EQ(Measure("Bride && Groom", wide, 0).Width(), Width("Bride & Groom"));

    // The prefixed letter gets a line under it.
    CRect plain(0, 0, 200, 100);
    // The text drawn without a prefix gives the reference ink box with no underline.
    canvas.dc.DrawText("Save", &plain, DT_NOPREFIX);
    const RECT withoutLine = canvas.InkBox();
    // The canvas is repainted white so that InkBox sees only the second text.
    canvas.dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    CRect prefixed(0, 0, 200, 100);
    canvas.dc.DrawText("&Save", &prefixed, 0);
    EXPECT_GT(canvas.InkBox().bottom, withoutLine.bottom);
}

TEST_F(CDCTextTest, AlignmentPlacesTheTextInItsRectangle)
{
    // The box is 100 wide and 50 high. If w were 30, centring would put the left edge at 20 + (100
    // - 30) / 2 = 55.
    const int w = Width("MM");
    struct Case {
        UINT format;
        int left, top;
    };
    const CRect box(20, 10, 120, 60);
    // Right alignment puts the text's right edge on 120. Bottom alignment puts its top one line
    // height above 60. Vertical centring splits the spare 50 - tmHeight pixels evenly, rounded
    // down.
    const Case cases[] = {
        {DT_LEFT | DT_TOP, 20, 10},
        {DT_RIGHT, 120 - w, 10},
        {DT_CENTER, 20 + (100 - w) / 2, 10},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, 20 + (100 - w) / 2, 10 + (50 - metrics.tmHeight) / 2},
        {DT_SINGLELINE | DT_BOTTOM, 20, 60 - metrics.tmHeight},
        // Vertical centring needs a single line, as in GDI.
        {DT_VCENTER, 20, 10},
    };
    for (const Case& c : cases) {
        // The canvas is refilled for each case because InkBox takes every non-white pixel on the
        // whole canvas.
        canvas.dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
        canvas.dc.SetBkMode(OPAQUE);
        canvas.dc.SetBkColor(RGB(0, 0, 255));
        // A fresh copy of the box is made because DrawText takes the rectangle by pointer.
        CRect r = box;
        canvas.dc.DrawText("MM", &r, c.format);
        // The opaque background marks the text cell exactly.
        EXPECT_EQ(CRect(canvas.InkBox()), CRect(c.left, c.top, c.left + w, c.top + metrics.tmHeight)) << c.format;
    }
}

TEST_F(CDCTextTest, TextIsClippedToItsRectangleUnlessNoClip)
{
    // With a transparent background only glyph pixels count as ink, not the text cell.
    canvas.dc.SetBkMode(TRANSPARENT);
    // A rectangle 20 pixels wide and 4 high is far smaller than "Wedding" in this font, so
    // clipping shows on both the right and the bottom.
    CRect r(10, 10, 30, 14);
    canvas.dc.DrawText("Wedding", &r, 0);
    const CRect ink = canvas.InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 30);
    EXPECT_LE(ink.bottom, 14);

    // The first text is wiped so that the second InkBox measures only the unclipped draw.
    canvas.dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    r = CRect(10, 10, 30, 14);
    canvas.dc.DrawText("Wedding", &r, DT_NOCLIP);
    // With DT_NOCLIP the glyphs run past the rectangle's right edge at 30.
    EXPECT_GT(canvas.InkBox().right, 30);
}

TEST_F(CDCTextTest, TransparentTextKeepsTheBackgroundAndUsesTheTextColour)
{
    // The whole canvas is repainted pale blue, so any white pixel afterwards could only have come
    // from a text background.
    canvas.dc.FillSolidRect(0, 0, 200, 100, RGB(221, 245, 255));
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(RGB(0, 0, 128));
    canvas.dc.TextOut(5, 5, "IIII");
    EXPECT_EQ(canvas.CountOf(RGB(255, 255, 255)), 0);
    // Some pixels must match the text colour exactly, even where anti-aliased edges blend into
    // other colours.
    EXPECT_GT(canvas.CountOf(RGB(0, 0, 128)), 0);
}

TEST_F(CDCTextTest, EscapementTurnsTextAboutItsStart)
{
    // 270 degrees: the text runs downwards from (100, 10), its cell to the left.
    CFont down;
    // Escapement and orientation are in tenths of a degree, so 2700 is 270 degrees. The positive
    // height 12 is the cell height, and the width 5 sets the average character width.
    down.CreateFont(12, 5, 2700, 2700, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    canvas.dc.SelectObject(&down);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.TextOut(100, 10, "WWWWWW");
    const CRect ink = canvas.InkBox();
    // The extent is measured along the text, so cy is the cell height, which after the turn lies
    // horizontally to the left of x = 100.
    const CSize extent = canvas.dc.GetTextExtent("WWWWWW");
    // (Anti-aliased edges may spill one pixel.)
    EXPECT_GE(ink.left, 100 - extent.cy - 1);
    EXPECT_LE(ink.right, 101);
    EXPECT_GE(ink.top, 9);
    // Six letters running downwards make the ink much taller than it is wide.
    EXPECT_GT(ink.Height(), 3 * ink.Width());
    // lfWidth 5 narrows the letters to about five pixels on average.
    TEXTMETRIC tm;
    canvas.dc.GetTextMetrics(&tm);
    EXPECT_NEAR(tm.tmAveCharWidth, 5, 1);
}

TEST_F(CDCTextTest, EndEllipsisCutsALineToItsRectangleAndLeavesAShortOneWhole)
{
    // The name is built from repeats and cut to exactly 200 characters with no space, so word
    // breaking has nowhere to split it.
    std::string longName;
    while (longName.size() < 200)
        longName += "Maximiliana-";
    longName.resize(200);
    std::string cjk = "Table d'honneur ";
    // A short Latin start is followed by 20 repeats of a two-character CJK string, so the cut
    // falls among wide characters.
    for (int i = 0; i < 20; ++i)
        cjk += "主桌";
    // The text is 100 narrow letters, one space and 99 wide letters, which leaves a single break
    // point.
    const std::string spaced = std::string(100, 'i') + " " + std::string(99, 'W');
    for (const std::string& name : {longName, cjk, spaced}) {
        for (UINT format : {DT_SINGLELINE, DT_WORDBREAK}) {
            // The box spans 10 to 150, so 140 pixels are available for the line.
            const CRect measured = Measure(name.c_str(), CRect(10, 10, 150, 90), format | DT_END_ELLIPSIS);
            EXPECT_LE(measured.Width(), 140) << name << " " << format;
            // The lower bound means the cut leaves less unused room than two wide letters plus the
            // dots.
            EXPECT_GT(measured.Width(), 140 - Width("WW...")) << name << " " << format;
        }
        // Drawn without a clip, the ink still stops at the rectangle.
        canvas.dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
        canvas.dc.SetBkMode(TRANSPARENT);
        CRect r(10, 10, 150, 40);
        canvas.dc.DrawText(name.c_str(), &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
        const CRect ink = canvas.InkBox();
        // The ink must stop at the rectangle even though DT_NOCLIP is set, so the limit comes from
        // the ellipsis cut and not from clipping.
        EXPECT_LE(ink.right, 150) << name;
        EXPECT_GT(ink.right, 140 - Width("WW...")) << name;
    }
    // A text that fits is not cut, so it measures as its plain width.
    EXPECT_EQ(Measure("Ann Lee", CRect(10, 10, 150, 90), DT_SINGLELINE | DT_END_ELLIPSIS).Width(), Width("Ann Lee"));
    // A line of "iii... WWW" keeps the words that fit, the space before the dots dropped.
    EXPECT_EQ(Measure("iii WWWWWWWWWWWWWWWWWWWWWWWWWWWW", CRect(0, 0, Width("iii ..."), 90),
                      DT_SINGLELINE | DT_END_ELLIPSIS).Width(),
              Width("iii..."));
}

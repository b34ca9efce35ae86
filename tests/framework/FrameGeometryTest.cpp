// The arithmetic of the frame background: bands, heading strip and heading
// place, letter layout from the glyph tables, and skin-strip tiling.

#include "framework/CFrameLayout.h"
#include "framework/CLetterText.h"
#include "framework/CSkinStrips.h"

#include <gtest/gtest.h>

namespace {

struct BandCase {
    const char* name;
    int border, right, bottom, top;
    bool explicitBands;
    CRect topBand, bottomBand, rightBand, headingStrip;
    CPoint headingOrigin;
};

} // namespace

TEST(FrameLayoutTest, BandsFollowTheExplicitSizeRule)
{
    const BandCase cases[] = {
        // The list screens: a wide right band alone leaves top and bottom to the border.
        {"right band only", 13, 272, 0, 0, false, CRect(0, 0, 780, 39), CRect(0, 547, 780, 560),
         CRect(508, 0, 780, 560), CRect(13, 39, 508, 69), CPoint(24, 47)},
        {"all three explicit", 14, 20, 40, 60, true, CRect(0, 0, 780, 60), CRect(0, 520, 780, 560),
         CRect(760, 0, 780, 560), CRect(14, 60, 760, 90), CPoint(25, 68)},
        {"top band missing", 14, 20, 40, 0, false, CRect(0, 0, 780, 40), CRect(0, 546, 780, 560),
         CRect(760, 0, 780, 560), CRect(14, 40, 760, 70), CPoint(25, 48)},
        {"border only", 20, 0, 0, 0, false, CRect(0, 0, 780, 46), CRect(0, 540, 780, 560),
         CRect(760, 0, 780, 560), CRect(20, 46, 760, 76), CPoint(31, 54)},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFrameLayout f = CFrameLayout::Compute(780, 560, c.border, c.right, c.bottom, c.top);
        EXPECT_EQ(f.m_ExplicitBands, c.explicitBands);
        EXPECT_EQ(f.m_TopBand, c.topBand);
        EXPECT_EQ(f.m_BottomBand, c.bottomBand);
        EXPECT_EQ(f.m_LeftBand, CRect(0, 0, c.border, 560));
        EXPECT_EQ(f.m_RightBand, c.rightBand);
        EXPECT_EQ(f.m_HeadingStrip, c.headingStrip);
        EXPECT_EQ(f.m_HeadingOrigin, c.headingOrigin);
        // The heading strip always ends where the right band begins.
        EXPECT_EQ(f.m_HeadingStrip.right, f.m_RightBand.left);
    }
}

TEST(LetterTextTest, LettersAdvanceByWidthPlusTwoAndSpacesByNine)
{
    using L = CLetterText;
    auto heading = L::Layout(ELetterSet::Heading, "ARE YOU SURE", HEADING_LETTER_X, HEADING_LETTER_WIDTH);
    const std::vector<std::tuple<int, int, int>> expected = {
        {0, 13, 0},    {175, 11, 15},  {45, 9, 28},    // A R E
        {264, 12, 48}, {139, 13, 62},  {208, 12, 77},  // Y O U after a 9-pixel space
        {186, 10, 100}, {208, 12, 112}, {175, 11, 126}, {45, 9, 139}, // S U R E
    };
    ASSERT_EQ(heading.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heading[i].m_SourceX, std::get<0>(expected[i]));
        EXPECT_EQ(heading[i].m_Width, std::get<1>(expected[i]));
        EXPECT_EQ(heading[i].m_Offset, std::get<2>(expected[i]));
    }
}

TEST(LetterTextTest, EachSetHasItsOwnPunctuation)
{
    using L = CLetterText;
    // Headings know "&" (slot 26) but not "."; menus know "." (26) and "&" (27).
    auto heading = L::Layout(ELetterSet::Heading, "A.&", HEADING_LETTER_X, HEADING_LETTER_WIDTH);
    ASSERT_EQ(heading.size(), 2u);
    EXPECT_EQ(heading[1].m_SourceX, 286);
    EXPECT_EQ(heading[1].m_Offset, 15); // the "." took no room

    auto menu = L::Layout(ELetterSet::Menu, "A.&", MENU_LETTER_X, MENU_LETTER_WIDTH);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[1].m_SourceX, 301);
    EXPECT_EQ(menu[1].m_Offset, 13);
    EXPECT_EQ(menu[2].m_SourceX, 303);
    EXPECT_EQ(menu[2].m_Offset, 17);

    // Characters outside the tables are left out without room.
    EXPECT_TRUE(L::Layout(ELetterSet::Heading, "ab1-", HEADING_LETTER_X, HEADING_LETTER_WIDTH).empty());
}

TEST(SkinStripsTest, StripsMapToTheirBitmaps)
{
    const int bitmapOfStrip[] = {718, 768, 1028, 767, 802, 900, 905};
    for (int strip = 1; strip <= 7; ++strip)
        EXPECT_EQ(CSkinStrips::SlotBitmaps[CSkinStrips::SlotOfStrip(strip)], bitmapOfStrip[strip - 1]) << strip;
    EXPECT_EQ(CSkinStrips::SlotOfStrip(0), -1);
    EXPECT_EQ(CSkinStrips::SlotOfStrip(8), -1);
}

TEST(SkinStripsTest, HeightsAreCutIntoPiecesOfAHundred)
{
    EXPECT_EQ(CSkinStrips::Pieces(250), (std::vector<int>{100, 100, 50}));
    EXPECT_EQ(CSkinStrips::Pieces(100), (std::vector<int>{100}));
    EXPECT_EQ(CSkinStrips::Pieces(101), (std::vector<int>{100, 1}));
    EXPECT_TRUE(CSkinStrips::Pieces(0).empty());
    EXPECT_TRUE(CSkinStrips::Pieces(-5).empty());
}

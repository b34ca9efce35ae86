// Painting on an offscreen memory DC with the real fonts. The layout still
// comes from the fixed-width measurer, so the geometry can be worked out by
// hand; pixels are read where no letter is drawn.

#include "CTextBoxFixture.h"

#include "framework/CSharedFonts.h"
#include "tests/support/CWndDriver.h"
#include "platform/ui/WinUser.h"
#include "textbox/CDCTextMeasurer.h"

namespace {
constexpr COLORREF Back = 0xFFF8EF;
constexpr COLORREF Border = 0xC0A186;
constexpr COLORREF Selected = 0xFFAAB4;
constexpr COLORREF Canvas = 0x123456;
} // namespace

class TextBoxPaint : public TextBoxTest {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_DC.CreateCompatibleDC(nullptr);
        m_Bitmap.CreateCompatibleBitmap(&m_DC, 300, 200);
        m_DC.SelectObject(&m_Bitmap);
        m_DC.FillSolidRect(0, 0, 300, 200, Canvas);
        Place(m_Box, 91, 100, true);
        Equip(m_Box);
    }

    // What the form's adder gives a box.
    void Equip(CTextBox& box)
    {
        box.m_MemDC = &m_DC;
        box.SetBrushColour(Back);
        box.SetPenColour(Border);
    }

    COLORREF Pixel(int x, int y) const { return m_DC.GetPixel(x, y); }

    // The form paints the box once before the user selects anything.
    void PaintThenSelect(const char* text, int caret, int selectionEnd)
    {
        m_Box.m_Text = text;
        m_Box.m_Focused = 1;
        m_Box.Paint();
        m_Box.m_CaretIndex = caret;
        m_Box.m_SelectionEnd = selectionEnd;
        m_Box.Relayout();
        m_Box.Paint();
    }

    CDC m_DC;
    CBitmap m_Bitmap;
};

TEST_F(TextBoxPaint, MultiLineSelectionFillsTailWholeRowsAndHead)
{
    // Rows "Hello" / "world" / "again"; selected from "He|llo" to "ag|ain".
    PaintThenSelect("Hello world again", 2, 14);

    EXPECT_EQ(m_Box.m_ContentHeight, 48);
    EXPECT_EQ(m_Box.m_CaretPoint, CPoint(Left + 14, Top));
    EXPECT_EQ(m_Box.m_SelEndPoint, CPoint(Left + 14, Top + 32));
    EXPECT_EQ(Pixel(X, Y + 50), Border);
    EXPECT_EQ(Pixel(X + 2, Y + 50), Back);
    EXPECT_EQ(Pixel(X - 1, Y + 50), Canvas); // nothing outside the box

    const int below = 15; // under the baseline of a row without descenders
    EXPECT_EQ(Pixel(Left + 5, Top + below), Back);          // before the caret
    EXPECT_EQ(Pixel(Left + 60, Top + below), Selected);     // tail of the first row
    EXPECT_EQ(Pixel(Left + 60, Top + 16 + below), Selected); // the whole second row
    EXPECT_EQ(Pixel(Left + 2, Top + 32 + below), Selected);  // head of the third row
    EXPECT_EQ(Pixel(Left + 60, Top + 32 + 8), Back);        // after the end
    EXPECT_EQ(Pixel(Left + 80, Top + 8), Back);             // clipped at the text area
    // Three rows fit the view: no scroll bar.
    EXPECT_FALSE(m_Box.m_ScrollBar.m_Visible);
    EXPECT_EQ(Pixel(X + 91 - 10, Y + 50), Back);
}

TEST_F(TextBoxPaint, SelectionInOneRowIsEighteenPixelsHigh)
{
    PaintThenSelect("a     b", 1, 5); // spaces: no letter drawn over the fill
    const int x = Left + 20;
    EXPECT_EQ(Pixel(x, Top - 1), Back);
    for (int y = Top; y < Top + 18; ++y)
        EXPECT_EQ(Pixel(x, y), Selected) << y;
    EXPECT_EQ(Pixel(x, Top + 18), Back);
}

TEST_F(TextBoxPaint, CaretWhileJustPressedAndNothingUnfocused)
{
    SetText("", 0, 0);
    m_Box.m_Focused = 1;
    m_Box.Paint();
    // An empty box: the caret one pixel left of the text area, rows 2..15.
    EXPECT_EQ(Pixel(X + 2, Top + 8), 0u);
    EXPECT_EQ(m_Box.m_ContentHeight, 16);

    m_Box.m_Focused = 0;
    m_DC.FillSolidRect(0, 0, 300, 200, Canvas);
    m_Box.Paint();
    EXPECT_EQ(Pixel(X + 2, Top + 8), Back);
}

TEST_F(TextBoxPaint, ScrollBarIsDrawnByTheBoxWhenShown)
{
    m_Box.m_Text = "1<r>2<r>3<r>4<r>5<r>6<r>7<r>8<r>9<r>10<r>11<r>12<r>13<r>14<r>15<r>16<r>17";
    m_Box.Paint(); // lays out: 17 rows, 272 pixels in a view of 96
    EXPECT_EQ(m_Box.m_ContentHeight, 272);
    // The bar's own range handling decides visibility; show it here in any case.
    m_Box.m_ScrollBar.m_Visible = true;
    m_Box.m_ScrollBar.m_ThumbPos = 0;
    m_Box.m_ScrollBar.m_ThumbLength = 30;
    m_Box.Paint();
    const int tx = X + 91 - 10;
    EXPECT_EQ(m_Box.m_ScrollBar.m_X, 91 - 10);
    EXPECT_EQ(Pixel(tx, Y + 50), 0x6F533Bu);
    EXPECT_EQ(Pixel(tx - 1, Y + 50), 0xB08A68u);
    EXPECT_EQ(Pixel(tx + 4, Y + 90), 0xF1DECDu);  // track
    EXPECT_EQ(Pixel(tx + 4, Y + 10), 0xE5C6ABu);  // thumb
    EXPECT_EQ(Pixel(tx + 2, Y + 5), 0xFFFFFFu);   // thumb light edge
}

TEST_F(TextBoxPaint, PressOnTheScrollBarDragsTheViewNotTheCaret)
{
    m_Box.m_Text = "1<r>2<r>3<r>4<r>5<r>6<r>7<r>8<r>9<r>10<r>11<r>12<r>13<r>14<r>15<r>16<r>17";
    m_Box.m_CaretIndex = m_Box.m_SelectionEnd = 1;
    m_Box.Paint();
    m_Box.Paint(); // the range of the first paint's layout shows the bar
    ASSERT_TRUE(m_Box.m_ScrollBar.m_Visible);
    const int barX = X + 91 - 6; // inside the bar's column
    m_Box.OnMouseMove(0, barX, Y + 20); // over the thumb at the top
    m_Box.OnLButtonDown(MK_LBUTTON, barX, Y + 20);
    m_Box.OnMouseMove(MK_LBUTTON, barX, Y + 50);
    EXPECT_GT(m_Box.m_ScrollY, 0);
    m_Box.OnLButtonUp(0, barX, Y + 50);
    EXPECT_EQ(m_Box.m_CaretIndex, 1);
    EXPECT_EQ(m_Box.m_SelectionEnd, 1);
    EXPECT_FALSE(m_Box.m_ScrollDrag);
    EXPECT_FALSE(m_Box.m_ScrollBar.m_Dragging);
}

TEST_F(TextBoxPaint, SingleLineBoxScrollsToKeepTheCaretInside)
{
    CTextBox box;
    Place(box, 100, 19, false);
    Equip(box);
    box.m_Text = "a line much longer than the box";
    box.m_CaretIndex = box.m_SelectionEnd = box.m_Text.GetLength();
    box.m_Focused = 1;
    box.Paint();
    // The caret stays 14 pixels inside the right edge.
    const int caretX = X + 4 + 7 * box.m_Text.GetLength();
    EXPECT_EQ(box.m_ScrollX, caretX - X - 100 + 14);
    EXPECT_EQ(Pixel(X + 100 - 14 - 1, Y + 10), 0u);

    // A selection is filled where its letters are shown, scrolled with them.
    const int length = box.m_Text.GetLength();
    box.m_CaretIndex = length - 2;
    box.m_SelectionEnd = length;
    m_DC.FillSolidRect(0, 0, 300, 200, Canvas);
    box.Paint();
    EXPECT_EQ(Pixel(caretX - box.m_ScrollX - 10, Y + 3), Selected);
    EXPECT_EQ(Pixel(caretX - box.m_ScrollX - 20, Y + 3), Back);

    // Back to less than 3 pixels from the left of the shown part: the caret
    // comes to sit 10 pixels right of the box's left edge.
    box.m_CaretIndex = box.m_SelectionEnd = 10;
    m_DC.FillSolidRect(0, 0, 300, 200, Canvas);
    box.Paint();
    EXPECT_EQ(box.m_ScrollX, 4 + 7 * 10 - 10);
    EXPECT_EQ(Pixel(X + 10 - 1, Y + 10), 0u);

    box.m_CaretIndex = box.m_SelectionEnd = 0;
    box.Paint();
    EXPECT_EQ(box.m_ScrollX, 0);
}

TEST_F(TextBoxPaint, SingleLineClickPlacesTheCaretUnderThePress)
{
    CTextBox box;
    Place(box, 200, 19, false);
    Equip(box);
    box.m_Text = "Bride & Groom";
    box.m_Focused = 1;
    box.Paint();
    box.OnLButtonDown(MK_LBUTTON, X + 4 + 7 * 5 + 3, Y + 10);
    box.m_SingleLinePress = 0;
    box.OnLButtonUp(0, X + 4 + 7 * 5 + 3, Y + 10);
    box.Paint();
    EXPECT_EQ(box.m_CaretIndex, 5);
    EXPECT_EQ(box.m_SelectionEnd, 5);
    EXPECT_EQ(Pixel(X + 4 + 35 - 1, Y + 3), 0u); // the caret line
}

TEST_F(TextBoxPaint, RealFontsMeasureStylesAndAmpersands)
{
    CDCTextMeasurer measurer(&m_DC, CDCTextMeasurer::ScreenFonts());
    const int regular = measurer.TextWidth("Wedding", CTextStyle{});
    EXPECT_GT(regular, 30);
    EXPECT_EQ(measurer.TextWidth("", CTextStyle{}), 0);
    // "&" is a letter, not a mnemonic prefix.
    EXPECT_GT(measurer.TextWidth("a&b", CTextStyle{}), measurer.TextWidth("ab", CTextStyle{}));

    // Without a fixed measurer the box measures on its DC in these fonts.
    CTextBox box;
    Place(box, 91, 100, true);
    box.SetMeasurer(nullptr);
    box.m_MemDC = &m_DC;
    box.m_Text = "Wedding";
    box.m_CaretIndex = box.m_SelectionEnd = 7;
    box.Relayout();
    EXPECT_EQ(box.m_CaretPoint.x, Left + regular);
}

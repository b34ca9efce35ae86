// Push buttons: the caption classifier of mouse and key presses, the order
// in which the form takes the actions, the lookup by caption and the
// three-strip drawing with its caption.

#include "framework/CPushButton.h"
#include "framework/CSharedFonts.h"
#include "tests/support/CTestCanvas.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using A = EPushAction;

// Builds a button at the given place, 22 high. It is returned by value, so each case starts from a
// fresh button with all flags clear.
CPushButton Button(const char* caption, int x = 20, int y = 10, int width = 66)
{
    CPushButton b;
    b.m_Caption = caption;
    b.m_X = x;
    b.m_Y = y;
    b.m_Width = width;
    b.m_Height = 22;
    return b;
}

// The one action a fresh button of this caption has after the press.
A ActionAfter(CPushButton b, bool fromKey)
{
    fromKey ? b.PressFromKey() : b.Press();
    // TakeAction clears the flag it returns, so a second call that gives None shows that one press
    // raised only one action.
    A first = b.TakeAction();
    EXPECT_EQ(b.TakeAction(), A::None) << "only one flag per press";
    return first;
}

} // namespace

// Captions are matched exactly: "ok" and "Cancel " with its trailing space give None. Some
// captions act only on a click; "Later" closes when clicked but does nothing from a key.
TEST(PushButtonTest, CaptionsDecideTheActionOfMouseAndKeyPresses)
{
    struct Case {
        const char* caption;
        A mouse;
        A key;
    };
    const Case cases[] = {
        {"Cancel", A::Close, A::Close},     {"Close", A::Close, A::Close},
        {"Later", A::Close, A::None},       {"No", A::Close, A::Close},
        {"OK", A::Accept, A::Accept},       {"Accept", A::Accept, A::Accept},
        {"Finish", A::Accept, A::Accept},   {"Apply Changes", A::Accept, A::Accept},
        {"Submit", A::Accept, A::Accept},   {"Go", A::Accept, A::Accept},
        {"Yes Please", A::Accept, A::None}, {"Continue", A::Accept, A::None},
        {"Next", A::Next, A::Next},         {"Never", A::Next, A::None},
        {"Yes", A::Yes, A::Yes},            {"Back Up", A::BackUp, A::None},
        {"Restore", A::Restore, A::None},   {"Browse", A::Browse, A::None},
        {"ok", A::None, A::None},           {"Cancel ", A::None, A::None},
        {"", A::None, A::None},             {"Print", A::None, A::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionAfter(Button(c.caption), false), c.mouse) << '"' << c.caption << '"';
        EXPECT_EQ(ActionAfter(Button(c.caption), true), c.key) << '"' << c.caption << "\" from a key";
    }
}

// m_NextCloses turns a Next action into Close. "Never" gives None from a key in the table above,
// so only "Next" is checked from a key here.
TEST(PushButtonTest, NextThatClosesAsksToClose)
{
    for (const char* caption : {"Next", "Never"}) {
        CPushButton b = Button(caption);
        b.m_NextCloses = 1;
        EXPECT_EQ(ActionAfter(b, false), A::Close) << caption;
    }
    CPushButton next = Button("Next");
    next.m_NextCloses = 1;
    EXPECT_EQ(ActionAfter(next, true), A::Close);
}

TEST(PushButtonTest, PressShowsPressedAndKeyPressOnlyFocuses)
{
    CPushButton b = Button("OK");
    // A mouse press sets pressed, hover and focus together. SetHover then keeps the hover but
    // clears pressed. A key press only focuses and raises the action flag.
    b.Press();
    EXPECT_TRUE(b.m_Pressed && b.m_Hover && b.m_Focused);
    b.SetHover();
    EXPECT_TRUE(b.m_Hover);
    EXPECT_FALSE(b.m_Pressed);

    CPushButton k = Button("OK");
    k.PressFromKey();
    EXPECT_TRUE(k.m_Focused);
    EXPECT_FALSE(k.m_Pressed || k.m_Hover);
    EXPECT_TRUE(k.m_AcceptAction);
}

// TakeAction returns the raised flags in a fixed order, whichever was set first. With true, only
// Accept, Close, Next and Yes are taken; BackUp, Restore and Browse stay raised until
// ClearActions.
TEST(PushButtonTest, ActionsAreTakenInFiringOrderAndKeysTakeOnlyFour)
{
    CPushButton b = Button("X");
    auto raiseAll = [&] {
        b.m_CloseAction = b.m_AcceptAction = b.m_YesAction = b.m_NextAction = 1;
        b.m_BackUpAction = b.m_RestoreAction = b.m_BrowseAction = 1;
    };
    raiseAll();
    std::vector<A> taken;
    for (A a = b.TakeAction(); a != A::None; a = b.TakeAction())
        taken.push_back(a);
    EXPECT_EQ(taken, (std::vector<A>{A::Accept, A::Close, A::Next, A::Yes, A::BackUp, A::Restore, A::Browse}));

    raiseAll();
    taken.clear();
    for (A a = b.TakeAction(true); a != A::None; a = b.TakeAction(true))
        taken.push_back(a);
    EXPECT_EQ(taken, (std::vector<A>{A::Accept, A::Close, A::Next, A::Yes}));
    EXPECT_TRUE(b.m_BackUpAction && b.m_RestoreAction && b.m_BrowseAction);
    b.ClearActions();
    EXPECT_EQ(b.TakeAction(), A::None);
}

// FindPushButton returns the first match. With two "Cancel" buttons, the one at x 80 wins over the
// one at 150.
TEST(PushButtonTest, FindPushButtonGivesADetachedButtonForAnUnknownCaption)
{
    CPushButtonList list;
    list.NewPushButtonArray(3);
    list.Add() = Button("Accept", 10);
    list.Add() = Button("Cancel", 80);
    list.Add() = Button("Cancel", 150);
    EXPECT_EQ(list.FindPushButton("Cancel").m_X, 80);
    EXPECT_EQ(&list.FindPushButton("Accept"), &list[0]);

    // A caption in another case misses, and the result is a default button outside the list.
    // Writing to it changes no listed button and leaves the count at 3.
    CPushButton& missing = list.FindPushButton("cancel");
    EXPECT_TRUE(missing.m_Caption.IsEmpty());
    missing.m_NextCloses = 1;
    missing.m_Caption = "Cancel";
    for (const CPushButton& b : list)
        EXPECT_FALSE(b.m_NextCloses);
    EXPECT_EQ(list.GetCount(), 3);
    // Each miss starts from a default button again.
    EXPECT_FALSE(list.FindPushButton("Nothing").m_NextCloses);
}

class PushButtonPaintTest : public ::testing::Test {
protected:
    // The app and the shared fonts must exist before Paint draws a caption.
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
    }
    // Green marks every pixel the button leaves untouched.
    static constexpr COLORREF BACK = 0x00FF00;
};

TEST_F(PushButtonPaintTest, EachStateDrawsItsStripWithCapsAndMiddle)
{
    // Strips in this skin lie 314 columns apart: normal at 0, hover at 314 and pressed at 628.
    // Pressed wins over hover, as the last case shows.
    CBitmapPixels skin(1044);
    ASSERT_TRUE(skin.Loaded());
    struct Case {
        bool pressed, hover;
        int strip;
    };
    for (const Case& c : {Case{false, false, 0}, Case{false, true, 314}, Case{true, false, 628}, Case{true, true, 628}}) {
        CTestCanvas canvas(200, 60, BACK);
        CPushButton b = Button("", 20, 10, 100);
        b.m_Height = 40; // drawn 22 high whatever the height
        b.m_Pressed = c.pressed;
        b.m_Hover = c.hover;
        b.Paint(&canvas.dc);
        // Rows 0, 11 and 21 are the top, middle and last of the 22 drawn rows. Columns 0..6 come
        // from the left cap and 7..92 from the same columns of the strip. The right cap is read
        // from the strip's end: x 99 reads strip column 307 + 6 = 313.
        for (int y : {0, 11, 21}) {
            for (int x : {0, 6})
                EXPECT_EQ(canvas.Pixel(20 + x, 10 + y), skin.Pixel(c.strip + x, y)) << c.strip;
            for (int x : {7, 50, 92})
                EXPECT_EQ(canvas.Pixel(20 + x, 10 + y), skin.Pixel(c.strip + x, y)) << c.strip;
            for (int x : {93, 99}) // right cap from the strip's end
                EXPECT_EQ(canvas.Pixel(20 + x, 10 + y), skin.Pixel(c.strip + 307 + x - 93, y)) << c.strip;
        }
        // Nothing is drawn below row 22, even with m_Height 40, or right of the 100-wide button.
        EXPECT_EQ(canvas.Pixel(20, 10 + 22), BACK);
        EXPECT_EQ(canvas.Pixel(120, 20), BACK);
    }
}

namespace {

// Pixels where two canvases differ: the caption's ink.
CRect InkBox(const CTestCanvas& with, const CTestCanvas& without)
{
    // The box starts inverted so the first differing pixel sets all four edges. If no pixel
    // differs, it stays inverted and counts as empty.
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < with.Height(); ++y)
        for (int x = 0; x < with.Width(); ++x)
            if (with.Pixel(x, y) != without.Pixel(x, y)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                // Right and bottom are exclusive, hence x + 1 and y + 1.
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

CRect CaptionInk(CPushButton b, const CString& caption)
{
    CTestCanvas with(200, 60, 0x00FF00), without(200, 60, 0x00FF00);
    // The same button is painted without and then with its caption, so the two canvases differ
    // only in the caption's ink.
    b.m_Caption = "";
    b.Paint(&without.dc);
    b.m_Caption = caption;
    b.Paint(&with.dc);
    return InkBox(with, without);
}

} // namespace

TEST_F(PushButtonPaintTest, CaptionIsCentredAndMovesOnePixelWhenPressed)
{
    const CString caption = "Accept";
    CTestCanvas reference(200, 60, 0xFFFFFF), blank(200, 60, 0xFFFFFF);
    reference.dc.SelectObject(&g_FontTahoma85Bold);
    // The caption is measured in the bold font, then drawn where the button should put it: centred
    // in 66 and 22. For a measured width of 40, dx = 13 + 1 = 14 and the text starts at x 20 + 14
    // - 1 = 33.
    CRect measured(0, 0, 500, 30);
    reference.dc.DrawText(caption, &measured, DT_CALCRECT);
    const int dx = (66 - measured.Width()) / 2 + 1;
    const int dy = (22 - measured.Height()) / 2;
    // Transparent drawing makes only glyph pixels differ from the blank canvas.
    reference.dc.SetBkMode(TRANSPARENT);
    CRect at(20 + dx - 1, 10 + dy, 20 + dx + 1199, 10 + dy + 40);
    reference.dc.DrawText(caption, &at, 0);
    const CRect expected = InkBox(reference, blank);
    ASSERT_FALSE(expected.IsRectEmpty());

    CPushButton b = Button("", 20, 10, 66);
    EXPECT_EQ(CaptionInk(b, caption), expected);
    // Pressing shifts the caption's ink one pixel right and one down.
    b.m_Pressed = 1;
    CRect pressed = expected;
    pressed.OffsetRect(1, 1);
    EXPECT_EQ(CaptionInk(b, caption), pressed);
}

// The form base on a real (offscreen) window: caption buttons, history
// states, the once-only initialisation, the painted frame, the end of a
// window, and the small input operations.

#include "frmTestForm.h"

#include "framework/CNavigationState.h"
#include "framework/CSharedFonts.h"
#include "framework/SharedClipboard.h"
#include "tests/support/CFormDriver.h"
#include "tests/support/CTestCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The colours the painted frame is checked against, compared whole against the COLORREF that
// CWndImage::Pixel returns, so one differing channel fails a spot.
constexpr COLORREF FRAME_BACKGROUND = 0xECCBB3;
constexpr COLORREF FRAME_BAND = 0xFDF0DF;
constexpr COLORREF CAPTION_BAR = 0xC8AA96;
constexpr COLORREF HEADING_STRIP = 0xD4AB90;

// Counts the pixels of a block of the window that differ from what expected
// says they should be.
int Mismatches(const CWndImage& image, const CRect& block, const std::function<COLORREF(int, int)>& expected)
{
    // Hands expected coordinates relative to the block's top-left, so a bitmap can be compared
    // from its own origin; right and bottom are exclusive, so CRect(25, 48, 38, 68) checks 13 by
    // 20 pixels and asks expected(0, 0) for image pixel (25, 48). A result of 0 means the block
    // matches exactly.
    int bad = 0;
    for (int y = block.top; y < block.bottom; ++y)
        for (int x = block.left; x < block.right; ++x)
            if (image.Pixel(x, y) != expected(x - block.left, y - block.top))
                ++bad;
    return bad;
}

// A test may open several forms; each is held by a unique_ptr, so the reference Open returns stays
// valid when m_Forms grows, and all of them live until TearDown.
class FormBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fonts are made before any form opens. The history and quit flag are globals that
        // earlier tests may change; top 0 with end 1 is the state in which both Back and Forward
        // come out disabled.
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_HistoryTop = 0;
        g_HistoryEnd = 1;
        g_QuitRequested = false;
    }

    // A form of this kind, opened by the driver; destroyed with the fixture.
    frmTestForm& Open(bool popup, const CString& upToKey = CString(), int width = 400, int height = 300,
                      std::function<void(frmTestForm&)> beforeBaseInit = nullptr)
    {
        // The form is built here and configured before m_Driver.Open, because the up-to key and
        // the hook must already be set when the form initialises.
        m_Forms.push_back(std::make_unique<frmTestForm>(popup, width, height));
        frmTestForm& form = *m_Forms.back();
        form.m_UpToKey = upToKey;
        form.m_BeforeBaseInit = std::move(beforeBaseInit);
        m_Driver.Open(form);
        return form;
    }

    // Only windows still alive are destroyed, since a test may have destroyed its form already;
    // the quit flag is cleared because a screen's close request sets it.
    void TearDown() override
    {
        for (auto& form : m_Forms)
            if (form->GetSafeHwnd())
                form->DestroyWindow();
        g_QuitRequested = false;
    }

    // Keys come back in bar order, so comparing vectors checks order as well as membership.
    static std::vector<CString> Keys(frmBase& form)
    {
        std::vector<CString> keys;
        for (CToolButton& b : form.m_ToolButtons)
            keys.push_back(b.m_Key);
        return keys;
    }

    CFormDriver m_Driver;
    std::vector<std::unique_ptr<frmTestForm>> m_Forms;
};

} // namespace

TEST_F(FormBaseTest, AScreenGetsItsFiveCaptionButtons)
{
    // At 780 by 560 a screen gets the five buttons in a fixed order; only CloseWindow is drawn
    // through a mask, so it alone is not opaque.
    frmTestForm& form = Open(false, "", 780, 560);
    EXPECT_EQ(Keys(form), (std::vector<CString>{"CloseWindow", "MinimizeWindow", "Back", "Forward", "Home"}));
    const int expectedX[] = {755, 734, 6, 27, 70};
    for (int i = 0; i < form.m_ToolButtons.m_Count; ++i)
        EXPECT_EQ(form.m_ToolButtons[i].m_X, expectedX[i]) << i;
    EXPECT_FALSE(form.m_ToolButtons.FindButton("CloseWindow")->m_Opaque);
    EXPECT_TRUE(form.m_ToolButtons.FindButton("Home")->m_Opaque);
    EXPECT_EQ(form.m_ToolButtons.FindButton("MinimizeWindow")->m_Tip.m_Text, "Minimize Window");
}

TEST_F(FormBaseTest, TheUpToButtonComesOnlyForTheFiveKeys)
{
    struct Case {
        const char* key;
        const char* tip; // null: no button
    };
    // Only the five exact upper-case keys add the button; "home" shows the match is
    // case-sensitive, and an empty key adds none.
    const Case cases[] = {
        {"HOME", "Go up to Home Page"},
        {"BIGEVENTS", "Go up to Big Events"},
        {"SERVICEMENU", "Go up to Service menu"},
        {"RECEPTIONMENU", "Go up to Reception menu"},
        {"HONEYMOONMENU", "Go up to Honeymoon menu"},
        {"", nullptr},
        {"home", nullptr},
        {"TITLESCREEN", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case opens a fresh popup; the earlier ones stay in m_Forms until TearDown.
        frmTestForm& popup = Open(true, c.key);
        CToolButton* up = popup.m_ToolButtons.FindButton("UpTo");
        if (!c.tip) {
            EXPECT_EQ(Keys(popup), (std::vector<CString>{"CloseWindow"}));
            continue;
        }
        EXPECT_EQ(Keys(popup), (std::vector<CString>{"CloseWindow", "UpTo"}));
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->m_Tip.m_Text, c.tip);
        // On a popup UpTo sits at 48, the place a bar gives a button added at 6 (as
        // CToolButtonTest shows).
        EXPECT_EQ(up->m_X, 48);
        EXPECT_EQ(up->m_Height, 18);
    }
    // On a screen the button stands between Forward and Home.
    frmTestForm& screen = Open(false, "BIGEVENTS");
    EXPECT_EQ(Keys(screen),
              (std::vector<CString>{"CloseWindow", "MinimizeWindow", "Back", "Forward", "UpTo", "Home"}));
}

TEST_F(FormBaseTest, BackAndForwardFollowTheHistory)
{
    struct Case {
        int top, end;
        bool backDisabled, forwardDisabled;
    };
    // In these cases Back is disabled exactly when top is 0 and Forward exactly when top is end
    // minus 1: for {2, 3}, 2 is not 0 so Back is enabled, and 2 + 1 = 3 so Forward is disabled.
    const Case cases[] = {
        {0, 1, true, true},   // the first screen after start-up
        {0, 3, true, false},  // gone back to the oldest entry
        {1, 3, false, false}, // in the middle
        {2, 3, false, true},  // on the newest entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "/" << c.end);
        // The history is set before Open because the button states are read as the form is built.
        g_HistoryTop = c.top;
        g_HistoryEnd = c.end;
        frmTestForm& form = Open(false);
        EXPECT_EQ(form.m_ToolButtons.FindButton("Back")->m_Disabled, c.backDisabled);
        EXPECT_EQ(form.m_ToolButtons.FindButton("Forward")->m_Disabled, c.forwardDisabled);
    }
}

TEST_F(FormBaseTest, ASecondInitialisationAddsAndRebuildsNothing)
{
    frmTestForm& form = Open(false);
    // The button count and canvas pointers are kept so that unchanged values after a second
    // OnInitDialog show nothing was added or rebuilt.
    int buttons = form.m_ToolButtons.m_Count;
    CDC* memDC = form.m_MemDC.get();
    CDC* frameDC = form.m_FrameDC.get();
    CBitmap* frame = form.m_FrameBitmap.get();

    // Both flags are set to the opposite of what initialisation leaves, so their reset proves the
    // repeated steps ran.
    form.m_TrackMoves = false;
    form.m_AdPanel.m_ShowEyeAd = true;
    EXPECT_TRUE(form.OnInitDialog());

    EXPECT_EQ(form.m_ToolButtons.m_Count, buttons);
    // The one check box is the form's own.
    EXPECT_EQ(form.m_CheckBoxes.GetCount(), 1);
    EXPECT_EQ(form.m_MemDC.get(), memDC);
    EXPECT_EQ(form.m_FrameDC.get(), frameDC);
    EXPECT_EQ(form.m_FrameBitmap.get(), frame);
    // The steps outside the once-only part run again.
    EXPECT_TRUE(form.m_TrackMoves);
    EXPECT_FALSE(form.m_AdPanel.m_ShowEyeAd);
}

TEST_F(FormBaseTest, AFramedPopupPaintsFrameContentAndCaptionButton)
{
    frmTestForm& form = Open(true);
    CRect window, client;
    form.GetWindowRect(&window);
    form.GetClientRect(&client);
    // The popup is borderless, so window and client widths agree at 400.
    EXPECT_EQ(window.Width(), 400); // borderless: the client area is the window
    EXPECT_EQ(client.Width(), 400);
    EXPECT_EQ(client.Height(), 300);
    EXPECT_GE(form.m_ContentPaints, 1);
    EXPECT_TRUE(form.m_QuitPollStarted);

    CWndImage image = m_Driver.Grab();
    ASSERT_FALSE(image.IsNull());
    struct Spot {
        int x, y;
        COLORREF colour;
        const char* what;
    };
    // One pixel is sampled from each region of the 400 by 300 popup; (1, 150) and (200, 1) fall on
    // the black border.
    const Spot spots[] = {
        {200, 150, FRAME_BACKGROUND, "inside"},
        {8, 150, FRAME_BAND, "left band"},
        {392, 150, FRAME_BAND, "right band"},
        {200, 292, FRAME_BAND, "bottom band"},
        {200, 32, FRAME_BAND, "top band under the caption"},
        {200, 10, CAPTION_BAR, "caption bar"},
        {200, 23, 0xB49885, "first caption line"},
        {200, 24, 0x9F8370, "second caption line"},
        {200, 25, 0x6C513D, "third caption line"},
        {300, 55, HEADING_STRIP, "heading strip"},
        {1, 150, 0x000000, "window border"},
        {200, 1, 0x000000, "window border"},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(image.Pixel(s.x, s.y), s.colour) << s.what << " at " << s.x << "," << s.y;

    // The heading "AB" from the letter bitmap: A at (25, 48), B after A's
    // width and a 2-pixel gap that keeps the strip's colour.
    CBitmapPixels letters(936);
    ASSERT_TRUE(letters.Loaded());
    // A is 13 pixels wide, so it fills 25 to 37; the 2-pixel gap at 38 and 39 keeps the strip
    // colour, and B starts at 40 from column 13 of the letter bitmap.
    EXPECT_EQ(Mismatches(image, CRect(25, 48, 38, 68), [&](int x, int y) { return letters.Pixel(x, y); }), 0);
    EXPECT_EQ(Mismatches(image, CRect(40, 48, 50, 68), [&](int x, int y) { return letters.Pixel(13 + x, y); }), 0);
    EXPECT_EQ(image.Pixel(38, 50), HEADING_STRIP);
    EXPECT_EQ(image.Pixel(39, 50), HEADING_STRIP);

    // The content: skin strip 4 tiled in pieces of 100 rows from its top.
    CBitmapPixels strip(767);
    ASSERT_TRUE(strip.Loaded());
    const int px = frmTestForm::PANEL_X, py = frmTestForm::PANEL_Y;
    // Rows py to py + 99 match strip rows 0 to 99, and rows py + 100 to py + 109 match rows 0 to 9
    // again: the second piece restarts at the strip's top. The drawn area is 60 wide and 110 high,
    // so the pixels just past it keep the background.
    EXPECT_EQ(Mismatches(image, CRect(px, py, px + 60, py + 100), [&](int x, int y) { return strip.Pixel(x, y); }),
              0);
    EXPECT_EQ(
        Mismatches(image, CRect(px, py + 100, px + 60, py + 110), [&](int x, int y) { return strip.Pixel(x, y); }),
        0);
    EXPECT_EQ(image.Pixel(px, py + 110), FRAME_BACKGROUND);
    EXPECT_EQ(image.Pixel(px + 60, py), FRAME_BACKGROUND);

    // The close button drawn through its mask over the caption bar.
    CBitmapPixels closeImage(426), closeMask(424);
    ASSERT_TRUE(closeImage.Loaded() && closeMask.Loaded());
    // Each expected pixel is the caption colour ANDed with the mask, then ORed with the image,
    // over the 19 by 19 block from (375, 4).
    EXPECT_EQ(Mismatches(image, CRect(375, 4, 394, 23),
                         [&](int x, int y) { return (CAPTION_BAR & closeMask.Pixel(x, y)) | closeImage.Pixel(x, y); }),
              0);
}

TEST_F(FormBaseTest, MenuPanelsAndCaptionDividersAreBuiltIntoTheFrame)
{
    // The hook sets the panels before the base initialisation runs, so they are built into the
    // frame; only m_MenuPanelCount panels appear, as the spot at 614 shows.
    frmTestForm& form = Open(false, "", 780, 560, [](frmTestForm& f) {
        f.m_ShowMenuPanels = true;
        f.m_MenuPanelCount = 2;
        f.m_MenuItemCounts[0] = 2;
        f.m_MenuPanelTitles[0] = "GUESTS";
        f.m_MenuItems[0] = "GUEST LIST";
        f.m_MenuItems[1] = "SEATING PLAN";
        f.m_MenuPanelTitles[1] = "MUSIC";
        f.m_CaptionDividers[0] = 100;
        f.m_CaptionDividerCount = 1;
    });
    CWndImage image = m_Driver.Grab();
    struct Spot {
        int x, y;
        COLORREF colour;
        const char* what;
    };
    const Spot spots[] = {
        {228, 110, 0xAA8E84, "first panel header"},     {128, 500, 0xCAA99D, "first panel body"},
        {28, 300, 0x000000, "first panel outline"},     {29, 300, 0x907166, "first panel inner line"},
        {261, 300, 0x000000, "first panel right edge"}, {471, 110, 0xAA8E84, "second panel header"},
        {260, 300, 0x907166, "first panel inner right line"}, {371, 250, 0xCAA99D, "second panel body: no items"},
        {614, 300, FRAME_BACKGROUND, "no third panel"},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(image.Pixel(s.x, s.y), s.colour) << s.what;

    // Items: their background bitmap at (x + 6, 131 + 39 j), the text from
    // the item letters at (x + 28, y + 13).
    CBitmapPixels item(696), itemLetters(935), titleLetters(933);
    ASSERT_TRUE(item.Loaded() && itemLetters.Loaded() && titleLetters.Loaded());
    // The two item rows are 39 pixels apart, from 131; each block is matched to 20 columns of the
    // item bitmap from its column 200.
    for (int j = 0; j < 2; ++j)
        EXPECT_EQ(Mismatches(image, CRect(234, 131 + 39 * j, 254, 169 + 39 * j),
                             [&](int x, int y) { return item.Pixel(200 + x, y); }),
                  0)
            << j;
    // The "T" of "GUEST LIST" and the last "S" of the title "GUESTS", clear
    // of the test form's own panel.
    EXPECT_EQ(Mismatches(image, CRect(105, 144, 117, 162), [&](int x, int y) { return itemLetters.Pixel(214 + x, y); }),
              0);
    EXPECT_EQ(Mismatches(image, CRect(103, 101, 113, 119), [&](int x, int y) { return titleLetters.Pixel(204 + x, y); }),
              0);

    // The divider is drawn 42 pixels right of its given place.
    CBitmapPixels divider(731);
    ASSERT_TRUE(divider.Loaded());
    // The divider given at 100 is found at 142, 42 pixels to its right; the count given stays 1.
    EXPECT_EQ(Mismatches(image, CRect(142, 2, 144, 26), [&](int x, int y) { return divider.Pixel(x, y); }), 0);
    EXPECT_EQ(form.m_CaptionDividerCount, 1);
}

TEST_F(FormBaseTest, CaptionButtonsShowTheirStateImages)
{
    frmTestForm& form = Open(false, "", 780, 560); // Back and Forward disabled at the first entry
    // Home is marked hovered and the form invalidated before grabbing, so Home shows its hover
    // image while Back and Forward show their disabled ones.
    form.m_ToolButtons.FindButton("Home")->m_Hover = true;
    form.Invalidate(FALSE);
    CWndImage image = m_Driver.Grab();

    struct Case {
        const char* key;
        UINT bitmap;
    };
    for (const Case& c : {Case{"Back", 979}, Case{"Forward", 978}, Case{"Home", 1000}, Case{"MinimizeWindow", 965}}) {
        SCOPED_TRACE(c.key);
        CToolButton* b = form.m_ToolButtons.FindButton(c.key);
        CBitmapPixels pixels(c.bitmap);
        ASSERT_TRUE(pixels.Loaded());
        CRect block(b->m_X, b->m_Y, b->m_X + b->m_Width, b->m_Y + b->m_Height);
        EXPECT_EQ(Mismatches(image, block, [&](int x, int y) { return pixels.Pixel(x, y); }), 0);
    }
}

TEST_F(FormBaseTest, SkinStripsTileInPiecesOfAHundredRows)
{
    frmTestForm& form = Open(true);
    constexpr COLORREF MARK = 0xFF00FF;
    // A 80 by 300 memory canvas filled with MARK: any pixel still MARK afterwards was not drawn.
    CDC dc;
    CBitmap canvas;
    dc.CreateCompatibleDC(nullptr);
    canvas.CreateCompatibleBitmap(&dc, 80, 300);
    dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 80, 300, MARK);

    // Zero height draws nothing.
    form.DrawSkinStrip1(&dc, 10, 20, 50, 0); // nothing for no height
    EXPECT_EQ(dc.GetPixel(10, 20), MARK);

    form.DrawSkinStrip1(&dc, 10, 20, 50, 250);
    CBitmapPixels strip(718);
    ASSERT_TRUE(strip.Loaded());
    // The 250 rows are drawn as pieces of 100, 100 and 50, each from the strip's row 0, hence y %
    // 100.
    for (int y : {0, 99, 100, 150, 199, 200, 249})
        EXPECT_EQ(dc.GetPixel(15, 20 + y), strip.Pixel(5, y % 100)) << y;
    // Row 270 (20 + 250), column 60 (10 + 50) and column 9 lie just outside the drawn area.
    EXPECT_EQ(dc.GetPixel(15, 270), MARK);
    EXPECT_EQ(dc.GetPixel(60, 50), MARK);
    EXPECT_EQ(dc.GetPixel(9, 50), MARK);
}

TEST_F(FormBaseTest, DestroyingTheWindowReleasesElementsAndCanvases)
{
    frmTestForm& form = Open(false);
    // A drop-down is added so that its count falling to zero shows elements are released on
    // destruction.
    form.m_DropDowns.Add();
    form.DestroyWindow();
    EXPECT_FALSE(form.m_MemDC);
    EXPECT_FALSE(form.m_FrameDC);
    EXPECT_FALSE(form.m_MemBitmap);
    EXPECT_EQ(form.m_CheckBoxes.GetCount(), 0);
    EXPECT_EQ(form.m_DropDowns.GetCount(), 0);
    EXPECT_EQ(form.m_SkinBitmap[0].GetSafeHandle(), nullptr);
}

TEST_F(FormBaseTest, ClearInputsAndTheDropDownTextMessage)
{
    frmTestForm& form = Open(true);
    // The paint count is zeroed so a repaint caused by the message can be seen after events are
    // processed.
    form.m_ContentPaints = 0;
    for (int i = 0; i < 2; ++i)
        form.m_DropDowns.Add().m_Text = "Roses";
    form.m_TextBoxes.Add().m_Text = "<b>Ann</b>";
    form.m_CheckBoxes[0].m_Checked = true;

    const CString sunflower = "Sunflowers";
    // The message carries the box index in wParam and a pointer to the text in lParam; the caret
    // moves to the text's length, 10 for "Sunflowers", and only box 1 changes.
    EXPECT_TRUE(form.OnFormMessage(WM_FORM_SETDROPDOWNTEXT, 1, reinterpret_cast<LPARAM>(&sunflower)));
    EXPECT_EQ(form.m_DropDowns[1].m_Text, "Sunflowers");
    EXPECT_EQ(form.m_DropDowns[1].m_Caret, 10);
    EXPECT_EQ(form.m_DropDowns[0].m_Text, "Roses");
    m_Driver.ProcessEvents();
    EXPECT_GE(form.m_ContentPaints, 1); // it asked for a repaint
    // Indexes past the last box or below 0 change nothing.
    form.OnSetDropDownText(2, "Tulips"); // no third box: nothing happens
    form.OnSetDropDownText(-1, "Tulips");

    // ClearInputs empties every drop-down and text box and unchecks the check box.
    form.ClearInputs();
    for (CDropDownBox& box : form.m_DropDowns)
        EXPECT_TRUE(box.m_Text.IsEmpty());
    EXPECT_TRUE(form.m_TextBoxes[0].m_Text.IsEmpty());
    EXPECT_FALSE(form.m_CheckBoxes[0].m_Checked);
}

TEST_F(FormBaseTest, BaseOperationsEndAPopupWithZeroOrOk)
{
    struct Case {
        const char* what;
        std::function<void(frmTestForm&)> act;
        int result;
    };
    const Case cases[] = {
        {"accept", [](frmTestForm& f) { f.OnAccept(); }, 0},
        {"yes", [](frmTestForm& f) { f.OnYes(); }, 0},
        {"end message", [](frmTestForm& f) { f.OnFormMessage(WM_FORM_END, 0, 0); }, 0},
        {"close request", [](frmTestForm& f) { f.RequestClose(); }, 0},
        {"cancel", [](frmTestForm& f) { f.OnCancel(); }, 0},
        {"ok message", [](frmTestForm& f) { f.OnFormMessage(WM_FORM_OK, 0, 0); }, IDOK},
    };
    // Five of the endings give 0; only WM_FORM_OK ends with IDOK.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each popup is made here rather than through Open, since RunModal runs it as a modal
        // dialog and returns its result.
        frmTestForm popup(true);
        int result = CWndDriver::RunModal(popup, [&](CDialog& d) { c.act(static_cast<frmTestForm&>(d)); });
        EXPECT_EQ(result, c.result);
    }

    // A screen never ends itself: its close request asks the program to quit.
    frmTestForm& screen = Open(false);
    // A screen's close request sets the quit flag but leaves the window shown.
    screen.RequestClose();
    EXPECT_TRUE(g_QuitRequested);
    EXPECT_TRUE(screen.IsWindowVisible());

    screen.m_TutorialActive = true;
    // The tutorial-done message clears the flag and reports it handled; an unknown message returns
    // false.
    EXPECT_TRUE(screen.OnFormMessage(WM_FORM_TUTORIALDONE, 0, 0));
    EXPECT_FALSE(screen.m_TutorialActive);
    EXPECT_FALSE(screen.OnFormMessage(WM_USER + 0x99, 0, 0));
}

TEST_F(FormBaseTest, ClipboardTagsAreBalancedByTheTextBoxRoutineAndQuotesEscaped)
{
    // The form is never opened, so only behaviour that needs no window is checked.
    frmTestForm form(true);
    g_ClipboardText = "<b>x<b>y</b>";
    form.BalanceClipboardTags();
    // "<b>x<b>y</b>" has two opening tags and one closing tag; the unmatched inner "<b>" is
    // dropped, leaving "<b>xy</b>".
    EXPECT_EQ(g_ClipboardText, "<b>xy</b>");
    // The clipboard text is global, so it is emptied for the tests that follow.
    g_ClipboardText.Empty();

    // Each single quote is doubled.
    EXPECT_EQ(form.EscapeQuotes("O'Neil's"), "O''Neil''s");
}

TEST_F(FormBaseTest, TheDriverFindsClicksAndTypesIntoElementsByKey)
{
    frmTestForm& form = Open(true);
    CRect rect;
    ASSERT_TRUE(m_Driver.FindElement("CloseWindow", rect));
    // The rectangle found for CloseWindow is the block its image was drawn into.
    EXPECT_EQ(rect, CRect(375, 4, 394, 23));
    EXPECT_FALSE(m_Driver.FindElement("Nothing", rect));

    EXPECT_TRUE(m_Driver.ClickElement("Agree"));
    ASSERT_EQ(form.m_Presses.size(), 1u);
    EXPECT_EQ(form.m_Presses[0], CPoint(47, 207));
    // A click on an unknown key fails and records no press.
    EXPECT_FALSE(m_Driver.ClickElement("Nothing"));
    EXPECT_EQ(form.m_Presses.size(), 1u);

    // Typing presses the element first, which is why the press count reaches 2, then sends each
    // letter as its upper-case key code.
    EXPECT_TRUE(m_Driver.TypeInto("Agree", "ab"));
    EXPECT_EQ(form.m_Presses.size(), 2u);
    EXPECT_EQ(form.m_Keys, (std::vector<UINT>{'A', 'B'}));
    m_Driver.PressKey(VK_ESCAPE);
    EXPECT_EQ(form.m_Keys.back(), VK_ESCAPE);
}

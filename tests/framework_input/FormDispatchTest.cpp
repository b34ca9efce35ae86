// The form base's dispatch through the form driver: presses reach the form
// and its elements, push buttons fire on release over themselves, Escape
// closes, the form scroll bar pages and drags, the pointer is recorded.

#include "frmInputTestForm.h"

#include "framework/CNavigationState.h"
#include "framework/CScreenArea.h"
#include "textbox/MousePosition.h"

#include <gtest/gtest.h>

namespace {

class FormDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        g_QuitRequested = false;
        g_WindowOriginX = 40;
        g_WindowOriginY = 30;
        g_HistoryTop = 0;
        g_HistoryEnd = 1;
    }
    void TearDown() override { g_QuitRequested = false; }

    static void AddGuestButton(frmInputTestForm& f)
    {
        // x 100 is drawn at 142; y 40 is below the caption band.
        f.m_ToolButtons.AddButton("AddGuest", 378, 380, 979, 100, 40, 18, 19, TIP_COLOUR, "Add a guest", &f, 0);
        f.m_ToolButtons.AddButton("Delete", 378, 380, 979, 130, 40, 18, 19, TIP_COLOUR, "Delete", &f, 0);
    }

    CFormDriver m_Driver;
};

} // namespace

TEST_F(FormDispatchTest, ClickOnAToolButtonReachesTheFormThroughItsHoverState)
{
    frmInputTestForm form(false);
    form.m_ToolBar = AddGuestButton;
    form.m_Elements = [](frmInputTestForm& f) { f.AddCheckBox("Agree", 40, 200, 14, 14); };
    m_Driver.Open(form);

    ASSERT_TRUE(m_Driver.ClickElement("AddGuest"));
    EXPECT_EQ(form.m_PressedTools, std::vector<CString>{"AddGuest"});
    EXPECT_FALSE(form.m_PressTaken);

    // Home sits in the caption band; an enabled button there is clickable.
    form.m_PressedTools.clear();
    ASSERT_TRUE(m_Driver.ClickElement("Home"));
    EXPECT_EQ(form.m_PressedTools, std::vector<CString>{"Home"});

    // A disabled button never gains the hover state, so it is never pressed.
    form.m_PressedTools.clear();
    form.m_ToolButtons.FindButton("Delete")->SetDisabled(true);
    ASSERT_TRUE(m_Driver.ClickElement("Delete"));
    EXPECT_TRUE(form.m_PressedTools.empty());

    // An element that takes the press ends the form's own handling.
    form.m_PressedTools.clear();
    ASSERT_TRUE(m_Driver.ClickElement("Agree"));
    EXPECT_TRUE(form.m_PressTaken);
    EXPECT_TRUE(form.m_CheckBoxes[0].m_Checked);
    EXPECT_TRUE(form.m_PressedTools.empty());

    // Elsewhere on the form: nothing takes it.
    m_Driver.MouseMove(CPoint(300, 250));
    m_Driver.Click(CPoint(300, 250));
    EXPECT_FALSE(form.m_PressTaken);
    EXPECT_EQ(form.m_Presses, 5);
    form.DestroyWindow();
}

TEST_F(FormDispatchTest, PointerIsRecordedAndHoverFollowsItAtOnce)
{
    frmInputTestForm form(false);
    form.m_ToolBar = AddGuestButton;
    form.m_Elements = [](frmInputTestForm& f) { f.AddPushButton("OK", 200, 200, 66, 22); };
    m_Driver.Open(form);
    CToolButton& add = *form.m_ToolButtons.FindButton("AddGuest");

    m_Driver.MouseMove(CPoint(123, 145));
    EXPECT_EQ(g_MouseX, 123);
    EXPECT_EQ(g_MouseY, 145);

    // The move that reaches the button lights it, with its tip at once.
    m_Driver.MouseMove(CPoint(150, 50));
    EXPECT_TRUE(add.m_Hover);
    EXPECT_TRUE(add.m_Tip.m_Shown);
    CWndImage image = m_Driver.Grab();
    EXPECT_EQ(image.Pixel(add.m_Tip.m_X + 3, add.m_Tip.m_Y + 3), TIP_COLOUR);
    m_Driver.MouseMove(CPoint(150, 80));
    EXPECT_FALSE(add.m_Hover);
    EXPECT_FALSE(add.m_Tip.m_Shown);

    // Push buttons light under the pointer (right and bottom edges count).
    CPushButton& ok = form.m_PushButtons[0];
    m_Driver.MouseMove(CPoint(266, 222));
    EXPECT_TRUE(ok.m_Hover);
    m_Driver.MouseMove(CPoint(267, 222));
    EXPECT_FALSE(ok.m_Hover);

    // Losing the focus drops the tool buttons' hover.
    m_Driver.MouseMove(CPoint(150, 50));
    ASSERT_TRUE(add.m_Hover);
    form.OnKillFocus(nullptr);
    EXPECT_FALSE(add.m_Hover);
    form.DestroyWindow();
}

TEST_F(FormDispatchTest, PushButtonFiresOnlyWhenReleasedOverItself)
{
    frmInputTestForm form(true);
    form.m_Elements = [](frmInputTestForm& f) {
        f.AddPushButton("OK", 100, 200, 66, 22);
        f.AddPushButton("Back Up", 200, 200, 66, 22);
    };
    int result = CWndDriver::RunModal(form, [&](CDialog&) {
        CFormDriver d(&form);
        CPushButton& ok = form.m_PushButtons[0];
        d.MouseMove(CPoint(130, 210));
        d.MouseDown(CPoint(130, 210));
        EXPECT_TRUE(ok.m_Pressed);
        d.MouseMove(CPoint(130, 260));
        EXPECT_TRUE(ok.m_Pressed); // drawn pressed wherever the pointer goes
        d.MouseUp(CPoint(130, 260));
        EXPECT_EQ(form.m_Accepts, 0);
        // Nor does any later key fire it.
        d.PressKey('A', "a");
        d.PressKey(VK_RETURN);
        EXPECT_EQ(form.m_Accepts, 0);
        EXPECT_FALSE(form.m_KeyUsed);

        // Back on the button it shows lit, no longer pressed.
        d.MouseMove(CPoint(130, 210));
        EXPECT_FALSE(ok.m_Pressed);
        EXPECT_TRUE(ok.m_Hover);

        // Pressed on one button, released on another: neither fires.
        d.MouseDown(CPoint(130, 210));
        d.MouseMove(CPoint(230, 210));
        d.MouseUp(CPoint(230, 210));
        EXPECT_EQ(form.m_Accepts, 0);
        EXPECT_EQ(form.m_BackUps, 0);

        ASSERT_TRUE(d.ClickElement("Back Up"));
        EXPECT_EQ(form.m_BackUps, 1);
        ASSERT_TRUE(d.ClickElement("OK")); // accepts and ends the popup
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(form.m_Accepts, 1);
}

TEST_F(FormDispatchTest, KeysPressButtonsThatFireAtOnce)
{
    struct Case {
        const char* captions[2];
        UINT key;
        const char* typed;
        int result;
    };
    // Y and N reach the "Yes" and "No" buttons from the key, as in the
    // confirmation popups; the base fires the flag in the same key press.
    for (const Case& c : {Case{{"Yes", "No"}, 'Y', "y", IDYES}, Case{{"Yes", "No"}, 'N', "n", 0}}) {
        frmInputTestForm form(true);
        form.m_Elements = [&](frmInputTestForm& f) {
            f.AddPushButton(c.captions[0], 100, 200, 66, 22);
            f.AddPushButton(c.captions[1], 200, 200, 66, 22);
        };
        int result = CWndDriver::RunModal(form, [&](CDialog&) {
            CFormDriver d(&form);
            d.PressKey(c.key, c.typed);
        });
        EXPECT_EQ(result, c.result) << c.typed;
        EXPECT_TRUE(form.m_KeyUsed);
    }
}

TEST_F(FormDispatchTest, MouseReleasesFireTheOperationOfTheCaption)
{
    struct Case {
        const char* caption;
        bool nextCloses;
        int accepts, closes, yeses;
        std::vector<int> nexts;
    };
    const Case cases[] = {
        {"Continue", false, 1, 0, 0, {}},
        {"Cancel", false, 0, 1, 0, {}},
        {"Next", false, 0, 0, 0, {1}},
        {"Next", true, 0, 1, 0, {}},
        {"Yes", false, 0, 0, 1, {}},
        {"ok", false, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        frmInputTestForm form(false); // a screen: nothing ends it
        form.m_Elements = [&](frmInputTestForm& f) {
            f.AddPushButton(c.caption, 100, 200, 66, 22);
            f.m_PushButtons[0].m_NextCloses = c.nextCloses;
        };
        m_Driver.Open(form);
        ASSERT_TRUE(m_Driver.ClickElement(c.caption));
        EXPECT_EQ(form.m_Accepts, c.accepts) << c.caption;
        EXPECT_EQ(form.m_CloseRequests, c.closes) << c.caption;
        EXPECT_EQ(form.m_Yeses, c.yeses) << c.caption;
        EXPECT_EQ(form.m_Nexts, c.nexts) << c.caption;
        EXPECT_TRUE(form.m_PushButtons[0].m_Hover);
        EXPECT_FALSE(form.m_PushButtons[0].m_Pressed);
        form.DestroyWindow();
        g_QuitRequested = false;
    }
}

TEST_F(FormDispatchTest, EscapeClosesFormsWithInputsOnly)
{
    // A popup with an accept-cancel row ends with 0.
    frmInputTestForm popup(true);
    popup.m_Elements = [](frmInputTestForm& f) { f.AddAcceptCancelRow(); };
    int result = CWndDriver::RunModal(popup, [&](CDialog&) { CFormDriver(&popup).PressKey(VK_ESCAPE); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(popup.m_CloseRequests, 1);

    // A screen with a text box asks the program to quit.
    frmInputTestForm screen(false);
    screen.m_Elements = [](frmInputTestForm& f) { f.AddTextBox("Name", 40, 100, 150, 20); };
    m_Driver.Open(screen);
    m_Driver.PressKey(VK_ESCAPE);
    EXPECT_TRUE(g_QuitRequested);
    screen.DestroyWindow();
    g_QuitRequested = false;

    // Labels and tool buttons only: Escape is not the base's to take.
    frmInputTestForm plain(false);
    plain.m_ToolBar = AddGuestButton;
    plain.m_Elements = [](frmInputTestForm& f) { f.AddLabel("Just a note", 40, 100, 0); };
    m_Driver.Open(plain);
    m_Driver.PressKey(VK_ESCAPE);
    EXPECT_FALSE(g_QuitRequested);
    EXPECT_EQ(plain.m_CloseRequests, 0);
    EXPECT_FALSE(plain.m_KeyUsed);
    plain.DestroyWindow();
}

TEST_F(FormDispatchTest, FormScrollBarPagesOnItsTrackAndDragsByItsThumb)
{
    frmInputTestForm form(false, 400, 300);
    form.m_Elements = [](frmInputTestForm& f) {
        CScrollBarElement& bar = f.m_ScrollBar;
        bar.m_Style = CScrollBarElement::STYLE_BITMAP;
        bar.m_X = 360;
        bar.m_Y = 60;
        bar.m_Width = 20;
        bar.m_TrackLength = 200; // thumb 20 long
        f.m_ScrollTotal = 1000;
        f.m_ScrollVisible = 100;
        bar.SetRange(f.m_ScrollTotal, f.m_ScrollVisible, 0);
    };
    m_Driver.Open(form);
    CScrollBarElement& bar = form.m_ScrollBar;
    auto press = [&](int y) {
        m_Driver.MouseMove(CPoint(370, y));
        m_Driver.Click(CPoint(370, y));
    };

    // Below the thumb: a page down each, stopping at the last page.
    std::vector<int> offsets;
    for (int i = 0; i < 10; ++i) {
        press(255);
        offsets.push_back(form.m_ScrollOffset);
    }
    EXPECT_EQ(offsets, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 900}));
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 180);
    // Above it: a page up, stopping at 0.
    press(65);
    EXPECT_EQ(form.m_ScrollOffset, 800);
    for (int i = 0; i < 9; ++i)
        press(65);
    EXPECT_EQ(form.m_ScrollOffset, 0);
    // The bar's own column only: a press beside it pages nothing.
    m_Driver.MouseMove(CPoint(380, 255));
    m_Driver.Click(CPoint(380, 255));
    EXPECT_EQ(form.m_ScrollOffset, 0);

    // Drag the thumb (60..80) down by 90 pixels: half the way.
    m_Driver.MouseMove(CPoint(370, 70));
    m_Driver.MouseDown(CPoint(370, 70));
    EXPECT_TRUE(bar.m_Dragging);
    m_Driver.MouseMove(CPoint(370, 160));
    EXPECT_DOUBLE_EQ(bar.m_ThumbPos, 90);
    EXPECT_EQ(form.m_ScrollOffset, 450);
    m_Driver.MouseMove(CPoint(370, 900));
    EXPECT_EQ(form.m_ScrollOffset, 900);
    m_Driver.MouseUp(CPoint(370, 900));
    EXPECT_FALSE(bar.m_Dragging);
    m_Driver.MouseMove(CPoint(370, 100));
    EXPECT_EQ(form.m_ScrollOffset, 900);
    form.DestroyWindow();
}

// The wheel scrolls a form's list by the bar's step, and only on a form
// that has a list to scroll.
TEST_F(FormDispatchTest, TheWheelScrollsTheListOfAFormThatHasOne)
{
    for (bool hasList : {true, false}) {
        frmInputTestForm form(false, 400, 300);
        form.m_WheelScrollsList = hasList;
        form.m_Elements = [](frmInputTestForm& f) {
            f.m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
            f.m_ScrollBar.m_X = 360;
            f.m_ScrollBar.m_Y = 60;
            f.m_ScrollBar.m_Width = 20;
            f.m_ScrollBar.m_TrackLength = 200; // thumb 20 long: 180 track pixels for 900 content pixels
            f.m_ScrollTotal = 1000;
            f.m_ScrollVisible = 100;
            f.ShowScrollRange();
        };
        m_Driver.Open(form);
        std::vector<int> offsets;
        for (short delta : {-120, -120, 120, 120, 120}) {
            m_Driver.Wheel(CPoint(200, 150), delta);
            offsets.push_back(form.m_ScrollOffset);
        }
        const std::vector<int> expected = hasList ? std::vector<int>{100, 200, 100, 0, 0} : std::vector<int>(5, 0);
        EXPECT_EQ(offsets, expected);
        form.DestroyWindow();
    }
}

TEST_F(FormDispatchTest, AThirdPressSoonAfterADoubleClickSelectsTheParagraph)
{
    frmInputTestForm form(false);
    form.m_Elements = [](frmInputTestForm& f) {
        f.AddTextBox("Notes", 40, 100, 300, 20);
        f.m_TextBoxes[0].m_Text = "alpha beta gamma";
    };
    m_Driver.Open(form);
    CTextBox& box = form.m_TextBoxes[0];
    const CPoint onText(44, 110);

    m_Driver.MouseMove(onText);
    m_Driver.DoubleClick(onText);
    EXPECT_TRUE(form.m_ClickGuard);
    const int wordEnd = std::max(box.m_CaretIndex, box.m_SelectionEnd);
    EXPECT_EQ(wordEnd, 5); // "alpha"

    m_Driver.Click(onText); // within 200 ms
    EXPECT_FALSE(form.m_ClickGuard);
    EXPECT_TRUE(form.m_PressTaken);
    EXPECT_EQ(std::max(box.m_CaretIndex, box.m_SelectionEnd), box.m_Text.GetLength());

    // After the guard's 200 ms a press is a plain press again.
    m_Driver.DoubleClick(onText);
    m_Driver.FireTimer(IDT_CLICKGUARD);
    EXPECT_FALSE(form.m_ClickGuard);
    m_Driver.FireTimer(IDT_CLICKGUARD); // once is enough; a second tick changes nothing
    m_Driver.Click(onText);
    EXPECT_NE(std::max(box.m_CaretIndex, box.m_SelectionEnd), box.m_Text.GetLength());
    form.DestroyWindow();
}

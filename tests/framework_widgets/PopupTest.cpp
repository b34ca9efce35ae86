// The notice popup and the confirmation popups, run modally as the forms
// run them: headings, where they stand, how each key and button answers.

#include "framework/CNavigationState.h"
#include "framework/CNotice.h"
#include "framework/CScreenArea.h"
#include "framework/CSharedFonts.h"
#include "framework/frmConfirm.h"
#include "framework/frmConfirmWord.h"
#include "framework/frmMessageBox.h"
#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected window positions in the centring and Confirm tests below are worked out
        // from this origin of (100, 50), so changing it moves every expected point there.
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        g_WindowOriginX = 100;
        g_WindowOriginY = 50;
        g_QuitRequested = false;
    }
    void TearDown() override
    {
        g_QuitRequested = false;
        // The word-confirm test installs a notice hook, so it is cleared here to keep it from
        // catching the notices of later tests.
        SetNoticeHook(nullptr);
    }

    // Runs the popup; inside, the driver acts on it as a user would.
    static int Run(frmBase& popup, const std::function<void(CFormDriver&)>& act)
    {
        // RunModal returns the popup's result, which the tests compare with IDOK or 0. The
        // callback is where a test acts on the open popup through a driver bound to it.
        return CWndDriver::RunModal(popup, [&](CDialog&) {
            CFormDriver driver(&popup);
            act(driver);
        });
    }
    // Ends a popup that a test step left open, so that the run can finish.
    static void CloseIfOpen(CFormDriver& driver)
    {
        // Window() may already be null or hidden when an earlier step ended the popup, so the
        // caption close is clicked only while the window is still showing.
        if (driver.Window() && driver.Window()->IsWindowVisible())
            driver.ClickElement("CloseWindow");
    }
};

TEST_F(PopupTest, NoticeHeadingIsAlertTheCallersTitleOrHelp)
{
    // The help flag wins over any title. An empty title without help falls back to ALERT, so the
    // four cases cover each way the heading is chosen.
    struct Case {
        const char* title;
        bool help;
        const char* want;
    };
    const Case cases[] = {
        {"", false, "ALERT"},
        {"TIP OF THE DAY", false, "TIP OF THE DAY"},
        {"TIP OF THE DAY", true, "HELP"},
        {"", true, "HELP"},
    };
    for (const Case& c : cases) {
        frmMessageBox box;
        box.m_Message = "Back up successful.";
        box.SetTitle(c.title);
        box.m_IsHelp = c.help;
        CString heading;
        Run(box, [&](CFormDriver& driver) {
            // The heading is read while the popup is open, and Enter then ends it so that the run
            // can return.
            heading = box.m_Heading;
            driver.PressKey(VK_RETURN);
        });
        EXPECT_EQ(heading, CString(c.want));
    }
}

TEST_F(PopupTest, NoticeEndsWithOkOnEnterAndWithNothingFromItsButtons)
{
    struct Case {
        const char* name;
        std::function<void(CFormDriver&)> act;
        int want;
    };
    // Enter is the only step that ends the notice with IDOK. The Close button, the caption close
    // and Quit all end it with 0.
    const Case cases[] = {
        {"Enter", [](CFormDriver& d) { d.PressKey(VK_RETURN); }, IDOK},
        {"Close button", [](CFormDriver& d) { d.ClickElement("Close"); }, 0},
        {"close caption", [](CFormDriver& d) { d.ClickElement("CloseWindow"); }, 0},
        {"Escape and Tab do nothing", [](CFormDriver& d) {
             // Escape and Tab must leave the notice open, which the asserts check before Enter
             // ends it with IDOK.
             d.PressKey(VK_ESCAPE);
             d.PressKey(VK_TAB);
             ASSERT_NE(d.Window(), nullptr);
             ASSERT_TRUE(d.Window()->IsWindowVisible());
             d.PressKey(VK_RETURN);
         }, IDOK},
        {"Quit", [](CFormDriver& d) {
             // The case sets the quit flag and fires the quit-poll timer directly, and it expects
             // the notice to end with 0.
             g_QuitRequested = true;
             d.FireTimer(IDT_QUITPOLL);
         }, 0},
    };
    for (const Case& c : cases) {
        frmMessageBox box;
        box.m_Message = "Please choose a supplier.";
        EXPECT_EQ(Run(box, c.act), c.want) << c.name;
        // The flag is reset after each case so that the Quit case cannot carry over into the next
        // popup.
        g_QuitRequested = false;
    }
}

TEST_F(PopupTest, NoticeButtonSitsInTheBottomRightCornerOfItsSize)
{
    // The two sizes give the same insets from the corner. For 400 x 280 the button stands at 400 -
    // 318 = 82 from the right and 280 - 239 = 41 from the bottom, and 360 x 300 gives 360 - 278 =
    // 82 and 300 - 259 = 41. The button is 52 x 22 in both cases.
    const std::pair<CSize, CPoint> cases[] = {
        {{400, 280}, {318, 239}},
        {{360, 300}, {278, 259}},
    };
    for (const auto& [size, want] : cases) {
        frmMessageBox box;
        box.SetSize(size.cx, size.cy);
        CRect button;
        CRect window;
        Run(box, [&](CFormDriver& d) {
            d.FindElement("Close", button);
            box.GetWindowRect(&window);
            d.PressKey(VK_RETURN);
        });
        EXPECT_EQ(button, CRect(want.x, want.y, want.x + 52, want.y + 22));
        EXPECT_EQ(window.Width(), size.cx);
        EXPECT_EQ(window.Height(), size.cy);
    }
}

TEST_F(PopupTest, NoticeIsCentredOnTheScreenAreaAndShiftedByItsOffsets)
{
    struct Case {
        int offsetX, offsetY;
        CPoint want;
    };
    // 400 x 280 centred on the area at (100, 50): (290, 190).
    const Case cases[] = {
        {NOTICE_NO_OFFSET, NOTICE_NO_OFFSET, {290, 190}},
        {100, NOTICE_NO_OFFSET, {390, 190}},
        {NOTICE_NO_OFFSET, -40, {290, 150}},
        {100, 20, {390, 210}},
    };
    // Each offset adds to the centred position on its own axis. An offset of 100 moves x from 290
    // to 390, -40 moves y from 190 to 150, and NOTICE_NO_OFFSET leaves that axis centred.
    for (const Case& c : cases) {
        frmMessageBox box;
        box.m_OffsetX = c.offsetX;
        box.m_OffsetY = c.offsetY;
        CRect window;
        Run(box, [&](CFormDriver& d) {
            box.GetWindowRect(&window);
            d.PressKey(VK_RETURN);
        });
        EXPECT_EQ(CPoint(window.left, window.top), c.want) << c.offsetX << "," << c.offsetY;
        EXPECT_EQ(window.Width(), 400);
    }
    // A shift past the screen's edge stops at it: the notice stays whole on the screen.
    CRect area;
    // An x offset of the work area's width plus 500 pushes past the right edge, and a y offset of
    // minus its height pushes past the top. The expected corner is therefore the right edge less
    // the notice's 400 width, and the top edge.
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    frmMessageBox box;
    box.m_OffsetX = area.Width() + 500;
    box.m_OffsetY = -area.Height();
    CRect window;
    Run(box, [&](CFormDriver& d) {
        box.GetWindowRect(&window);
        d.PressKey(VK_RETURN);
    });
    EXPECT_EQ(CPoint(window.left, window.top), CPoint(area.right - 400, area.top));
}

// A notice that names a file shows the file's name whole: a path wider
// than the body has its folder cut in the middle ("/home/.../Corvelle.mdb"),
// and the rest of the message stands as it was.
TEST_F(PopupTest, APathTooWideForANoticeKeepsItsFileNameWhole)
{
    // A memory DC with a small bitmap and the bold notice font selected lets GetTextExtent measure
    // as the notice would. The ASSERT_GT proves the path really overflows, so the fitting is
    // actually exercised.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 10, 10);
    dc.SelectObject(&bitmap);
    dc.SelectObject(&g_FontTahoma85Bold);
    const int width = 352; // the body of the "Plan In Use" notice
    const CString folder = "/home/anna-maria/a-long-folder-of-wedding-things/another-long-folder/Orvanta/Database";
    const CString path = folder + "/Corvelle.mdb";
    ASSERT_GT(dc.GetTextExtent(path).cx, width);

    const CString message = CString::Formatted("Orvanta cannot open this file:\r\n\r\n%s\r\n\r\nClose it.", path);
    const CString fitted = FitPathsToWidth(&dc, message, width);
    // The path is cut out from "/home/" up to the next carriage return, so the width check, the
    // kept "/Corvelle.mdb" (13 characters) and the ellipsis are all checked on the path alone.
    const int at = fitted.Find("/home/");
    ASSERT_GE(at, 0) << fitted.ToUtf8();
    const CString shown = fitted.Mid(at, fitted.Find(L'\r', at) - at);
    EXPECT_LE(dc.GetTextExtent(shown).cx, width) << shown.ToUtf8();
    EXPECT_EQ(shown.Right(13), "/Corvelle.mdb") << shown.ToUtf8();
    EXPECT_NE(shown.Find("..."), -1) << shown.ToUtf8();
    // The message text before and after the path must come back unchanged.
    EXPECT_EQ(fitted.Left(at), "Orvanta cannot open this file:\r\n\r\n");
    EXPECT_EQ(fitted.Right(13), "\r\n\r\nClose it.");

    // What fits, and words that are no path, stay as they are; a name wider
    // than the line keeps every letter.
    const CString shortPath = "Saved as /home/anna/Documents/Orvanta - Budget.pdf in your documents.";
    EXPECT_EQ(FitPathsToWidth(&dc, shortPath, width), shortPath);
    const CString longName = "/home/anna/" + CString('x', 80) + ".pdf";
    // With a name of 80 letters, the whole folder collapses to "..." and every letter of the name
    // is kept. The result is not held to the width here.
    EXPECT_EQ(FitPathsToWidth(&dc, longName, width), ".../" + CString('x', 80) + ".pdf");
}

TEST_F(PopupTest, NextButtonClosesOnlyWhenAskedTo)
{
    // With closes false, pressing Next leaves the notice open and the caption close ends it. With
    // true, Next ends it. Both ways give 0, so only stayedOpen tells the two apart.
    for (bool closes : {false, true}) {
        frmMessageBox box;
        box.m_ButtonCaption = "Next";
        box.m_ButtonNextCloses = closes;
        bool stayedOpen = false;
        int result = Run(box, [&](CFormDriver& d) {
            d.ClickElement("Next");
            stayedOpen = d.Window() && d.Window()->IsWindowVisible();
            if (stayedOpen)
                d.ClickElement("CloseWindow");
        });
        EXPECT_EQ(stayedOpen, !closes);
        EXPECT_EQ(result, 0);
    }
}

TEST_F(PopupTest, ShowNoticeRunsTheNoticePopup)
{
    CString heading;
    CString message;
    // ShowNotice builds its own popup, so the test reaches that popup through a callback run when
    // it is shown. The dynamic_cast on a reference throws std::bad_cast if the dialog is not a
    // frmMessageBox.
    CWndDriver::WhenModalShown([&](CDialog& dialog) {
        auto& box = dynamic_cast<frmMessageBox&>(dialog);
        heading = box.m_Heading;
        message = box.m_Message;
        CWndDriver(&box).PressKey(VK_RETURN);
    });
    CNoticeRequest request;
    request.m_Message = "Back up successful.";
    request.m_IsHelp = true;
    // The request's help flag reaches the popup as the HELP heading, and ShowNotice returns the
    // popup's result, which is IDOK from Enter.
    EXPECT_EQ(ShowNotice(nullptr, request), IDOK);
    EXPECT_EQ(heading, CString("HELP"));
    EXPECT_EQ(message, CString("Back up successful."));
}

TEST_F(PopupTest, ConfirmAnswersByKeyAndByButton)
{
    struct Case {
        const char* name;
        std::function<void(CFormDriver&)> act;
        int want;
    };
    // The Y key and the Yes button give IDOK. The N key, the No button, Escape, the caption close
    // and Quit all give 0, and other letters are ignored.
    const Case cases[] = {
        {"Y", [](CFormDriver& d) { d.PressKey('Y', "y"); }, IDOK},
        {"N", [](CFormDriver& d) { d.PressKey('N', "n"); }, 0},
        {"Yes", [](CFormDriver& d) { d.ClickElement("Yes"); }, IDOK},
        {"No", [](CFormDriver& d) { d.ClickElement("No"); }, 0},
        {"Escape", [](CFormDriver& d) { d.PressKey(VK_ESCAPE); }, 0},
        {"close caption", [](CFormDriver& d) { d.ClickElement("CloseWindow"); }, 0},
        {"other letters, then Y", [](CFormDriver& d) {
             d.PressKey('A', "a");
             d.PressKey('M', "m");
             ASSERT_NE(d.Window(), nullptr);
             ASSERT_TRUE(d.Window()->IsWindowVisible());
             d.PressKey('Y', "y");
         }, IDOK},
        {"Yes pressed, released elsewhere, then Enter", [](CFormDriver& d) {
             CRect yes;
             // The mouse is pressed on Yes and released away from it at (40, 150), which must not
             // answer. Enter must not answer either, since the window is still there afterwards. N
             // then ends the popup with 0.
             d.FindElement("Yes", yes);
             d.MouseMove(CPoint(yes.left + 5, yes.top + 5));
             d.MouseDown(CPoint(yes.left + 5, yes.top + 5));
             d.MouseMove(CPoint(40, 150));
             d.MouseUp(CPoint(40, 150));
             d.PressKey(VK_RETURN);
             ASSERT_NE(d.Window(), nullptr);
             d.PressKey('N', "n");
         }, 0},
        {"Quit", [](CFormDriver& d) {
             g_QuitRequested = true;
             d.FireTimer(IDT_QUITPOLL);
         }, 0},
    };
    for (const Case& c : cases) {
        frmConfirm confirm;
        confirm.m_Message = "Do you wish to remove the catering item 'Fish & Chips'?";
        EXPECT_EQ(Run(confirm, c.act), c.want) << c.name;
        // The quit flag is reset after each case, as in the notice cases.
        g_QuitRequested = false;
    }
}

// A popup object kept and run again makes its buttons again: the first run's
// elements went with its window.
TEST_F(PopupTest, APopupRunTwiceHasItsButtonsBothTimes)
{
    // The same frmConfirm object is run twice, and each run must find a fresh Yes button to click.
    frmConfirm confirm;
    confirm.m_Message = "Do you wish to remove this guest?";
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(Run(confirm, [](CFormDriver& d) { d.ClickElement("Yes"); }), IDOK) << "run " << run + 1;
}

TEST_F(PopupTest, ConfirmHasItsTitleSizeAndButtons)
{
    frmConfirm confirm;
    CRect window, yes, no;
    CString title;
    Run(confirm, [&](CFormDriver& d) {
        confirm.GetWindowRect(&window);
        title = confirm.GetWindowText();
        d.FindElement("Yes", yes);
        d.FindElement("No", no);
        d.PressKey('N', "n");
    });
    EXPECT_EQ(title, CString("Confirm"));
    EXPECT_EQ(confirm.m_Heading, CString("ARE YOU SURE"));
    // The window is 679 - 301 = 378 wide and 480 - 180 = 300 high. Yes and No are each 43 x 22 on
    // the same row, with No standing 4 pixels to the right of Yes.
    EXPECT_EQ(window, CRect(301, 180, 679, 480)); // centred on the area at (100, 50)
    EXPECT_EQ(yes, CRect(258, 253, 301, 275));
    EXPECT_EQ(no, CRect(305, 253, 348, 275));
}

TEST(ConfirmWord, OnlyTheWordConfirmCounts)
{
    // The word is matched without regard to case, optionally wrapped in single quotes on both
    // sides. A leading space, a trailing full stop, a longer word, a lone opening quote or an
    // empty string are all rejected.
    const std::pair<const char*, bool> cases[] = {
        {"confirm", true},   {"CoNfIrM", true},   {"'confirm'", true},  {"'CONFIRM'", true},
        {"", false},         {" confirm", false}, {"confirm.", false},  {"confirmed", false},
        {"'confirm", false}, {"yes", false},
    };
    for (const auto& [typed, want] : cases)
        EXPECT_EQ(frmConfirmWord::IsConfirmWord(CString(typed)), want) << typed;
}

TEST_F(PopupTest, ConfirmWordTakesTypingAndAnswersYesOnlyForTheWord)
{
    std::vector<CString> notices;
    // The hook records the text of every notice request and returns 0, so the test can count the
    // warnings the popup raises.
    SetNoticeHook([&](const CNoticeRequest& request) {
        notices.push_back(request.m_Message);
        return 0;
    });
    frmConfirmWord confirm;
    bool openAfterWrongWord = false;
    int result = Run(confirm, [&](CFormDriver& d) {
        // With the wrong word "y" typed, Yes must leave the popup open and raise exactly one
        // notice.
        d.TypeText("y"); // the box has the focus: Y is a letter here
        ASSERT_NE(d.Window(), nullptr);
        d.ClickElement("Yes");
        openAfterWrongWord = d.Window() && d.Window()->IsWindowVisible();
        d.ClickElement("Code"); // the press on Yes took the focus away
        // End and Backspace remove the "y" before CONFIRM is typed, so the box then holds only the
        // word.
        d.PressKey(VK_END);
        d.PressKey(VK_BACK);
        d.TypeText("CONFIRM");
        d.ClickElement("Yes");
        CloseIfOpen(d);
    });
    EXPECT_TRUE(openAfterWrongWord);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], CString("You must type the word 'confirm' into the textbox to confirm this action."));
    EXPECT_EQ(result, IDOK);
}

TEST_F(PopupTest, ConfirmWordEndsWithNothingFromNoAndEscape)
{
    // The Escape key and the No button must both end the popup with 0.
    for (UINT key : {VK_ESCAPE, UINT('N')}) {
        frmConfirmWord confirm;
        int result = Run(confirm, [&](CFormDriver& d) {
            if (key == VK_ESCAPE)
                d.PressKey(VK_ESCAPE);
            else
                d.ClickElement("No");
        });
        EXPECT_EQ(result, 0);
    }
}

} // namespace

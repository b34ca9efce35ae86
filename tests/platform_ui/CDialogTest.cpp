// Modal and modeless dialogs.

#include "tests/platform_ui/CRecordingDialog.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

class CDialogTest : public ::testing::Test {
protected:
    // Runs before every test body, so each dialog below is created after CWndDriver::EnsureApp.
    void SetUp() override { CWndDriver::EnsureApp(); }
};

// RunModal's second argument runs while the dialog is up. The 'X' press is only logged, and
// VK_RETURN alone ends the loop with IDOK.
TEST_F(CDialogTest, DoModalReturnsWhatEndDialogGaveAndDestroysTheWindow)
{
    CRecordingDialog popup;
    popup.m_onKey = [&](UINT vk) {
        if (vk == VK_RETURN)
            popup.EndDialog(IDOK);
    };
    int result = CWndDriver::RunModal(popup, [](CDialog& d) {
        CWndDriver driver(&d);
        driver.PressKey('X', CString("x"));
        driver.PressKey(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(popup.m_log.front(), "init");
    EXPECT_EQ(popup.m_log.back(), "destroy");
    // After DoModal the object outlives its window: the handle is null, and the log ended with
    // "destroy" from OnDestroy.
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);

    // The object can run again: a fresh window, OnInitDialog again.
    popup.m_log.clear();
    // The second run ends straight from the body with 0. "init" at the front of the cleared log
    // proves OnInitDialog ran on a new window.
    EXPECT_EQ(CWndDriver::RunModal(popup, [](CDialog& d) { d.EndDialog(0); }), 0);
    EXPECT_EQ(popup.m_log.front(), "init");
}

TEST_F(CDialogTest, EndingInOnInitDialogNeverShowsTheDialog)
{
    CRecordingDialog popup;
    // m_onInit runs inside OnInitDialog, so EndDialog is called before the loop starts and no
    // "show" entry is ever logged.
    popup.m_onInit = [&] { popup.EndDialog(IDNO); };
    EXPECT_EQ(popup.DoModal(), IDNO);
    EXPECT_EQ(popup.m_log, (Log{"init", "destroy"}));
}

TEST_F(CDialogTest, ADialogThatAsksToStartHiddenRunsItsLoopUnseen)
{
    CRecordingDialog popup;
    bool visibleInLoop = true;
    popup.m_onInit = [&] {
        // Both are set from inside OnInitDialog. Timer 1 fires after 10 ms and ends the loop from
        // m_onTimer.
        popup.SetStartHidden(true);
        popup.SetTimer(1, 10);
    };
    popup.m_onTimer = [&] {
        // Read inside the loop and before EndDialog, so it reflects visibility while the modal
        // loop runs.
        visibleInLoop = popup.IsWindowVisible();
        popup.EndDialog(IDOK);
    };
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_FALSE(visibleInLoop);
    EXPECT_EQ(popup.m_log, (Log{"init", "timer 1", "destroy"})) << "never shown";
}

TEST_F(CDialogTest, AToolWindowTemplateHasNoTaskBarEntryOnceItsApplicationStyleGoes)
{
    CRecordingDialog popup;
    popup.SetTemplateExStyle(WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    popup.Open();
    // Both extended styles come from the template. While WS_EX_APPWINDOW stays, IsToolWindow
    // answers false even with WS_EX_TOOLWINDOW set.
    EXPECT_FALSE(popup.IsToolWindow()) << "the application-window style keeps the entry";
    popup.ModifyStyleEx(WS_EX_APPWINDOW, 0);
    EXPECT_TRUE(popup.IsToolWindow());
    EXPECT_TRUE(popup.IsWindowVisible()) << "the change keeps the window on screen";
    popup.ModifyStyleEx(WS_EX_TOOLWINDOW, 0);
    EXPECT_FALSE(popup.IsToolWindow());
}

TEST_F(CDialogTest, LoopEndedWithoutEndDialogAnswersZero)
{
    CRecordingDialog popup;
    // DestroyWindow ends the loop without EndDialog, and DoModal then answers 0.
    int result = CWndDriver::RunModal(popup, [](CDialog& d) { d.DestroyWindow(); });
    EXPECT_EQ(result, 0);
}

TEST_F(CDialogTest, NestedModalsEndInnermostFirst)
{
    CRecordingDialog outer;
    Log order;
    int outerResult = CWndDriver::RunModal(outer, [&](CDialog& o) {
        CRecordingDialog inner(&o);
        int innerResult = CWndDriver::RunModal(inner, [](CDialog& i) { i.EndDialog(IDYES); });
        order.push_back("inner " + std::to_string(innerResult));
        // Once the inner RunModal has returned, the outer dialog is again the running modal. After
        // it too ends, GetRunningModal gives null.
        EXPECT_EQ(CDialog::GetRunningModal(), &o);
        o.EndDialog(IDCANCEL);
    });
    order.push_back("outer " + std::to_string(outerResult));
    // IDYES is 6 and IDCANCEL is 2 in the Windows headers. The inner entry comes first because its
    // RunModal returns inside the outer body.
    EXPECT_EQ(order, (Log{"inner 6", "outer 2"}));
    EXPECT_EQ(CDialog::GetRunningModal(), nullptr);
}

TEST_F(CDialogTest, AModalPopupBlocksInputToItsOwner)
{
    CRecordingDialog screen;
    screen.Open();
    CWndDriver toScreen(&screen);
    // Cleared so that anything in screen's log afterwards came from input sent while the popup
    // ran.
    screen.m_log.clear();
    CRecordingDialog popup(&screen);
    CWndDriver::RunModal(popup, [&](CDialog& d) {
        toScreen.Click(CPoint(5, 5));
        toScreen.PressKey('A', CString("a"));
        CWndDriver(&d).Click(CPoint(5, 5));
        d.EndDialog(IDOK);
    });
    EXPECT_TRUE(screen.m_log.empty());
    // The popup's log ends "down 5,5 L", "up 5,5", "destroy", so the entry three from the end is
    // the press of its own click.
    EXPECT_EQ(popup.m_log.at(popup.m_log.size() - 3), "down 5,5 L");

    toScreen.Click(CPoint(6, 6)); // free again once the popup is gone
    // The same owner takes a click normally once the popup has closed: move, then down with L,
    // then up without flags.
    EXPECT_EQ(screen.m_log, (Log{"move 6,6", "down 6,6 L", "up 6,6"}));
}

TEST_F(CDialogTest, PopupsWithoutAParentAreOwnedByTheActiveWindow)
{
    CRecordingDialog screen;
    screen.Open();
    // The second popup is opened after the first has closed, so ownership is decided afresh each
    // time.
    for (int i = 0; i < 2; ++i) { // the second after the first has gone
        CRecordingDialog popup; // no parent given, as many callers do
        CWndDriver::RunModal(popup, [&](CDialog& d) {
            EXPECT_EQ(d.GetOwner(), &screen);
            CRecordingDialog inner; // one popup over another
            CWndDriver::RunModal(inner, [&](CDialog& i) {
                // Nested without a parent, the inner popup is owned by the outer popup, not by
                // screen.
                EXPECT_EQ(i.GetOwner(), &d);
                i.EndDialog(IDOK);
            });
            d.EndDialog(IDOK);
        });
    }
}

TEST_F(CDialogTest, AutoDeletePopupIsFreedWhenDoModalEnds)
{
    int destroyed = 0;
    auto* notice = new CRecordingDialog();
    notice->m_destroyed = &destroyed;
    notice->SetAutoDelete(true);
    int result = CWndDriver::RunModal(*notice, [](CDialog& d) { d.EndDialog(IDOK); });
    EXPECT_EQ(result, IDOK);
    // The destructor ran exactly once by the time RunModal returned, so notice is not touched
    // after this.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CDialogTest, WhenModalShownReachesAPopupTheCodeOpens)
{
    CRecordingDialog screen;
    screen.Open();
    int answer = -1;
    screen.m_onKey = [&](UINT) {
        CRecordingDialog question(&screen);
        answer = question.DoModal();
    };
    // Registers the body before any popup exists. It reaches the dialog that DoModal opens inside
    // the key handler and answers IDNO there.
    CWndDriver::WhenModalShown([](CDialog& d) { d.EndDialog(IDNO); });
    CWndDriver(&screen).PressKey('Q', CString("q"));
    EXPECT_EQ(answer, IDNO);
}

TEST_F(CDialogTest, ModelessDialogRunsInitOnCreateAndHidesOnEndDialog)
{
    CRecordingDialog screen;
    // Create opens the dialog modeless. OnInitDialog runs during Create, and the window stays
    // hidden until ShowWindow.
    ASSERT_TRUE(screen.Create(129));
    EXPECT_EQ(screen.m_log, Log{"init"});
    EXPECT_FALSE(screen.IsWindowVisible());
    screen.ShowWindow(SW_SHOW);
    EXPECT_TRUE(screen.IsWindowVisible());
    screen.EndDialog(IDOK);
    EXPECT_FALSE(screen.IsWindowVisible());
    // For a modeless dialog EndDialog only hides it; the handle stays valid.
    EXPECT_NE(screen.GetSafeHwnd(), nullptr);
}

TEST_F(CDialogTest, TheMainDialogBlocksNoScreenItCreates)
{
    // The program runs its hidden main window modally; screens it creates
    // later, without a parent, take input.
    CRecordingDialog main;
    CRecordingDialog screen;
    CWndDriver::RunModal(main, [&](CDialog& d) {
        d.ShowWindow(SW_HIDE);
        screen.Open();
        CWndDriver(&screen).Click(CPoint(3, 3));
        d.EndDialog(IDOK);
    });
    // The click reached screen although main's modal loop was still running.
    EXPECT_EQ(screen.m_log.back(), "up 3,3");
}

TEST_F(CDialogTest, WindowManagerCloseCancelsADialog)
{
    CRecordingDialog popup;
    // A close from the window manager ends the modal loop with IDCANCEL.
    int result = CWndDriver::RunModal(popup, [](CDialog& d) { CWndDriver(&d).CloseFromWindowManager(); });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(CDialogTest, SelfDeletingPopupDestroyedInsideItsOwnLoopIsFreedAfterDoModal)
{
    int destroyed = 0;
    auto* popup = new CRecordingDialog();
    popup->m_destroyed = &destroyed;
    popup->SetAutoDelete(true);
    // Destroys the window from inside OnKeyDown, while the modal loop is still running, through a
    // raw pointer.
    popup->m_onKey = [popup](UINT) { popup->DestroyWindow(); };
    int result = CWndDriver::RunModal(*popup, [](CDialog& d) { CWndDriver(&d).PressKey(VK_ESCAPE); });
    EXPECT_EQ(result, 0);
    // The loop ended without EndDialog, so the result is 0. The object was freed once, after its
    // own handler had returned.
    EXPECT_EQ(destroyed, 1);
}

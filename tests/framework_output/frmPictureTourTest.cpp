/*
 * Drives the picture tour as a modal dialog over a test guest list, and checks each step's bitmap,
 * window size and position, the forward button and the question asked before leaving.
 * CWndDriver::RunModal runs the tour and calls the lambda while the dialog is up. The test then
 * checks the dialog result and the guest list's tutorial flag once the dialog has closed. The
 * second test runs the tour with no owner to check the question reached from step 1.
 */
#include "framework/frmPictureTour.h"
#include "tests/framework/frmTestForm.h"
#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

namespace {

// Loads the resource bitmap into a memory DC and reads one pixel, giving the colour a step should
// show at that point when painted.
COLORREF BitmapPixel(UINT id, int x, int y)
{
    CBitmap bitmap;
    bitmap.LoadBitmap(id);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    return dc.GetPixel(x, y);
}

// Outer window size, frame included, as GetWindowRect reports it.
CSize WindowSize(CWnd& wnd)
{
    CRect window;
    wnd.GetWindowRect(&window);
    return CSize(window.Width(), window.Height());
}

} // namespace

TEST(frmPictureTourTest, WalksItsStepsAndAsksBeforeLeaving)
{
    CWndDriver::EnsureApp();
    frmTestForm guestList(false, 780, 560);
    CFormDriver listDriver;
    listDriver.Open(guestList);
    // The flag is set after the list opens so the check after the dialog can show that leaving the
    // tour clears it.
    guestList.m_TutorialActive = true;

    frmPictureTour tour(&guestList);
    const int result = CWndDriver::RunModal(tour, [&](CDialog&) {
        CWndDriver driver(&tour);
        EXPECT_EQ(tour.StepBitmap(), 239u);
        EXPECT_EQ(WindowSize(tour), CSize(280, 240));
        // Compares a grabbed screen pixel with the same pixel of the step's bitmap, showing that
        // the tour paints that bitmap.
        EXPECT_EQ(driver.Grab().Pixel(100, 150), BitmapPixel(239, 100, 150));
        // The close button's x at step 1 is kept so that step 2's narrower window can be shown to
        // move it 22 pixels left.
        const int closeX = tour.m_ToolButtons.FindButton("CloseWindow")->m_X;

        // The guest list moves the tour on; the tour sits beside the list.
        tour.ShowStep(2);
        CPoint origin(0, 0);
        guestList.ClientToScreen(&origin);
        CRect window;
        tour.GetWindowRect(&window);
        // Step 2 puts the tour at a fixed offset, 470 right and 130 down, from the guest list's
        // client origin in screen coordinates.
        EXPECT_EQ(CPoint(window.left, window.top), CPoint(origin.x + 470, origin.y + 130));
        EXPECT_EQ(WindowSize(tour), CSize(257, 233));
        EXPECT_EQ(tour.m_ToolButtons.FindButton("CloseWindow")->m_X, closeX - 22);
        EXPECT_EQ(tour.StepBitmap(), 238u);
        EXPECT_EQ(driver.Grab().Pixel(100, 150), BitmapPixel(238, 100, 150));

        // Its own button: 2 to 3, 3 to 4.
        driver.Click(CPoint(150, 210));
        EXPECT_EQ(tour.m_Step, 3);
        driver.Click(CPoint(150, 210));
        EXPECT_EQ(tour.m_Step, 4);
        driver.Click(CPoint(150, 210));
        EXPECT_EQ(tour.m_Step, 4) << "step 4 waits for the guest list";

        // The close button asks; "stay" goes back to the step.
        tour.RequestClose();
        // RequestClose does not close at once: it switches to the question step and hides the
        // close button until the question is answered.
        EXPECT_EQ(tour.m_Step, TOUR_LEAVE_STEP);
        EXPECT_EQ(tour.StepBitmap(), 240u);
        EXPECT_FALSE(tour.m_ToolButtons.FindButton("CloseWindow")->m_Visible);
        driver.Click(CPoint(200, 210));
        EXPECT_EQ(tour.m_Step, 4);
        EXPECT_TRUE(tour.m_ToolButtons.FindButton("CloseWindow")->m_Visible);

        // "Leave" ends the tour and tells the guest list.
        tour.RequestClose();
        // The leave answer ends the modal loop with IDOK, which is checked once RunModal returns.
        driver.Click(CPoint(15, 210));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(guestList.m_TutorialActive);
    guestList.DestroyWindow();
}

TEST(frmPictureTourTest, TheQuestionFromTheFirstStepHasItsOwnPictureAndPlaces)
{
    CWndDriver::EnsureApp();
    // No owner: the question from step 1 needs no guest list.
    frmPictureTour tour(nullptr);
    const int result = CWndDriver::RunModal(tour, [&](CDialog&) {
        CWndDriver driver(&tour);
        tour.RequestClose();
        EXPECT_EQ(tour.StepBitmap(), 241u);
        // The question reached from step 1 has its answers at other places than the later one:
        // (215, 220) to stay and (30, 220) to leave.
        driver.Click(CPoint(215, 220));
        EXPECT_EQ(tour.m_Step, 1) << "stay";
        tour.RequestClose();
        driver.Click(CPoint(30, 220));
    });
    EXPECT_EQ(result, IDOK);
}

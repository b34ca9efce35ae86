// While the program waits on something outside, what the user does on its
// windows is dropped, never handled after the wait, and the wait shows.

#include "platform/wait/COutsideWait.h"
#include "tests/platform_ui/CRecordingDialog.h"
#include "tests/support/CWndDriver.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

namespace {

Qt::CursorShape Shown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

TEST(COutsideWaitTest, InputDuringTheWaitIsDroppedButThePressBeforeItComesUp)
{
    CWndDriver::EnsureApp();
    CRecordingDialog wnd;
    wnd.Open();
    CWndDriver driver(&wnd);
    driver.MouseMove(CPoint(10, 10));
    driver.MouseDown(CPoint(10, 10)); // the press that starts the wait
    wnd.m_log.clear();
    {
        COutsideWait wait;
        {
            COutsideWait inner; // a wait within the wait ends nothing
        }
        EXPECT_EQ(Shown(), Qt::WaitCursor);
        driver.MouseMove(CPoint(12, 12));
        driver.MouseUp(CPoint(12, 12)); // passes: the window took its press
        driver.Click(CPoint(30, 30));
        driver.DoubleClick(CPoint(30, 30));
        driver.RightClick(CPoint(30, 30));
        driver.Wheel(CPoint(30, 30), -120);
        driver.PressKey(VK_RETURN, "\r");
        driver.PressKey('A', "a");
        CWndDriver::RunFor(50);
    }
    CWndDriver::RunFor(50);
    EXPECT_EQ(wnd.m_log, Log{"up 12,12"});
    EXPECT_EQ(Shown(), Qt::ArrowCursor) << "the wait cursor went with the wait";

    driver.Click(CPoint(40, 40));
    driver.PressKey('B', "b");
    EXPECT_EQ(wnd.m_log, (Log{"up 12,12", "move 40,40", "down 40,40 L", "up 40,40", "key 66 'b'"}))
        << "after the wait the window takes input again";
    wnd.DestroyWindow();
}

/*
 * Shows the notice bitmap in a dialog that keeps its position but is resized to 340 by 68. Each
 * paint draws the bitmap from the top-left corner, and a left click ends the dialog with IDOK.
 */
#include "shell/frmNoticePicture.h"

#include "framework/BitmapRoutines.h"
#include "framework/frmBase.h"
#include "platform/ui/CPaintDC.h"

namespace {

constexpr UINT NOTICE_BITMAP = 1002;
constexpr int WIDTH = 340;
constexpr int HEIGHT = 68;

} // namespace

frmNoticePicture::frmNoticePicture(CWnd* owner) : CDialog(IDD_FORM, owner) {}

BOOL frmNoticePicture::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, WIDTH, HEIGHT, FALSE);
    return TRUE;
}

void frmNoticePicture::OnPaint()
{
    CPaintDC dc(this);
    DrawBitmap(&dc, NOTICE_BITMAP, 0, 0, WIDTH, HEIGHT, 0, 0);
}

void frmNoticePicture::OnLButtonDown(UINT, CPoint)
{
    EndDialog(IDOK);
}

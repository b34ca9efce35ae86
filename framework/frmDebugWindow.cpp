/*
 * A log window that keeps every added line and draws the last forty over a fixed background. It is
 * placed at a fixed spot right of the screen area, tall or short by m_Tall.
 */
#include "framework/frmDebugWindow.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"

#include <algorithm>

namespace {

constexpr int SHOWN_LINES = 40;
constexpr int LINE_HEIGHT = 12;
constexpr UINT SHORT_BACKGROUND = 202; // 300 x 200
constexpr UINT TALL_BACKGROUND = 285;  // 300 x 600

} // namespace

frmDebugWindow::frmDebugWindow(CWnd* parent) : frmBase(parent) {}

void frmDebugWindow::AddLine(const CString& text)
{
    m_Lines.Add(text);
    Invalidate(FALSE);
}

int frmDebugWindow::FirstShownLine() const
{
    // With 55 lines the first shown line is 15; with 10 lines, max keeps it at 0.
    return std::max(m_Lines.GetSize() - SHOWN_LINES, 0);
}

BOOL frmDebugWindow::OnInitDialog()
{
    m_Heading = "Debug Window";
    return frmBase::OnInitDialog();
}

void frmDebugWindow::PositionWindow(BOOL show, UINT status)
{
    // This calls CDialog rather than frmBase, so the base's placement on the screen area is
    // skipped for the fixed place at x 804.
    CDialog::OnShowWindow(show, status);
    if (m_Tall)
        MoveWindow(804, 20, 300, 600, FALSE);
    else
        MoveWindow(804, 514, 300, 200, FALSE);
}

void frmDebugWindow::OnPaintContent(CDC* dc)
{
    const int height = m_Tall ? 600 : 200;
    DrawBitmap(dc, m_Tall ? TALL_BACKGROUND : SHORT_BACKGROUND, 0, 0, 300, height, 0, 0);
    CFont* oldFont = dc->SelectObject(&g_FontArial9);
    COLORREF oldColour = dc->SetTextColor(0);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    // k counts drawn rows, so the first shown line always starts at y 80 whatever its index i is.
    for (int i = FirstShownLine(), k = 0; i < m_Lines.GetSize(); ++i, ++k) {
        CRect line(16, 80 + LINE_HEIGHT * k, 1216, 120 + LINE_HEIGHT * k);
        dc->DrawText(m_Lines[i], &line, DT_NOPREFIX);
    }
    // The DC's mode, colour and font are put back in reverse order of setting.
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
    dc->SelectObject(oldFont);
}

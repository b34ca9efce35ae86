/*
 * Shows a modal popup that cannot be closed while a copy job runs on its own thread, then returns
 * or raises whatever the job raised. Run starts the thread, which reports its fraction done and
 * its end through a shared CCopyState. OnTimer polls that state every 50 ms and ends the popup
 * once the job has ended. After the first half second it repaints whenever the whole percentage
 * changes. OnPaintContent draws the message and, once a percentage has been taken, a framed bar
 * with the figure beside it.
 */
#include "shell/frmCopyProgress.h"

#include "framework/CSharedFonts.h"
#include "framework/frmMessageBox.h"
#include "platform/gdi/CPen.h"
#include "platform/wait/COutsideWait.h"

#include <atomic>
#include <exception>
#include <thread>

namespace {

constexpr UINT_PTR IDT_COPYPOLL = 1;
constexpr UINT COPY_POLL_MS = 50;
constexpr int WIDTH = 380;
constexpr int HEIGHT = 176;
const CRect BAR(30, 126, 300, 140);
constexpr COLORREF BAR_FRAME = RGB(55, 90, 143);
constexpr COLORREF BAR_FILL = RGB(144, 171, 212);

} // namespace

// What the copying thread and the popup share.
struct frmCopyProgress::CCopyState {
    std::atomic<double> m_Done{0.0};
    std::atomic<bool> m_Ended{false};
    std::exception_ptr m_Error; // written before m_Ended is set
};

frmCopyProgress::frmCopyProgress(const CString& windowText, const CString& message, CWnd* parent)
    : frmBase(parent), m_WindowText(windowText), m_Message(message)
{
    m_IsPopup = true;
}

CPlanBackup::CCopyRunner frmCopyProgress::Runner(const CString& windowText, const CString& message, CWnd* parent)
{
    // Captures the arguments by value, so the runner can outlive this call; each copy it runs gets
    // a new popup.
    return [=](const CPlanBackup::CCopyJob& job) {
        frmCopyProgress wait(windowText, message, parent);
        wait.Run(job);
    };
}

// The popup ends when the copy has; should the program quit first, the
// copy is still waited for, as it holds the plan's file.
void frmCopyProgress::Run(const CPlanBackup::CCopyJob& job)
{
    // The thread holds its own reference to the state, so the state lives until both the thread
    // and the popup are done with it.
    auto state = std::make_shared<CCopyState>();
    m_State = state;
    m_ShownPercent = -1;
    m_Started = std::chrono::steady_clock::now();
    std::thread copying([state, job] {
        try {
            job([&state](double done) { state->m_Done = done; });
        } catch (...) {
            state->m_Error = std::current_exception();
        }
        state->m_Ended = true;
    });
    {
        COutsideWait wait; // what the couple does meanwhile is dropped, and the wait cursor shows
        // Returns only when OnTimer sees m_Ended and calls EndDialog.
        DoModal();
    }
    // The thread has already set m_Ended by now, so the join waits only for the thread to finish
    // returning. The error is read after the join, so it is complete when read.
    copying.join();
    if (state->m_Error)
        std::rethrow_exception(state->m_Error);
}

BOOL frmCopyProgress::OnInitDialog()
{
    InitFramedPopup(m_WindowText, WIDTH, HEIGHT, "LOAD & SAVE", 13, 13);
    // The popup ends itself; with the close button disabled, the user cannot leave it while the
    // copy still holds the file.
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->SetDisabled(true);
    SetTimer(IDT_COPYPOLL, COPY_POLL_MS);
    return TRUE;
}

void frmCopyProgress::OnTimer(UINT_PTR id)
{
    // The base class sees every timer first; only the poll timer is handled here, and only after
    // Run has set the state.
    frmBase::OnTimer(id);
    if (id != IDT_COPYPOLL || !m_State)
        return;
    if (m_State->m_Ended) {
        KillTimer(IDT_COPYPOLL);
        EndDialog(IDOK);
        return;
    }
    const auto ran = std::chrono::steady_clock::now() - m_Started;
    // A copy that ends within 500 ms never shows a bar: m_ShownPercent stays -1.
    if (ran < std::chrono::milliseconds(kProgressAfterMs))
        return;
    // The fraction is truncated, not rounded: 0.379 gives 37, so the bar is 270 * 37 / 100 = 99
    // pixels wide.
    const int percent = static_cast<int>(m_State->m_Done * 100.0);
    if (percent != m_ShownPercent) {
        m_ShownPercent = percent;
        Invalidate(FALSE);
    }
}

void frmCopyProgress::OnPaintContent(CDC* dc)
{
    DrawPopupMessage(dc, m_Message, CRect(30, 82, WIDTH - 30, 120));
    if (m_ShownPercent < 0)
        return;
    dc->FillSolidRect(BAR.left, BAR.top, BAR.Width(), BAR.Height(), RGB(255, 255, 255));
    dc->FillSolidRect(BAR.left, BAR.top, BAR.Width() * m_ShownPercent / 100, BAR.Height(), BAR_FILL);
    CPen frame(PS_SOLID, 1, BAR_FRAME);
    CPen* oldPen = dc->SelectObject(&frame);
    // The frame is drawn one pixel outside the filled area. LineTo leaves out its end point and
    // the fill leaves out right and bottom, so the lines at BAR.right and BAR.bottom sit just
    // beyond the fill.
    dc->MoveTo(BAR.left - 1, BAR.top - 1);
    dc->LineTo(BAR.right, BAR.top - 1);
    dc->LineTo(BAR.right, BAR.bottom);
    dc->LineTo(BAR.left - 1, BAR.bottom);
    dc->LineTo(BAR.left - 1, BAR.top - 1);
    dc->SelectObject(oldPen);
    CFont* old = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    CRect percent(BAR.right + 10, BAR.top, WIDTH - 20, BAR.bottom);
    dc->DrawText(CString::Formatted("%i%%", m_ShownPercent), &percent, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    dc->SelectObject(old);
}

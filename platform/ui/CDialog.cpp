#include "platform/ui/CDialog.h"

#include "platform/ui/CWndWidget.h"

#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace {

std::vector<CDialog*>& RunningModals()
{
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

// Templates carry no size; the dialog's OnInitDialog sizes the window.
const CRect kTemplateRect(0, 0, 100, 100);

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_templateId(templateId) {}

CDialog::~CDialog()
{
    auto& running = RunningModals();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

CDialog* CDialog::GetRunningModal()
{
    const auto& running = RunningModals();
    return running.empty() ? nullptr : running.back();
}

BOOL CDialog::CreateDialogWindow(CWnd* parent)
{
    m_endRequested = false;
    m_modalResult = 0;
    m_startHidden = false;
    if (!CreateWindowFor(m_templateExStyle, CString(), WS_POPUP, kTemplateRect, parent))
        return FALSE;
    OnInitDialog();
    return m_hWnd != nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    if (parent)
        m_pParentWnd = parent;
    return CreateDialogWindow(m_pParentWnd);
}

int CDialog::DoModal()
{
    if (m_loop)
        return -1;
    CWnd* owner = m_pParentWnd ? m_pParentWnd : DefaultOwner();
    if (owner && !owner->m_hWnd)
        owner = nullptr;
    if (!m_hWnd && !CreateDialogWindow(owner))
        return -1;
    if (!m_endRequested && m_hWnd) {
        // The mouse is the dialog's: a capture taken by the press that
        // opened it goes, as disabling its owner cancels it on Windows.
        if (CWnd::GetCapture())
            ReleaseCapture();
        // Input to the owner stops while the dialog runs, as Windows
        // disables it; a dialog without an owner blocks nothing.
        if (GetOwner())
            GetWidget()->setWindowModality(Qt::WindowModal);
        if (!m_startHidden)
            ShowWindow(SW_SHOW);
    }
    if (!m_endRequested && m_hWnd) {
        QEventLoop loop;
        m_loop = &loop;
        RunningModals().push_back(this);
        loop.exec(QEventLoop::DialogExec);
        auto& running = RunningModals();
        running.erase(std::remove(running.begin(), running.end(), this), running.end());
        m_loop = nullptr;
    }
    // A loop that ended without EndDialog (the program quitting) gives 0,
    // so no question answers itself.
    int result = m_endRequested ? m_modalResult : 0;
    m_endRequested = false;
    if (m_deleteAfterModal)
        delete this; // destroyed inside its own loop
    else if (m_hWnd)
        DestroyWindow(); // may delete this
    return result;
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    m_endRequested = true;
    if (QWidget* widget = GetWidget())
        widget->hide(); // no WM_SHOWWINDOW, as with the dialog manager
    if (m_loop)
        m_loop->exit();
}

BOOL CDialog::DestroyWindow()
{
    if (m_loop)
        m_loop->exit();
    return CWnd::DestroyWindow();
}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { OnCancel(); }

bool CDialog::OnKeyDown(UINT virtualKey, UINT, UINT)
{
    if (virtualKey == VK_RETURN) {
        OnOK();
        return true;
    }
    if (virtualKey == VK_ESCAPE) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::PostNcDestroy()
{
    if (m_loop && m_autoDelete)
        m_deleteAfterModal = true;
    else
        CWnd::PostNcDestroy();
}

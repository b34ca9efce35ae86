#pragma once
// Lets the window system run for a moment, so that a new window is on
// screen and takes synchronous repaints: a tiny dialog that ends itself on
// its timer.

#include "framework/frmBase.h"
#include "platform/ui/CDialog.h"

class CEventPause : public CDialog {
public:
    explicit CEventPause(UINT ms) : CDialog(IDD_FORM), m_Ms(ms) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        MoveWindow(0, 0, 1, 1, FALSE);
        SetTimer(1, m_Ms);
        return TRUE;
    }
    void OnTimer(UINT_PTR) override
    {
        KillTimer(1);
        EndDialog(IDOK);
    }

private:
    UINT m_Ms;
};

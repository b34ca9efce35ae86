#pragma once
// The wait of a Back Up or Restore. The copy runs on a thread of its own
// while this popup is open over the Load and Save popup: every window keeps
// painting, the clicks and keys that come meanwhile are dropped (as in any
// wait on something outside the program, COutsideWait), and the wait cursor
// shows. It cannot be closed, and ends itself when the copy has ended; a
// copy that has run for half a second shows how far it has got.

#include "data/CPlanBackup.h"
#include "framework/frmBase.h"

#include <chrono>
#include <memory>

class frmCopyProgress : public frmBase {
public:
    static constexpr const char* kBackingUp = "Backing up your working plan. Please wait.";
    static constexpr const char* kRestoring = "Restoring the selected back up. Please wait.";
    static constexpr int kProgressAfterMs = 500;

    frmCopyProgress(const CString& windowText, const CString& message, CWnd* parent);

    // Runs the job as CPlanBackup's copy runner does: returns once it has
    // ended, raising what it raised.
    void Run(const CPlanBackup::CCopyJob& job);
    // A runner that shows this popup for each copy a CPlanBackup makes.
    static CPlanBackup::CCopyRunner Runner(const CString& windowText, const CString& message, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnTimer(UINT_PTR id) override;
    // The percentage shown; -1 while no progress is shown.
    int ShownPercent() const { return m_ShownPercent; }

protected:
    // Enter, Escape and the window system's close wait for the copy.
    void OnOK() override {}
    void OnCancel() override {}

private:
    struct CCopyState;

    CString m_WindowText;
    CString m_Message;
    std::shared_ptr<CCopyState> m_State;
    std::chrono::steady_clock::time_point m_Started;
    int m_ShownPercent = -1;
};

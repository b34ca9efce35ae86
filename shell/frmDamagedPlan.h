#pragma once
// The notice of a plan that cannot be read, shown at start before anything
// touches it: it names the file and offers the two ways on, restoring a
// back up ("Restore") or starting a new, empty plan ("Continue"). Its close
// button, and the program quitting, choose neither: the file stays as it is.

#include "framework/frmBase.h"

class frmDamagedPlan : public frmBase {
public:
    enum Choice { CHOICE_NONE = 0, CHOICE_RESTORE = 1, CHOICE_NEW_PLAN = 2 };

    static constexpr const char* kMessage =
        "Orvanta could not read your wedding plan:\r\n\r\n%s\r\n\r\nThe file may be damaged. It has not been "
        "changed.\r\n\r\nClick 'Restore' to restore a back up of your plan, or 'Continue' to start a new, empty "
        "plan. Either way the damaged file is kept beside it as \"Corvelle damaged\" with today's date.";

    explicit frmDamagedPlan(const CString& planPath, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnRestore() override;
    void OnAccept() override;
    void OnPaintContent(CDC* dc) override;

    CString m_Message;
};

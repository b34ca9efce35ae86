#pragma once
// The notice of a database file that another program holds at start: it
// names the file and offers to try again once that program has let it go,
// or to quit. Its close button, and the program quitting, mean Quit: the
// planner never goes on without its databases.

#include "framework/frmBase.h"

class frmPlanBusy : public frmBase {
public:
    enum Choice { CHOICE_QUIT = 0, CHOICE_TRY_AGAIN = 1 };

    static constexpr const char* kMessage =
        "Orvanta cannot open this file because another program is using it:\r\n\r\n%s\r\n\r\nClose the other "
        "program, then click 'Try Again'; or click 'Quit' to close Orvanta. Nothing has been changed.";

    explicit frmPlanBusy(const CString& path, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnPaintContent(CDC* dc) override;

    CString m_Message;
};

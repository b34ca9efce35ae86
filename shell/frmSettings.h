#pragma once
// The Settings popup: the two reminder switches that the reminder companion
// reads (check-list items and birthdays) and the installed version.

#include "framework/frmBase.h"

class frmSettings : public frmBase {
public:
    explicit frmSettings(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnPaintContent(CDC* dc) override;

    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 200;

private:
    CString m_VersionText; // read once: every pointer move repaints
};

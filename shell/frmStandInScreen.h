#pragma once
// A screen whose own part of the planner is still being built: a framed
// 780 x 560 screen with its heading, the caption buttons of every screen
// and a line saying what it will show. Home goes to the title screen; Back,
// Forward and the close button work as on every screen. The loaders the
// switcher calls on it are recorded, so the switch itself can be checked.

#include "framework/frmBase.h"

#include <vector>

class frmStandInScreen : public frmBase {
public:
    explicit frmStandInScreen(const CString& screenKey, CWnd* parent = nullptr, UINT templateId = IDD_FORM);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementClick(UINT flags, CPoint point) override;

    const CString& ScreenKey() const { return m_ScreenKey; }
    const std::vector<CString>& LoadersRun() const { return m_LoadersRun; }

protected:
    void NoteLoader(const char* name) { m_LoadersRun.emplace_back(name); }

    CString m_ScreenKey;
    std::vector<CString> m_LoadersRun;
};

#pragma once
// A log window for the developer: text lines appended by AddLine, the last
// forty drawn over a plain background, placed right of the screen area.

#include "framework/frmBase.h"

class frmDebugWindow : public frmBase {
public:
    explicit frmDebugWindow(CWnd* parent = nullptr);

    void AddLine(const CString& text);
    // The first of the lines drawn: the last forty are shown.
    int FirstShownLine() const;

    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    void OnPaintContent(CDC* dc) override;

    CStringArray m_Lines;
    bool m_Tall = false; // 300 x 600 at the top instead of 300 x 200 at the bottom
};

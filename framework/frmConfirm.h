#pragma once
// The shared yes-or-no popup ("ARE YOU SURE"): the caller sets m_Message
// to its question and goes ahead only when DoModal returns IDOK. Y answers
// yes and N answers no without a click; No, Escape, the close button and
// the program quitting all answer no (0).

#include "framework/frmBase.h"

class frmConfirm : public frmBase {
public:
    explicit frmConfirm(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnYes() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnPaintContent(CDC* dc) override;

    CString m_Message;

protected:
    // Title, size, frame and heading of the confirmation popups, then the
    // form base's set-up.
    void InitConfirm(int width, int height);
};

#pragma once
// A small picture of the program's rights notice; any press closes it.

#include "platform/ui/CDialog.h"

class frmNoticePicture : public CDialog {
public:
    explicit frmNoticePicture(CWnd* owner = nullptr);

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
};

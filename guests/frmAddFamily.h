#pragma once
// Adds a family: the Families row, whose id the guest list takes.

#include "guests/frmFamilyPopup.h"

class frmAddFamily : public frmFamilyPopup {
public:
    explicit frmAddFamily(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    void OnPaint() override;

    bool m_ShowHelp = false; // the first-use notice at the first paint
    int m_NewFamilyID = 0;

protected:
    bool WriteFamily() override;
};

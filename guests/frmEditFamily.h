#pragma once
// Rewrites a family's name, address and phone; the opener fills the texts
// and m_FamilyID first and copies the texts back after OK.

#include "guests/frmFamilyPopup.h"

class frmEditFamily : public frmFamilyPopup {
public:
    explicit frmEditFamily(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    int m_FamilyID = 0;

protected:
    bool WriteFamily() override;
};

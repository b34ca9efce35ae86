#pragma once
// Page 1 of the add-guest wizard for a guest of no family.

#include "guests/frmGuestContactPage.h"

class frmAddGuestContact : public frmGuestContactPage {
public:
    explicit frmAddGuestContact(CWnd* parent = nullptr) : frmGuestContactPage(parent) {}
    BOOL OnInitDialog() override;
};

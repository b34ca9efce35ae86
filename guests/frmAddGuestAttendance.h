#pragma once
// Page 2 of the add-guest wizard for a guest of no family.

#include "guests/frmGuestAttendancePage.h"

class frmAddGuestAttendance : public frmGuestAttendancePage {
public:
    explicit frmAddGuestAttendance(CWnd* parent = nullptr) : frmGuestAttendancePage(parent) {}
    BOOL OnInitDialog() override;
};

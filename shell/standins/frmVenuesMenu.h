#pragma once
// Stand-in until the planning menus are built: it keeps the menu it shows.

#include "shell/frmStandInScreen.h"

class frmVenuesMenu : public frmStandInScreen {
public:
    explicit frmVenuesMenu(CWnd* parent = nullptr) : frmStandInScreen("VENUESMENU", parent) {}
    CString m_Mode; // SERVICE, RECEPTION or HONEYMOON
};

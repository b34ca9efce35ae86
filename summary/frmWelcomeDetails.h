#pragma once
// A first-run page that asks for the user's name and role, the wedding's
// country and the currency. Nothing in the planner opens it: start-up asks
// only for the country (frmWelcome).

#include "framework/frmBase.h"

class frmWelcomeDetails : public frmBase {
public:
    explicit frmWelcomeDetails(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
};

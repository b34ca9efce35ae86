#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmBudget : public frmStandInScreen {
public:
    explicit frmBudget(CWnd* parent = nullptr) : frmStandInScreen("COSTS", parent) {}
    void ReloadBudget() { NoteLoader("ReloadBudget"); }
};

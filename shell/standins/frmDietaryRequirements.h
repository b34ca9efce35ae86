#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmDietaryRequirements : public frmStandInScreen {
public:
    explicit frmDietaryRequirements(CWnd* parent = nullptr) : frmStandInScreen("DIETARYREQUIREMENTS", parent) {}
    void LoadCategories() { NoteLoader("LoadCategories"); }
};

#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmCateringDetails : public frmStandInScreen {
public:
    explicit frmCateringDetails(CWnd* parent = nullptr) : frmStandInScreen("CATERINGDETAILS", parent) {}
    void LoadItems() { NoteLoader("LoadItems"); }
};

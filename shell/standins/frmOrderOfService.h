#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmOrderOfService : public frmStandInScreen {
public:
    explicit frmOrderOfService(CWnd* parent = nullptr) : frmStandInScreen("ORDEROFSERVICE", parent) {}
    void Refresh() { NoteLoader("Refresh"); }
};

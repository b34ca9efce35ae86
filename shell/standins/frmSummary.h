#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmSummary : public frmStandInScreen {
public:
    explicit frmSummary(CWnd* parent = nullptr) : frmStandInScreen("SUMMARY", parent) {}
    void LoadSummary() { NoteLoader("LoadSummary"); }
};

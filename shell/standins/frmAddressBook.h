#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmAddressBook : public frmStandInScreen {
public:
    explicit frmAddressBook(CWnd* parent = nullptr) : frmStandInScreen("SERVICEADDRESSBOOK", parent) {}
    void LoadAddresses() { NoteLoader("LoadAddresses"); }
};

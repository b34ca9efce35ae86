#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmGuestList : public frmStandInScreen {
public:
    explicit frmGuestList(CWnd* parent = nullptr) : frmStandInScreen("GUESTLIST", parent) {}
    void LoadFamilies() { NoteLoader("LoadFamilies"); }
    void LoadUngroupedGuests() { NoteLoader("LoadUngroupedGuests"); }
};

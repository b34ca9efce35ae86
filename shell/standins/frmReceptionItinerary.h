#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmReceptionItinerary : public frmStandInScreen {
public:
    explicit frmReceptionItinerary(CWnd* parent = nullptr) : frmStandInScreen("RECEPTIONITINERARY", parent) {}
    void LoadItinerary() { NoteLoader("LoadItinerary"); }
};

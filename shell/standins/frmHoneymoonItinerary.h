#pragma once
// Stand-in until its own screen is built: the loaders the switcher calls.

#include "shell/frmStandInScreen.h"

class frmHoneymoonItinerary : public frmStandInScreen {
public:
    explicit frmHoneymoonItinerary(CWnd* parent = nullptr) : frmStandInScreen("HONEYMOONITINERARY", parent) {}
    void LoadItinerary() { NoteLoader("LoadItinerary"); }
};

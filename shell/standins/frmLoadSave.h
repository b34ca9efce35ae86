#pragma once
// Stand-in until load and save is built: its close button ends it with 0.

#include "shell/frmStandInPopup.h"

class frmLoadSave : public frmStandInPopup {
public:
    explicit frmLoadSave(CWnd* parent = nullptr)
        : frmStandInPopup(parent, "Load and Save", "LOAD AND SAVE", 400, 300,
                          "Loading and saving the plan is not built yet.")
    {
    }
};

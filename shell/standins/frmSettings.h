#pragma once
// Stand-in until the settings popup is built: its close button ends it with 0.

#include "shell/frmStandInPopup.h"

class frmSettings : public frmStandInPopup {
public:
    explicit frmSettings(CWnd* parent = nullptr)
        : frmStandInPopup(parent, "Settings", "SETTINGS", 400, 300, "The settings are not built yet.")
    {
    }
};

#pragma once
// Stand-in until the setup download is built: nothing is backed up or
// downloaded; its close button ends it with 0.

#include "shell/frmStandInPopup.h"

class frmUpdateAvailable : public frmStandInPopup {
public:
    explicit frmUpdateAvailable(CWnd* parent = nullptr)
        : frmStandInPopup(parent, "Update Available", "UPDATE AVAILABLE", 360, 256,
                          "Downloading a new version is not built yet.")
    {
    }
};

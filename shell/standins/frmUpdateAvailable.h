#pragma once
// Stand-in until the setup download is built: it tells the user that the
// web site has a newer version; nothing is backed up, downloaded or
// started, and its close button ends it with 0.

#include "data/CSetupHandOver.h"
#include "shell/frmStandInPopup.h"

class frmUpdateAvailable : public frmStandInPopup {
public:
    explicit frmUpdateAvailable(CWnd* parent = nullptr)
        : frmStandInPopup(parent, "Update Available", "UPDATE AVAILABLE", 360, 256,
                          CSetupHandOver::kNewerVersionOnSite)
    {
    }
};

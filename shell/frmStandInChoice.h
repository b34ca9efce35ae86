#pragma once
// A chooser popup whose own part of the planner is still being built: a
// click in its body makes the one choice it offers (IDOK); its close button
// ends it with 0.

#include "shell/frmStandInPopup.h"

class frmStandInChoice : public frmStandInPopup {
public:
    using frmStandInPopup::frmStandInPopup;
    void OnElementClick(UINT flags, CPoint point) override;
};

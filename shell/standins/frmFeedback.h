#pragma once
// Stand-in until feedback can be sent: its close button ends it with 0.

#include "shell/frmStandInPopup.h"

class frmFeedback : public frmStandInPopup {
public:
    explicit frmFeedback(CWnd* parent = nullptr)
        : frmStandInPopup(parent, "Feedback", "FEEDBACK", 400, 300, "Sending feedback is not built yet.")
    {
    }
};

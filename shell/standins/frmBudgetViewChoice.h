#pragma once
// Stand-in until the budget view chooser is built: a click in its body goes
// on to the budget without choosing a view; its close button ends it with 0.

#include "shell/frmStandInChoice.h"

class frmBudgetViewChoice : public frmStandInChoice {
public:
    explicit frmBudgetViewChoice(CWnd* parent = nullptr)
        : frmStandInChoice(parent, "Budget View", "BUDGET VIEW", 494, 467,
                           "Choosing the budget view is not built yet. Click here to open the budget.")
    {
    }
};

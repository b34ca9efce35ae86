#pragma once
// Stand-in until the supplier chooser is built: a click in its body chooses
// the florists; its close button ends it with 0.

#include "shell/frmStandInChoice.h"

class frmFindSupplier : public frmStandInChoice {
public:
    explicit frmFindSupplier(CWnd* parent = nullptr)
        : frmStandInChoice(parent, "Find A Supplier", "FIND A SUPPLIER", 400, 300,
                           "Choosing a supplier category is not built yet. Click here to see the florists.")
    {
    }
    CString m_SupplierKey = "FLOWERS"; // the directory key of the chosen category
};

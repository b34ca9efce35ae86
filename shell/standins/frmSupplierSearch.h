#pragma once
// Stand-in until the supplier directory is built: it keeps the category it
// was asked for.

#include "shell/frmStandInScreen.h"

class frmSupplierSearch : public frmStandInScreen {
public:
    explicit frmSupplierSearch(CWnd* parent = nullptr) : frmStandInScreen("ADVERTISERS", parent) {}
    CString m_CategoryKey; // the supplier category, e.g. FLOWERS
};

#pragma once
// The set-up popups of the summary, one class each, built on the family's
// two shapes: one value, or one date.

#include "summary/frmSetupPopup.h"

class frmServiceConductedBy : public frmValuePopup {
public:
    explicit frmServiceConductedBy(CWnd* parent = nullptr);
};

class frmWeddingLocation : public frmValuePopup {
public:
    explicit frmWeddingLocation(CWnd* parent = nullptr);
};

class frmHoneymoonDuration : public frmValuePopup {
public:
    explicit frmHoneymoonDuration(CWnd* parent = nullptr);
};

class frmHoneymoonLocation : public frmValuePopup {
public:
    explicit frmHoneymoonLocation(CWnd* parent = nullptr);
};

// Opened by no screen.
class frmEnterBudget : public frmValuePopup {
public:
    explicit frmEnterBudget(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

protected:
    bool Accepts(const CString& text) override;
};

// Opened by no screen.
class frmCurrency : public frmValuePopup {
public:
    explicit frmCurrency(CWnd* parent = nullptr);
};

class frmWeddingDate : public frmDatePopup {
public:
    explicit frmWeddingDate(CWnd* parent = nullptr);
};

class frmHoneymoonStartDate : public frmDatePopup {
public:
    explicit frmHoneymoonStartDate(CWnd* parent = nullptr);
};

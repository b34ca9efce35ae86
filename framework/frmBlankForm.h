#pragma once
// An empty 700 x 500 form: the caption buttons and nothing else.

#include "framework/frmBase.h"

class frmBlankForm : public frmBase {
public:
    explicit frmBlankForm(CWnd* parent = nullptr) : frmBase(parent) {}

    BOOL OnInitDialog() override;
};

#pragma once
// A bare window on the list template that draws nothing.

#include "framework/CDropDownPopup.h"

class CEmptyListPopup : public CDialog {
public:
    explicit CEmptyListPopup(CWnd* parent = nullptr) : CDialog(IDD_DROPDOWN_LIST, parent) {}
};

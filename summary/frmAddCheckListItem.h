#pragma once
// Adds a task of the user's own to the check list; opens empty every time.

#include "summary/frmCheckListItemPopup.h"

class frmAddCheckListItem : public frmCheckListItemPopup {
public:
    explicit frmAddCheckListItem(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;

    int m_NewItemID = -1; // the row the accept inserted

protected:
    bool Store(const CTaskInput& input) override;
};

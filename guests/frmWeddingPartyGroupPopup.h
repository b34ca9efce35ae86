#pragma once
// The two popups that add a group to a side of the wedding party and
// rename one. Nothing in the program opens them; the chart knows only its
// fixed groups.

#include "guests/frmGuestPopup.h"

class frmAddWeddingPartyGroup : public frmGuestPopup {
public:
    explicit frmAddWeddingPartyGroup(CWnd* parent = nullptr) : frmGuestPopup(parent) {}

    BOOL OnInitDialog() override;
    void OnAccept() override;
    // Enter accepts nothing here; only the Accept button does.
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void PositionWindow(BOOL show, UINT status) override;

    // The side's highest group MyIndex plus 1; 0 with none (or after 9999).
    static int NextMyIndex(const CString& side);

    CString m_GroupTitle;
    CString m_Side; // the text of "BrideOrGroom": "Bride", or any other for the groom's
};

class frmEditWeddingPartyGroup : public frmGuestPopup {
public:
    explicit frmEditWeddingPartyGroup(CWnd* parent = nullptr) : frmGuestPopup(parent) {}

    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    CString m_GroupTitle; // shown when the popup opens
    CString m_Side;
    int m_GroupID = 0;
};

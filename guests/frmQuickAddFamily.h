#pragma once
// A family and up to six of its members in one step. The popup stores the
// family with its members as one change and stays open with what was typed
// when that fails; the guest list takes them into its lists from the
// hand-over.

#include "guests/frmGuestPopup.h"

#include "plan/guests/CFamilyFields.h"

constexpr int QUICK_FAMILY_ROWS = 6;

// The hand-over: the family's texts as typed, then its members.
class frmQuickAddFamily : public frmGuestPopup, public CFamilyFields {
public:
    explicit frmQuickAddFamily(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void PositionWindow(BOOL show, UINT status) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnAccept() override;

    CString m_FirstNames[QUICK_FAMILY_ROWS];
    CString m_LastNames[QUICK_FAMILY_ROWS];
    CString m_ChildFlags[QUICK_FAMILY_ROWS];
    int m_MemberCount = 0;
    int m_NewFamilyID = 0;
    int m_MemberIDs[QUICK_FAMILY_ROWS] = {};
};

#pragma once
// The two popups that fill a place of the wedding party: the add popup puts
// a guest (or a typed name) into a role, the edit popup changes who fills a
// member row. Both list every guest in an editable drop-down, write their
// one row themselves and end with OK only once it is written.

#include "guests/frmGuestPopup.h"

class CDropDownBox;

class frmWeddingPartyGuestPopup : public frmGuestPopup {
public:
    explicit frmWeddingPartyGuestPopup(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    // The guest the line names: the picked item's id while the line still
    // shows its text, else the first item whose text is the line, else 0
    // (a typed name).
    static int ChosenGuestId(const CDropDownBox& box);
    // "%s %s %s" with middle names, else "%s %s".
    static CString GuestItemText(const CString& first, const CString& middle, const CString& last);

    int m_Role = 0;       // the role code the screen passes
    CString m_GuestTitle; // the member's name
    CString m_Side;       // "Bride" or "Groom", from the code

protected:
    virtual CString WindowText() const = 0;
    virtual CString Label() const = 0;
    virtual CString EmptyNotice() const = 0;
    // The heading and side for m_Role; may change m_Role.
    virtual CString TakeHeadingAndSide() = 0;
    virtual CString StartingText() const { return CString(); }
    // Writes the row for the name; false when the write failed.
    virtual bool WriteMember(const CString& name, CDropDownBox& box) = 0;
};

class frmAddWeddingPartyGuest : public frmWeddingPartyGuestPopup {
public:
    explicit frmAddWeddingPartyGuest(CWnd* parent = nullptr) : frmWeddingPartyGuestPopup(parent) {}
    void PositionWindow(BOOL show, UINT status) override;

    // The side's highest MyIndex of the group plus 1; 0 for an empty group
    // (or one whose last is 9999).
    static int NextMyIndex(int categoryId, const CString& side);

    int m_CategoryID = 0;  // the group the member joins
    int m_NewMemberID = 0; // the id of the row written

protected:
    CString WindowText() const override { return "Add Guest"; }
    CString Label() const override { return "Choose a guest below"; }
    CString EmptyNotice() const override { return "Please enter a name for this guest, or click 'Cancel'"; }
    CString TakeHeadingAndSide() override;
    bool WriteMember(const CString& name, CDropDownBox& box) override;
};

class frmEditWeddingPartyGuest : public frmWeddingPartyGuestPopup {
public:
    explicit frmEditWeddingPartyGuest(CWnd* parent = nullptr) : frmWeddingPartyGuestPopup(parent) {}

    int m_MemberID = 0; // the member row to change

protected:
    CString WindowText() const override { return "Edit Guest Details"; }
    CString Label() const override { return "Please select a guest from the list below"; }
    CString EmptyNotice() const override { return "Please choose a guest from the list below, or click 'Cancel'"; }
    CString TakeHeadingAndSide() override;
    CString StartingText() const override { return m_GuestTitle; }
    bool WriteMember(const CString& name, CDropDownBox& box) override;

private:
    CString m_StartingTitle;
};

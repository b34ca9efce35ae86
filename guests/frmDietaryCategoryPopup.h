#pragma once
// The two popups that name a dietary requirement category: the add popup
// inserts the category after the last one, the edit popup renames it.

#include "guests/frmGuestPopup.h"

class frmDietaryCategoryPopup : public frmGuestPopup {
public:
    explicit frmDietaryCategoryPopup(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    // Enter accepts nothing here; only the Accept button does.
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    CString m_CategoryTitle;

protected:
    virtual CString WindowText() const = 0;
    // Writes the title as typed; false when the write failed.
    virtual bool WriteCategory(const CString& title) = 0;
    virtual CString StartingTitle() const { return CString(); }
};

class frmAddDietaryCategory : public frmDietaryCategoryPopup {
public:
    explicit frmAddDietaryCategory(CWnd* parent = nullptr) : frmDietaryCategoryPopup(parent) {}
    void PositionWindow(BOOL show, UINT status) override;

    // The MyIndex after the last category's (0 with none, or after 9999).
    static int NextMyIndex();

    int m_NewCategoryID = 0;

protected:
    CString WindowText() const override { return "Add Dietary Requirement"; }
    bool WriteCategory(const CString& title) override;
};

class frmEditDietaryCategory : public frmDietaryCategoryPopup {
public:
    explicit frmEditDietaryCategory(CWnd* parent = nullptr) : frmDietaryCategoryPopup(parent) {}

    int m_CategoryID = 0;

protected:
    CString WindowText() const override { return "Edit Category"; }
    bool WriteCategory(const CString& title) override;
    CString StartingTitle() const override { return m_CategoryTitle; }
};

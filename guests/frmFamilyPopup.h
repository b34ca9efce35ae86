#pragma once
// The family popups' one layout: a family's name, address and phone, with
// their checks. frmAddFamily inserts the row, frmEditFamily rewrites it.

#include "guests/frmGuestPopup.h"

#include "plan/guests/CFamilyFields.h"

// The family's texts as typed; the edit popup's opener fills them first.
class frmFamilyPopup : public frmGuestPopup, public CFamilyFields {
public:
    explicit frmFamilyPopup(CWnd* parent = nullptr);

    void OnAccept() override;

protected:
    void InitFamily(const CString& caption, const CString& heading);
    // Writes the seven texts; false when the write failed.
    virtual bool WriteFamily() = 0;
    // The seven texts, as the plan's family routines take them.
    const CFamilyFields& Family() const { return *this; }
};

#pragma once
// The two category popups of the external documents list: one Name box and
// the Accept and Cancel row. Accept refuses an empty name, writes the row
// and hands the name back as typed in m_CategoryName.

#include "framework/frmBase.h"

class frmDocumentCategoryPopup : public frmBase {
public:
    frmDocumentCategoryPopup(CWnd* parent, const char* windowText, const char* heading);

    BOOL OnInitDialog() override;
    void OnAccept() override;

    CString m_CategoryName;

protected:
    // Saves the typed name; false when the save failed.
    virtual bool Store(const CString& name) = 0;

private:
    const char* m_WindowText;
    const char* m_HeadingText;
};

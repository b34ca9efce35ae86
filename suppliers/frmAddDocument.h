#pragma once
// Adds files to one category of the external documents list. Only files
// chosen through Browse are stored (a typed path is refused); each gets a
// Documents row after the category's last, in the order chosen.

#include "framework/frmBase.h"

#include <vector>

class frmAddDocument : public frmBase {
public:
    explicit frmAddDocument(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnElementClick(UINT flags, CPoint point) override;

    int m_CategoryID = 0;
    std::vector<CString> m_SelectedFiles;

private:
    void Browse();
    // All the rows or none; false when the write failed.
    bool InsertSelectedFiles();
};

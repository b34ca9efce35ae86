#pragma once
// The confirmation for clearing the budget, which cannot be undone: "Yes"
// counts only when the user has typed the word confirm into the box (any
// capitals, with or without single quotes around it).

#include "framework/frmConfirm.h"

// The question (m_Message) stays empty: the label explains.
class frmConfirmWord : public frmConfirm {
public:
    explicit frmConfirmWord(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnYes() override;
    // Y and N are letters here: every key goes to the form's elements.
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    // The typed text that confirms.
    static bool IsConfirmWord(const CString& typed);
};

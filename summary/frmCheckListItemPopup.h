#pragma once
// What the add and edit popups of a check-list task share: the layout (name,
// description, due date in three boxes, two pre-reminders), Enter accepting
// only while no text box has the focus, and the checks of an accept in
// their order. Each popup stores the task its own way.

#include "data/CDateUtil.h"
#include "framework/frmBase.h"

// A pre-reminder left empty.
constexpr int NO_PRE_REMINDER = 9999;

struct CTaskInput {
    CString m_Name;
    CString m_Description; // CR LF between lines
    CDate m_Due;
    int m_Reminder2 = NO_PRE_REMINDER;
    int m_Reminder3 = NO_PRE_REMINDER;
};

class frmCheckListItemPopup : public frmBase {
public:
    explicit frmCheckListItemPopup(CWnd* parent);

    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    static constexpr const char* NOT_SAVED = "The check list item could not be saved. Please try again.";

protected:
    void InitPopup(const CString& windowText, const CString& heading);
    CTextBox* TextBox(const char* key);
    CDropDownBox* DropDown(const char* key);
    // The checks in order, each refusal with its notice; false when refused.
    bool ReadInput(CTaskInput& input);
    // Writes the task; false when the plan refused it.
    virtual bool Store(const CTaskInput& input) = 0;
};

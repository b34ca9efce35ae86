#pragma once
// Edits the selected task of the check list: its name, description, due
// date and pre-reminders, written back to its row.

#include "summary/frmCheckListItemPopup.h"

#include <array>

class frmEditCheckListItem : public frmCheckListItemPopup {
public:
    explicit frmEditCheckListItem(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // Handed in by the opener.
    CString m_ItemName;
    CString m_NewDescription;
    CString m_Description; // CR LF between lines
    int m_DueYear = 0;
    int m_DueMonth = 0;
    int m_DueDay = 0;
    int m_Reminder2 = NO_PRE_REMINDER;
    int m_Reminder3 = NO_PRE_REMINDER;
    int m_ItemID = 0;

protected:
    bool Store(const CTaskInput& input) override;

private:
    std::array<bool, 3> RearmedReminders(const CTaskInput& input) const;
};

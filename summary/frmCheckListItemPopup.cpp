/*
 * Builds the shared form of the check-list task popups, reads it back into a CTaskInput and drives
 * an accept. ReadInput checks in a fixed order: the name, then the three date boxes, then it
 * converts the reminders and the date and checks that the day exists. Only after every check
 * passes does OnAccept call the subclass's Store and close with IDOK. InitPopup must run before
 * any TextBox or DropDown call, because those look up by key the elements it adds. A failed Store
 * keeps the popup open behind a notice.
 */
#include "summary/frmCheckListItemPopup.h"

#include "data/DatabaseRoutines.h"
#include "framework/CDateLists.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "framework/LineBreakTags.h"

frmCheckListItemPopup::frmCheckListItemPopup(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

void frmCheckListItemPopup::InitPopup(const CString& windowText, const CString& heading)
{
    // The frame is laid out on every call, but the elements are added only once, guarded by
    // m_ElementsCreated, so a second InitPopup adds no duplicates.
    InitFramedPopup(windowText, 420, 446, heading, 20, 0);
    if (!m_ElementsCreated) {
        AddTextBox("CheckListItemName", 35, 106, 354, 19);
        AddTextBox("TaskDescription", 35, 150, 354, 70);
        TextBox("TaskDescription")->SetMultiLine(1);
        AddDropDown("DayDue", 67, 265, 50, 19, CDateLists::DayItems(false));
        AddDropDown("MonthDue", 174, 265, 100, 19, CDateLists::MonthItems());
        AddDropDown("YearDue", 322, 265, 65, 19, CDateLists::YearItems(2003, 2030));
        // This loop runs after the three date drop-downs are added, so all three are made
        // non-editable.
        for (CDropDownBox& box : m_DropDowns)
            box.m_Editable = false;
        AddLabel("Enter a name for this check list item", 37, 86, 0);
        AddLabel("Task description", 37, 130, 0);
        AddLabel("By which date must this task be completed?", 37, 242, 0);
        AddLabel("Day", 37, 267, 0);
        AddLabel("Month", 128, 267, 0);
        AddLabel("Year", 283, 267, 0);
        AddLabel("Pre-reminders: (see the help for more details)", 37, 301, 0);
        AddLabel("Remind me", 37, 333, 0);
        AddLabel("days before the due date", 166, 333, 0);
        AddLabel("Remind me", 37, 366, 0);
        AddLabel("days before the due date", 166, 366, 0);
        AddTextBox("FirstReminder", 115, 332, 42, 19);
        AddTextBox("SecondReminder", 115, 365, 42, 19);
        // Digits only, so ReadInput's ToInt sees either a count of days or an empty box.
        TextBox("FirstReminder")->m_DigitsOnly = 1;
        TextBox("SecondReminder")->m_DigitsOnly = 1;
        AddSeparator("HORIZONTAL", 20, 232, 380);
        AddSeparator("HORIZONTAL", 20, 290, 380);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
}

CTextBox* frmCheckListItemPopup::TextBox(const char* key)
{
    return FindElementByKey(m_TextBoxes, key);
}

CDropDownBox* frmCheckListItemPopup::DropDown(const char* key)
{
    return m_DropDowns.FindDropDown(key);
}

// Enter inside a text box belongs to the text box.
bool frmCheckListItemPopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_RETURN) {
        bool textBoxFocused = false;
        for (CTextBox& box : m_TextBoxes)
            textBoxFocused |= box.m_Focused != 0;
        if (!textBoxFocused)
            OnAccept();
        // OnAccept may have ended the dialog; once the window is gone the base handler must not
        // run on it.
        if (!GetSafeHwnd())
            return true;
    }
    return frmBase::OnKeyDown(key, repeat, flags);
}

bool frmCheckListItemPopup::ReadInput(CTaskInput& input)
{
    // An empty name refuses the accept before any other field is read.
    input.m_Name = TextBox("CheckListItemName")->m_Text;
    if (input.m_Name.IsEmpty()) {
        ShowNotice(this, "Please enter a name for this check list item.");
        return false;
    }
    const CString& day = DropDown("DayDue")->m_Text;
    const CString& month = DropDown("MonthDue")->m_Text;
    const CString& year = DropDown("YearDue")->m_Text;
    // Any one of the three date boxes left empty refuses the accept.
    if (day.IsEmpty() || month.IsEmpty() || year.IsEmpty()) {
        ShowNotice(this, "Please specify the date by which this task must be completed");
        return false;
    }
    // The description is stored with CR LF; the edit popup turns it back with CrLfToLineBreaks
    // when it fills the box.
    input.m_Description = LineBreaksToCrLf(TextBox("TaskDescription")->m_Text);
    const CString& first = TextBox("FirstReminder")->m_Text;
    const CString& second = TextBox("SecondReminder")->m_Text;
    // An empty reminder box becomes NO_PRE_REMINDER rather than 0, so a typed zero stays distinct
    // from no reminder.
    input.m_Reminder2 = first.IsEmpty() ? NO_PRE_REMINDER : first.ToInt();
    input.m_Reminder3 = second.IsEmpty() ? NO_PRE_REMINDER : second.ToInt();
    // The date is built before it is checked: day 31 with a 30-day month makes a CDate that
    // IsValidDayOfMonth rejects, so the notice shows and nothing is stored.
    input.m_Due = CDate{day.ToInt(), MonthNumber(month), year.ToInt()};
    if (!IsValidDayOfMonth(input.m_Due.day, input.m_Due.month, input.m_Due.year)) {
        ShowNotice(this, "The chosen date does not exists.");
        return false;
    }
    return true;
}

void frmCheckListItemPopup::OnAccept()
{
    // Store is reached only once ReadInput has accepted every field; a failed store leaves the
    // typed values in place for another try.
    CTaskInput input;
    if (!ReadInput(input))
        return;
    if (!Store(input)) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}

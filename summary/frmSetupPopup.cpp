/*
 * Implements the two set-up popup shapes on one base. frmSetupPopup gives the framed window, Enter
 * to accept and the rule of ending only once stored. frmValuePopup builds one text box or
 * drop-down from its CValuePopupSpec; frmDatePopup builds three date drop-downs from its
 * CDatePopupSpec. OnInitDialog builds the elements once, loads the member values handed in, then
 * calls FinishSetup; OnAccept checks, writes through CPlanSettings and passes the result to
 * EndWhenStored. The spec is held by reference, so it must outlive the popup.
 */
#include "summary/frmSetupPopup.h"

#include "data/DatabaseRoutines.h"
#include "plan/summary/CPlanSettings.h"
#include "framework/CDateLists.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"

namespace {

constexpr COLORREF CLOSE_TIP_COLOUR = 0xC8FFFF;

} // namespace

frmSetupPopup::frmSetupPopup(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

void frmSetupPopup::InitSetupPopup(const CString& windowText, int width, int height, const CString& heading)
{
    InitFramedPopup(windowText, width, height, heading, 14, 20);
}

void frmSetupPopup::FinishSetup()
{
    // The close button may be absent; its tip colour is set only when it is found.
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
}

void frmSetupPopup::OnNext(int)
{
    // Ends with 0 rather than IDOK, whatever value it is given.
    EndDialog(0);
}

bool frmSetupPopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Unlike the check-list popup, Enter accepts here even while a text box has the focus. If the
    // accept closed or hid the window, the base handler is skipped.
    if (key == VK_RETURN) {
        OnAccept();
        if (!GetSafeHwnd() || !IsWindowVisible())
            return true;
    }
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmSetupPopup::EndWhenStored(bool stored)
{
    if (!stored) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}

// --- one value

frmValuePopup::frmValuePopup(CWnd* parent, const CValuePopupSpec& spec) : frmSetupPopup(parent), m_Spec(spec) {}

CString& frmValuePopup::FieldText()
{
    // Returns a reference, so OnInitDialog can write m_Value into whichever element the spec chose
    // and OnAccept can read it back.
    if (m_Spec.m_DropDown)
        return m_DropDowns.FindDropDown(m_Spec.m_FieldKey)->m_Text;
    return FindElementByKey(m_TextBoxes, m_Spec.m_FieldKey)->m_Text;
}

BOOL frmValuePopup::OnInitDialog()
{
    InitSetupPopup(m_Spec.m_WindowText, m_Spec.m_Width, m_Spec.m_Height, m_Spec.m_Heading);
    if (!m_ElementsCreated) {
        // Either label may be null in the spec; only the non-null ones are added.
        for (int i = 0; i < 2; ++i)
            if (m_Spec.m_Labels[i][0])
                AddLabel(m_Spec.m_Labels[i][0], m_Spec.m_LabelPlaces[i][0], m_Spec.m_LabelPlaces[i][1], 0);
        const int* f = m_Spec.m_Field;
        if (m_Spec.m_DropDown) {
            CStringArray currencies;
            // Every drop-down value popup offers this fixed currency list.
            for (const char* name : {"Dinars", "Dollars", "Euros", "Francs", "Guilders", "Kroner", "Lire", "Pesos",
                                     "Pounds", "Rand", "Rubles", "Rupees", "Other"})
                currencies.Add(name);
            AddDropDown(m_Spec.m_FieldKey, f[0], f[1], f[2], f[3], currencies);
        } else {
            AddTextBox(m_Spec.m_FieldKey, f[0], f[1], f[2], f[3]);
            FindElementByKey(m_TextBoxes, m_Spec.m_FieldKey)->m_DigitsOnly = m_Spec.m_DigitsOnly ? 1 : 0;
        }
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // Runs on every init, outside the once-only block, so the current m_Value always refills the
    // field.
    FieldText() = m_Value;
    FinishSetup();
    return TRUE;
}

void frmValuePopup::OnAccept()
{
    // The checks run in order: empty text gives the spec's notice, then the subclass's Accepts
    // decides. m_Value changes only when the write succeeds.
    CString text = FieldText();
    if (text.IsEmpty()) {
        ShowNotice(this, m_Spec.m_EmptyNotice);
        return;
    }
    if (!Accepts(text))
        return;
    bool stored = CPlanSettings::StoreValue(m_Spec.m_SettingName, text);
    if (stored)
        m_Value = text;
    EndWhenStored(stored);
}

// --- one date

frmDatePopup::frmDatePopup(CWnd* parent, const CDatePopupSpec& spec) : frmSetupPopup(parent), m_Spec(spec) {}

BOOL frmDatePopup::OnInitDialog()
{
    InitSetupPopup(m_Spec.m_WindowText, m_Spec.m_Width, 168, m_Spec.m_Heading);
    if (!m_ElementsCreated) {
        AddLabel(m_Spec.m_Label, m_Spec.m_LabelX, 76, 0);
        AddDropDown("Day", 24, 97, 52, 19, CDateLists::DayItems(true));
        AddDropDown("Month", m_Spec.m_MonthX, 97, m_Spec.m_MonthWidth, 19, CDateLists::MonthItems());
        AddDropDown("Year", m_Spec.m_YearX, 97, m_Spec.m_YearWidth, 19, CDateLists::YearItems(2003, 2030));
        for (CDropDownBox& box : m_DropDowns)
            box.m_Editable = false;
        if (m_ShowCancel)
            AddAcceptCancelRow();
        else
            AddPushButton("Accept", 190, 124, 52, 22);
        m_ElementsCreated = true;
    }
    m_DropDowns.FindDropDown("Day")->m_Text = m_Day;
    m_DropDowns.FindDropDown("Month")->m_Text = m_Month;
    m_DropDowns.FindDropDown("Year")->m_Text = m_Year;
    FinishSetup();
    return TRUE;
}

void frmDatePopup::OnAccept()
{
    CString& day = m_DropDowns.FindDropDown("Day")->m_Text;
    const CString& month = m_DropDowns.FindDropDown("Month")->m_Text;
    const CString& year = m_DropDowns.FindDropDown("Year")->m_Text;
    if (day.IsEmpty() || month.IsEmpty() || year.IsEmpty()) {
        ShowNotice(this, m_Spec.m_EmptyNotice);
        return;
    }
    // Days below 10 are rewritten through DayText in the drop-down itself, before any hand-back or
    // parse.
    if (day.ToInt() < 10)
        day = CDateLists::DayText(day);
    const int monthNumber = MonthNumber(month);
    // With m_HandsBack, the month goes back as its number, or empty when MonthNumber gives 0. This
    // happens before the past-date check, so a refused date is still handed back.
    if (m_Spec.m_HandsBack) {
        m_Month = monthNumber ? CString::Formatted("%i", monthNumber) : CString();
        m_Year = year;
        m_Day = day;
    }
    CDate chosen{day.ToInt(), monthNumber, year.ToInt()};
    // Today is refused as well; only a later date is written.
    if (CDateLists::IsTodayOrPast(chosen)) {
        ShowNotice(this, "The specified date cannot be in the past.");
        return;
    }
    EndWhenStored(CPlanSettings::StoreDate(m_Spec.m_SettingName, chosen));
}

/*
 * Builds the shared reception event popup and checks its inputs before the subclass stores them.
 * The elements are created once, and FillInputs runs on every init so an edit popup can load its
 * values through SetInputs. On Accept, a missing time is refused before a missing description. The
 * text's line breaks are turned back into CR-LF for Store, and the popup closes with IDOK only
 * when the write succeeded.
 */
#include "ceremony/frmReceptionEventPopup.h"

#include "ceremony/CItineraryInputs.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "framework/LineBreakTags.h"

namespace {

constexpr const char* DESCRIPTION = "ItineraryDescription";
constexpr const char* HOUR = "HourDue";
constexpr const char* MINUTE = "MinuteDue";

} // namespace

frmReceptionEventPopup::frmReceptionEventPopup(CWnd* parent, const char* windowTitle, const char* heading)
    : frmBase(parent, IDD_FORM), m_WindowTitle(windowTitle), m_PopupHeading(heading)
{
    m_IsPopup = true;
}

BOOL frmReceptionEventPopup::OnInitDialog()
{
    InitFramedPopup(m_WindowTitle, 420, 260, m_PopupHeading, 20, 20);
    if (!m_ElementsCreated) {
        AddTextBox(DESCRIPTION, 35, 106, 354, 70);
        FindElementByKey(m_TextBoxes, DESCRIPTION)->SetMultiLine(1);
        AddDropDown(HOUR, 145, 182, 40, 19, HourItems());
        AddDropDown(MINUTE, 205, 182, 40, 19, MinuteItems());
        // The hour and minute can only be picked from their lists, not typed.
        for (const char* key : {HOUR, MINUTE})
            m_DropDowns.FindDropDown(key)->m_Editable = false;
        AddLabel("Event description:", 37, 86, DT_LEFT);
        AddLabel("Time of event:", 37, 184, DT_LEFT);
        AddLabel("h", 191, 184, DT_LEFT);
        AddLabel("m", 250, 184, DT_LEFT);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    FillInputs();
    SetInitialFocus();
    return TRUE;
}

void frmReceptionEventPopup::SetInputs(const CString& description, int hour, int minute)
{
    // The stored CR-LF pairs become the box's line breaks, and the hour and minute show two
    // digits, e.g. 9 becomes "09".
    FindElementByKey(m_TextBoxes, DESCRIPTION)->m_Text = CrLfToLineBreaks(description);
    m_DropDowns.FindDropDown(HOUR)->m_Text = CString::Formatted("%02d", hour);
    m_DropDowns.FindDropDown(MINUTE)->m_Text = CString::Formatted("%02d", minute);
}

void frmReceptionEventPopup::OnAccept()
{
    const int hour = TwoDigitValue(m_DropDowns.FindDropDown(HOUR)->m_Text);
    const int minute = TwoDigitValue(m_DropDowns.FindDropDown(MINUTE)->m_Text);
    // A negative value from either drop-down refuses Accept, which shows a notice and keeps the
    // popup open.
    if (hour < 0 || minute < 0) {
        ShowNotice(this, "Please specify the date by which this task must be completed");
        return;
    }
    const CString text = FindElementByKey(m_TextBoxes, DESCRIPTION)->m_Text;
    if (text.IsEmpty()) {
        ShowNotice(this, "Please enter a description for this itinerary item");
        return;
    }
    if (!Store(hour, minute, LineBreaksToCrLf(text))) {
        ShowNotice(this, "Sorry, this event could not be saved. Please try again, or click 'Cancel'.");
        return;
    }
    EndDialog(IDOK);
}

// Enter accepts unless the description box takes it as a line break.
bool frmReceptionEventPopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (AcceptOnEnter(*this, key))
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

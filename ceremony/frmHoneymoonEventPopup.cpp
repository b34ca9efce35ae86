/*
 * Provides the shared popup behind adding and editing a honeymoon itinerary event. OnInitDialog
 * lists one label per honeymoon day, working from the start date and m_Duration. It builds the
 * inputs once, then calls the FillInputs hook. OnAccept maps the chosen label back to a 1-based
 * day and checks the time and description. It then converts the line breaks and hands everything
 * to the subclass's Store, copying the values into the fields only when Store succeeds.
 */
#include "ceremony/frmHoneymoonEventPopup.h"

#include "ceremony/CHoneymoonDays.h"
#include "ceremony/CItineraryInputs.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "framework/LineBreakTags.h"

namespace {

constexpr const char* DESCRIPTION = "ItineraryDescription";

} // namespace

frmHoneymoonEventPopup::frmHoneymoonEventPopup(CWnd* parent, const char* windowTitle, const char* heading,
                                               const char* missingNotice)
    : frmBase(parent, IDD_FORM), m_WindowTitle(windowTitle), m_PopupHeading(heading), m_MissingNotice(missingNotice)
{
    m_IsPopup = true;
}

BOOL frmHoneymoonEventPopup::OnInitDialog()
{
    InitFramedPopup(m_WindowTitle, 420, 343, m_PopupHeading, 20, 20);
    if (!m_ElementsCreated) {
        m_DayLabels.clear();
        CStringArray days;
        // m_Duration and the start fields must be set before the first init. A duration of 0 or
        // less gives an empty day list.
        for (int i = 0; i < m_Duration; ++i) {
            m_DayLabels.push_back(FormatItineraryDay(m_StartDay, m_StartMonth, m_StartYear, i));
            days.Add(m_DayLabels.back());
        }
        AddTextBox(DESCRIPTION, 35, 210, 354, 72);
        FindElementByKey(m_TextBoxes, DESCRIPTION)->SetMultiLine(1);
        AddDropDown("DateDue", 35, 110, 200, 19, days);
        AddDropDown("HourDue", 35, 155, 40, 19, HourItems());
        AddDropDown("MinuteDue", 95, 155, 40, 19, MinuteItems());
        for (CDropDownBox& box : m_DropDowns)
            box.m_Editable = false;
        AddLabel("Event description:", 37, 190, DT_LEFT);
        AddLabel("Time of event:", 37, 135, DT_LEFT);
        AddLabel("m", 140, 157, DT_LEFT);
        AddLabel("h", 81, 157, DT_LEFT);
        AddLabel("Event takes place on:", 37, 86, DT_LEFT);
        AddSeparator("HORIZONTAL", 20, 184, 380);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    FillInputs();
    SetInitialFocus();
    return TRUE;
}

void frmHoneymoonEventPopup::ShowEvent()
{
    // m_DayDue is 1-based, so day 1 is label 0.
    const int index = m_DayDue - 1;
    if (index >= 0 && index < static_cast<int>(m_DayLabels.size())) {
        m_DropDowns.FindDropDown("DateDue")->m_Text = m_DayLabels[static_cast<size_t>(index)];
    } else {
        m_KeptDayLabel = FormatItineraryDay(m_StartDay, m_StartMonth, m_StartYear, index);
        m_DropDowns.FindDropDown("DateDue")->m_Text = m_KeptDayLabel;
    }
    m_DropDowns.FindDropDown("HourDue")->m_Text = CString::Formatted("%02d", m_TimeHour);
    m_DropDowns.FindDropDown("MinuteDue")->m_Text = CString::Formatted("%02d", m_TimeMinute);
    // Stored descriptions use CR LF, so they are converted into the box's own line breaks.
    FindElementByKey(m_TextBoxes, DESCRIPTION)->m_Text = CrLfToLineBreaks(m_Description);
}

void frmHoneymoonEventPopup::OnAccept()
{
    const CString dayText = m_DropDowns.FindDropDown("DateDue")->m_Text;
    int day = 0;
    // The first matching label wins; for example, the third label gives day 3.
    for (size_t i = 0; i < m_DayLabels.size() && day == 0; ++i)
        if (m_DayLabels[i] == dayText)
            day = static_cast<int>(i) + 1;
    // Only the kept out-of-range label maps back to the old m_DayDue. The IsEmpty test stops an
    // unset kept label from matching an empty box.
    if (day == 0 && !dayText.IsEmpty() && dayText == m_KeptDayLabel)
        day = m_DayDue;
    const int hour = TwoDigitValue(m_DropDowns.FindDropDown("HourDue")->m_Text);
    const int minute = TwoDigitValue(m_DropDowns.FindDropDown("MinuteDue")->m_Text);
    // A negative hour or minute counts as unread, just like an unmatched day.
    if (day == 0 || hour < 0 || minute < 0) {
        ShowNotice(this, m_MissingNotice);
        return;
    }
    const CString text = FindElementByKey(m_TextBoxes, DESCRIPTION)->m_Text;
    if (text.IsEmpty()) {
        ShowNotice(this, "Please enter a description for this itinerary item");
        return;
    }
    // Line breaks become CR LF again before Store, the same form that ShowEvent converts from.
    const CString description = LineBreaksToCrLf(text);
    if (!Store(day, hour, minute, description)) {
        ShowNotice(this, "Sorry, this event could not be saved. Please try again, or click 'Cancel'.");
        return;
    }
    // The fields change only after Store succeeds, so the opener reads the accepted values after
    // IDOK.
    m_DayDue = day;
    m_TimeHour = hour;
    m_TimeMinute = minute;
    m_Description = description;
    EndDialog(IDOK);
}

bool frmHoneymoonEventPopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // When AcceptOnEnter takes the key, it is consumed here. Any other key goes to the base
    // handler.
    if (AcceptOnEnter(*this, key))
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

#pragma once
// The window both honeymoon event popups share: the day from the list of
// honeymoon days, the time and a description. Accept refuses a missing day,
// time or description with a notice; otherwise the popup writes the event
// itself and ends with OK. A write that fails says so once and leaves the
// popup open.

#include "framework/frmBase.h"

#include <vector>

class frmHoneymoonEventPopup : public frmBase {
public:
    frmHoneymoonEventPopup(CWnd* parent, const char* windowTitle, const char* heading, const char* missingNotice);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    int m_StartDay = 0;
    int m_StartMonth = 0;
    int m_StartYear = 0;
    int m_Duration = 0;
    int m_DayDue = 0;
    int m_TimeHour = 0;
    int m_TimeMinute = 0;
    CString m_Description; // CR LF between lines

protected:
    virtual void FillInputs() {}
    virtual bool Store(int day, int hour, int minute, const CString& description) = 0;
    // Shows the event as it stands; a day outside the list shows its own
    // label and stays the event's day unless another is chosen.
    void ShowEvent();

private:
    const char* m_WindowTitle;
    const char* m_PopupHeading;
    const char* m_MissingNotice;
    std::vector<CString> m_DayLabels;
    CString m_KeptDayLabel; // the label of a day outside the list
};

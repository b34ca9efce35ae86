#pragma once
// Where the honeymoon goes, the day it starts and how long it lasts (as an
// end date or a number of days). Accept checks the dates and writes the
// three honeymoon settings itself, all or none; the opener reads the
// values back after OK.

#include "framework/frmBase.h"

constexpr int HONEYMOON_UNSET = 9999;
constexpr int HONEYMOON_FIRST_YEAR = 2003;
constexpr int HONEYMOON_LAST_LISTED_YEAR = 2030;

class frmHoneymoonDetails : public frmBase {
public:
    explicit frmHoneymoonDetails(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;

    // The longest honeymoon the year list can hold: its first day to its
    // last, both counted.
    static int LongestDuration();

    int m_StartDay = HONEYMOON_UNSET;
    int m_StartMonth = HONEYMOON_UNSET;
    int m_StartYear = HONEYMOON_UNSET;
    int m_EndDay = 0;
    int m_EndMonth = 0;
    int m_EndYear = 0;
    int m_Duration = HONEYMOON_UNSET;
    CString m_Location = "9999";
    bool m_UseEndDate = true;
    bool m_ShowCancel = true;

private:
    CString BoxText(const char* key);
    bool Refuse(const char* message);
};

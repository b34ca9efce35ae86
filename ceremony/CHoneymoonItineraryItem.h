#pragma once
// One event of the honeymoon itinerary: a day of the honeymoon, a time of
// day and a description, with its place as last laid out.

#include "framework/CWrappedLines.h"
#include "platform/text/CString.h"

class CHoneymoonItineraryItem {
public:
    int m_ID = 0;
    CString m_Description; // line breaks as CR LF
    bool m_Selected = false;
    int m_DayDue = 0;
    int m_TimeHour = 0;
    int m_TimeMinute = 0;
    CString m_MyNotes;
    bool m_Hovered = false;
    int m_TextHeight = 0;
    int m_RowTop = 0; // list coordinates
    int m_RowBottom = 0;
    int m_PanelTop = 0;
    int m_PanelBottom = 0;
    CString m_MeasuredText; // the text m_TextHeight was measured for
    CWrappedLines m_Lines;  // the description's lines as last painted

    void Set(int id, int hour, int minute, int day, const CString& description, const CString& notes)
    {
        m_ID = id;
        m_TimeHour = hour;
        m_TimeMinute = minute;
        m_DayDue = day;
        m_Description = description;
        m_MyNotes = notes;
    }
    // "09:05 am", "14:30 pm": the hour keeps its 24-hour value.
    CString ScreenTime() const
    {
        return CString::Formatted("%02d:%02d %s", m_TimeHour, m_TimeMinute, m_TimeHour < 12 ? "am" : "pm");
    }
    // "09:05" in printouts and text files.
    CString PrintTime() const { return CString::Formatted("%02d:%02d", m_TimeHour, m_TimeMinute); }
};
